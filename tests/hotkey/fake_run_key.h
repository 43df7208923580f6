#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/run_key.h"

namespace koyomaru {

// The registry value as Windows keeps it, able to refuse writes, with the record that Task
// Manager keeps beside it: an odd first byte (3) when the user switched the value off, an
// even one (2) when on again.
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
  bool TurnedOff() override { return record && !record->empty() && (record->front() & 1) != 0; }
  bool ClearTurnedOff() override {
    if (refuse) return false;
    record.reset();
    return true;
  }

  static std::vector<unsigned char> SwitchedOff() { return {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
  static std::vector<unsigned char> SwitchedOn() { return {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }

  std::optional<std::string> value;
  std::optional<std::vector<unsigned char>> record;
  int writes = 0;
  bool refuse = false;
};

}  // namespace koyomaru
