/*
 * Provides the application's services through one hidden window, which owns the message boxes and
 * receives the hotkey and settings messages. OnMessage passes these to the handlers that have been
 * set. Texts are held in code page 932 and converted to UTF-16 for the system calls.
 */
#include "platform/application_win.h"

#include "base/errors.h"
#include "base/wide_text_win.h"
#include "platform/error_text.h"
#include "platform/help.h"
#include "platform/help_system_win.h"

namespace koyomaru {

Win32Application::Win32Application() {
  // window_ is the last member declared, so it is destroyed before the handlers and the loop that
  // its callback can reach.
  window_ = std::make_unique<HiddenWindow>(
      L"", nullptr,
      [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnMessage(message, wParam, lParam, result);
      },
      ErrorBoxOf(*this));
}

Win32Application::~Win32Application() = default;

void Win32Application::SetTitle(std::string title) {
  title_ = std::move(title);
  SetWindowTextW(Handle(), WideFromCp932(title_).c_str());
}

int Win32Application::MessageBox(const std::string& text, const std::string& caption,
                                 unsigned flags) {
  return ::MessageBoxW(Handle(), WideFromCp932(text).c_str(), WideFromCp932(caption).c_str(),
                       flags);
}

void Win32Application::ShowException(const std::exception& error) {
  ::MessageBoxW(Handle(), WideFromCp932(ErrorBoxText(error.what(), system_)).c_str(),
                WideFromCp932(title_).c_str(), MB_OK | MB_ICONERROR);
}

void Win32Application::ProcessMessages() { loop_.ProcessPending(); }

void Win32Application::HelpCommand(unsigned command, std::uintptr_t data) {
  // Until the main form's window is set, the hidden window stands in as owner.
  Win32HelpSystem help(mainFormWindow_ != nullptr ? mainFormWindow_ : Handle());
  OpenHelp(help, executablePath_, helpFile_, command, data);
}

void Win32Application::Terminate() { PostQuitMessage(0); }

void Win32Application::Run() {
  // The condition never holds; the quit message that Terminate posts ends the loop.
  loop_.RunUntil([] { return false; });
}

bool Win32Application::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Zero means that no extra message is set, and it is also the value of WM_NULL.
  if (message == extraMessage_ && extraMessage_ != 0 && onExtraMessage_) {
    result = onExtraMessage_(wParam, lParam);
    return true;
  }
  // There is no return here: the result stays false, so the message is still open to further
  // handling.
  if (message == WM_WININICHANGE && onSettingChange_) {
    const auto* section = reinterpret_cast<const wchar_t*>(lParam);
    onSettingChange_(section != nullptr ? Cp932FromWide(section).bytes : std::string());
  }
  if (message == WM_HOTKEY && onHotkey_) {
    onHotkey_(static_cast<int>(wParam));
    return true;
  }
  return false;
}

}  // namespace koyomaru
