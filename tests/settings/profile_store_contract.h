#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "settings/file_replace.h"
#include "settings/profile_store.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {

// One implementation of the profile functions, as the contract suite sees it.
struct StoreBinding {
  std::string name;
  std::function<std::unique_ptr<ProfileStore>()> make;
  // The same store on the system's files, with the steps of its file replacement given.
  std::function<std::unique_ptr<ProfileStore>(FileReplaceSteps)> makeWithSteps;
};

inline void PrintTo(const StoreBinding& binding, std::ostream* out) { *out << binding.name; }

inline std::string BindingName(const ::testing::TestParamInfo<StoreBinding>& info) {
  return info.param.name;
}

// What every ProfileStore must do, whatever it is built on. Each binding instantiates the
// suite with INSTANTIATE_TEST_SUITE_P(<Name>, ProfileStoreContract, Values(StoreBinding{...}),
// BindingName).
class ProfileStoreContract : public ::testing::TestWithParam<StoreBinding> {
 protected:
  void SetUp() override { store_ = GetParam().make(); }

  std::string Read(const std::filesystem::path& path, const char* section, const char* key,
                   const char* fallback = "<default>") {
    return store_->ReadString(path, section, key, fallback);
  }

  std::unique_ptr<ProfileStore> store_;
  TestFolder folder_;
};

}  // namespace koyomaru::testing
