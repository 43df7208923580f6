/*
 * Turns anything an action throws into one report and a false result.
 */
#include "platform/exception_boundary.h"

#include "base/errors.h"

namespace koyomaru {

bool RunGuarded(const ErrorReporter& report, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    // Calling an empty std::function would itself throw, out of this handler.
    if (report) report(error);
  } catch (...) {
    if (report) report(Exception("不明な例外"));
  }
  return false;
}

}  // namespace koyomaru
