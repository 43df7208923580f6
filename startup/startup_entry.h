#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "startup/run_key.h"
#include "startup/run_value.h"

namespace koyomaru {

// Starting with Windows, as the settings dialog shows and saves it.
class StartupEntry {
 public:
  // Without path forms, a path is known by its one name only.
  StartupEntry(RunKey& key, std::function<std::filesystem::path()> executablePath,
               PathForms* forms = nullptr)
      : key_(key), executablePath_(std::move(executablePath)), forms_(forms) {}

  // Whether Windows starts this executable at sign-in: a value naming a copy elsewhere (the
  // user moved the folder), or one the user turned off in Task Manager, shows as not
  // registered.
  bool Registered();
  // Writes or deletes the value as the box says, and a checked box turns a value that was
  // turned off on again; Exception when the registry refuses, or when the path is too long
  // for a Run value and has no short form that fits.
  void Apply(bool wanted);

 private:
  RunKey& key_;
  std::function<std::filesystem::path()> executablePath_;
  PathForms* forms_;
};

}  // namespace koyomaru
