#include "platform/application_win.h"

#include "base/errors.h"
#include "platform/error_text.h"
#include "platform/help.h"
#include "platform/help_system_win.h"

namespace koyomaru {

Win32Application::Win32Application() {
  window_ = std::make_unique<HiddenWindow>(
      "", nullptr,
      [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnMessage(message, wParam, lParam, result);
      },
      ErrorBoxOf(*this));
}

Win32Application::~Win32Application() = default;

void Win32Application::SetTitle(std::string title) {
  title_ = std::move(title);
  SetWindowTextA(Handle(), title_.c_str());
}

int Win32Application::MessageBox(const std::string& text, const std::string& caption,
                                 unsigned flags) {
  return ::MessageBoxA(Handle(), text.c_str(), caption.c_str(), flags);
}

void Win32Application::ShowException(const std::exception& error) {
  ::MessageBoxA(Handle(), ErrorBoxText(error.what(), system_).c_str(), title_.c_str(),
                MB_OK | MB_ICONERROR);
}

void Win32Application::ProcessMessages() { loop_.ProcessPending(); }

void Win32Application::HelpCommand(unsigned command, std::uintptr_t data) {
  Win32HelpSystem help(mainFormWindow_ != nullptr ? mainFormWindow_ : Handle());
  OpenHelp(help, system_, executablePath_, helpFile_, command, data);
}

void Win32Application::Terminate() { PostQuitMessage(0); }

void Win32Application::Run() {
  loop_.RunUntil([] { return false; });
}

bool Win32Application::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
  if (message == WM_WININICHANGE && onSettingChange_) {
    onSettingChange_(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
  }
  if (message == WM_HOTKEY && onHotkey_) {
    onHotkey_(static_cast<int>(wParam));
    return true;
  }
  return false;
}

}  // namespace koyomaru
