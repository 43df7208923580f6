#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "startup/run_key.h"

namespace koyomaru {

// The registry value as Windows keeps it, able to refuse writes.
class FakeRunKey : public RunKey {
 public:
  std::optional<std::string> Read() override { return value; }
  bool Write(std::string_view text) override {
    if (refuse) return false;
    value = std::string(text);
    ++writes;
    return true;
  }
  bool Delete() override {
    if (refuse) return false;
    value.reset();
    return true;
  }

  std::optional<std::string> value;
  int writes = 0;
  bool refuse = false;
};

}  // namespace koyomaru
