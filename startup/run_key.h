#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

// The value "Koyomaru" of the current user's Run key. On Windows the registry; tests use a
// double that behaves as the registry does.
class RunKey {
 public:
  virtual ~RunKey() = default;
  // The stored text, or nothing when there is no such value (or it holds no text).
  virtual std::optional<std::string> Read() = 0;
  // False when the registry refuses.
  virtual bool Write(std::string_view value) = 0;
  // True also when there was nothing to delete.
  virtual bool Delete() = 0;
};

}  // namespace koyomaru
