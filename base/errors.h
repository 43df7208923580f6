#pragma once

#include <stdexcept>
#include <string>

namespace koyomaru {

// The program's errors carry a message text in the ANSI code page; the class tells the kind,
// as the last-chance box names it.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  virtual const char* ClassName() const { return "Exception"; }
};

class EOutOfMemory : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EOutOfMemory"; }
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EConvertError"; }
};

class EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EAssertionFailed"; }
};

class EStringListError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EStringListError"; }
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EInvalidOperation"; }
};

}  // namespace koyomaru
