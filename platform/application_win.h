#pragma once

#include <windows.h>
// The Application interface has a MessageBox of its own.
#undef MessageBox

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/system_locale.h"
#include "platform/application.h"
#include "platform/message_loop_win.h"
#include "platform/window_win.h"

namespace koyomaru {

// The one application object: the hidden top-level window, the message loop with its nested
// modal loops, the title, the help file and the error box.
class Win32Application : public Application {
 public:
  Win32Application();
  ~Win32Application() override;

  HWND Handle() const { return window_->Handle(); }

  const std::string& Title() const override { return title_; }
  void SetTitle(std::string title);
  // The WinHelp file that help opens when the guide is missing, looked for beside the program.
  void SetHelpFile(std::string helpFile) { helpFile_ = std::move(helpFile); }
  // The program's own path: the help lies in its folder.
  void SetExecutablePath(std::filesystem::path path) { executablePath_ = std::move(path); }
  // The window that owns the browser's hand-off and the help viewer: the main form's.
  void SetMainFormWindow(HWND window) { mainFormWindow_ = window; }
  // The lead bytes the error box walks its text by; none until the locale is loaded.
  void SetSystemLocale(const SystemLocale& system) { system_ = system; }
  // Told of WM_WININICHANGE (the section name, or empty) before anything else handles it.
  void SetOnSettingChange(std::function<void(const std::string& section)> handler) {
    onSettingChange_ = std::move(handler);
  }

  // Told of WM_HOTKEY (the hotkey's id) on the application's window.
  void SetOnHotkey(std::function<void(int id)> handler) { onHotkey_ = std::move(handler); }
  // Answers one more message on the application's window (a registered one that other copies
  // of the program send); the handler's result goes back to the sender.
  void SetOnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    extraMessage_ = message;
    onExtraMessage_ = std::move(handler);
  }

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void ShowException(const std::exception& error) override;
  void ProcessMessages() override;
  void HelpCommand(unsigned command, std::uintptr_t data) override;
  void Terminate() override;

  // The thread's message loop, which the modal showings run nested.
  MessageLoop& Loop() { return loop_; }
  bool Terminated() const { return loop_.Terminated(); }
  // Runs the message loop until Terminate's request arrives.
  void Run();

 private:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  std::string title_;
  std::string helpFile_;
  std::filesystem::path executablePath_;
  SystemLocale system_;
  HWND mainFormWindow_ = nullptr;
  std::function<void(const std::string&)> onSettingChange_;
  std::function<void(int)> onHotkey_;
  UINT extraMessage_ = 0;
  std::function<LRESULT(WPARAM, LPARAM)> onExtraMessage_;
  MessageLoop loop_;
  std::unique_ptr<HiddenWindow> window_;
};

}  // namespace koyomaru
