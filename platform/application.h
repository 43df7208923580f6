#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/exception_boundary.h"

// <windows.h> renames MessageBox to MessageBoxA; this interface means its own MessageBox.
#ifdef MessageBox
#undef MessageBox
#endif

namespace koyomaru {

constexpr unsigned kMbOk = 0x00;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kHelpFinder = 11;

// The application object's services that forms and handlers use. The Win32 binding owns the
// hidden application window, the message loop and the help file; tests use a recording double.
class Application {
 public:
  virtual ~Application() = default;

  virtual const std::string& Title() const = 0;
  // A message box owned by the application window; returns the button pressed.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  // The error box for an exception that escaped an event handler.
  virtual void ShowException(const std::exception& error) = 0;
  // Dispatches every message waiting for the user-interface thread, then returns.
  virtual void ProcessMessages() = 0;
  // Opens the application's help: the guide beside the program, or a WinHelp file kept there
  // instead, with a help command (kHelpFinder for its topics). Raises when there is neither.
  virtual void HelpCommand(unsigned command, std::uintptr_t data) = 0;
  // Asks the message loop to end once the messages already waiting are handled.
  virtual void Terminate() = 0;
};

// The reporter that shows an error in the application's error box.
inline ErrorReporter ErrorBoxOf(Application& application) {
  return [&application](const std::exception& error) { application.ShowException(error); };
}

}  // namespace koyomaru
