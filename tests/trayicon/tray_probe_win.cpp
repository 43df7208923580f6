// A tray icon under the real shell, driven by a command file and logging what happens, for the
// tray test script: tray_probe.exe <log file> <command file>.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/popup_menu.h"
#include "trayicon/callback_window.h"
#include "trayicon/icon_win.h"
#include "trayicon/tray_icon.h"
#include "trayicon/tray_message.h"
#include "trayicon/tray_platform_win.h"

namespace {

using namespace koyomaru;

// Opened first in main and closed last, since Log writes to it without a check.
FILE* logFile = nullptr;

void Log(const std::string& line) {
  std::fprintf(logFile, "%s\n", line.c_str());
  // Flushed line by line, so that a reader of the file sees each event while the probe is still
  // running.
  std::fflush(logFile);
}

// A menu that is never shown: the probe only needs to see that it would pop up, and where.
class LoggingPresenter : public MenuPresenter {
 public:
  TMenuItem* Track(TMenuItem&, int x, int y) override {
    Log("popup " + std::to_string(x) + " " + std::to_string(y));
    return nullptr;
  }
  void Post(std::function<void()>) override {}  // nothing is ever chosen
};

// A red square with a white frame, made here so that the probe needs no resource.
HICON MakeIcon() {
  constexpr int kSize = 16;
  std::vector<DWORD> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool frame = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      // The pixels are 32-bit ARGB: 0xFFE01010 is opaque, with red 0xE0 and green and blue 0x10.
      pixels[y * kSize + x] = frame ? 0xFFFFFFFF : 0xFFE01010;
    }
  }
  HBITMAP color = CreateBitmap(kSize, kSize, 1, 32, pixels.data());
  // One bit per pixel gives 16 * 16 / 8 = 32 bytes, two for each row, which meets the word
  // alignment CreateBitmap expects.
  std::vector<BYTE> maskBits(kSize * kSize / 8, 0);
  HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, maskBits.data());
  ICONINFO info{TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are released here, while the icon itself goes
  // to the caller.
  DeleteObject(color);
  DeleteObject(mask);
  return icon;
}

WNDPROC original = nullptr;

// Stands in front of the callback window's own procedure: it logs tray messages and passes every
// message on unchanged, so the icon behaves as it would without it.
LRESULT CALLBACK Tap(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTrayCallbackMessage) {
    // Logged as "msg <icon ID> <message>" whichever form the shell sends; version 4 puts both
    // in lParam and the icon's anchor point in wParam.
    const TrayMessage decoded = DecodeTrayMessage(wParam, lParam);
    // Icon IDs start at 1, so a version 4 lParam has a nonzero high word. WM_LBUTTONDOWN (0x0201)
    // for icon 1 arrives as 0x00010201 and is logged as "msg 1 513 v4"; the older form carries
    // 0x0201 alone.
    const bool version4 = HIWORD(lParam) != 0;
    Log("msg " + std::to_string(decoded.iconId) + " " +
        std::to_string(version4 ? LOWORD(lParam) : lParam) + (version4 ? " v4" : ""));
  }
  return CallWindowProcA(original, hwnd, message, wParam, lParam);
}

TTrayIcon* probe = nullptr;
std::string commandPath;
// The number of lines of the command file already run, which is also the index of the next one.
std::size_t commandsDone = 0;

// Exceptions end here as log lines, because this runs inside a timer callback and they must not
// pass through Windows.
void Run(const std::string& command) {
  Log("command " + command);
  try {
    // A prefix test: the rest of the line is the tip, and "tip " alone sets an empty one.
    if (command.rfind("tip ", 0) == 0) {
      probe->SetTipHelp(command.substr(4));
      Log("modify ok");
    } else if (command == "hide") {
      probe->SetVisible(false);
      Log(probe->Registered() ? "still registered" : "deleted");
    } else if (command == "show") {
      probe->SetVisible(true);
      Log("add ok");
    } else if (command == "forget") {
      // The shell loses the icon as a restarting shell would.
      NOTIFYICONDATAA data{};
      data.cbSize = NOTIFYICONDATAA_V1_SIZE;
      data.hWnd = reinterpret_cast<HWND>(probe->ShellRecord()->hWnd);
      // The window and the ID name the entry. The delete goes around the probe, which still takes
      // itself for registered.
      data.uID = probe->ShellRecord()->uID;
      Log(Shell_NotifyIconA(NIM_DELETE, &data) ? "forgotten" : "forget failed");
    } else if (command == "restart") {
      // The broadcast also reaches other programs' windows; the flag and the timeout keep a hung
      // one from blocking the probe.
      SendMessageTimeoutA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0,
                          SMTO_ABORTIFHUNG, 5000, nullptr);
      Log(probe->Registered() ? "restarted" : "restart failed");
    } else if (command == "quit") {
      PostQuitMessage(0);
    }
  } catch (const std::exception& error) {
    Log(std::string("error ") + error.what());
  }
}

// Reads the whole file again at each tick and runs only the new lines, so commands must be
// appended. With two done and three lines present, indexes 0 and 1 are passed over and 2 runs.
void CALLBACK PollCommands(HWND, UINT, UINT_PTR, DWORD) {
  std::ifstream file(commandPath);
  std::string line;
  for (std::size_t index = 0; std::getline(file, line); ++index) {
    // A leftover carriage return would make "hide" fail its exact comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (index >= commandsDone) {
      // Counted before it runs, so a poll that came in during the command would not run it twice.
      commandsDone = index + 1;
      Run(line);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // Append mode keeps earlier logs, and binary mode keeps line ends as a bare newline.
  logFile = std::fopen(argv[1], "ab");
  if (logFile == nullptr) return 2;
  commandPath = argv[2];

  MessageLoop loop;
  Win32TrayPlatform tray(
      [](const std::exception& error) { Log(std::string("reported ") + error.what()); }, loop);
  LoggingPresenter presenter;
  auto form = std::make_unique<TForm>(nullptr);
  auto* menu = new TPopupMenu(form.get(), &presenter);
  probe = new TTrayIcon(form.get());
  probe->SetRBPopupMenu(menu);
  probe->onMouseDown = [](Component*, TMouseButton button, TShiftState shift, int, int) {
    Log("down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(shift));
  };
  probe->onClick = [](Component*) { Log("click"); };
  probe->onDblClick = [](Component*) { Log("dbl"); };

  // Between here and EndLoading the add is held back, so image and tip go out together and a
  // refusal surfaces in the try block below.
  form->BeginLoading();
  probe->Icon()->SetImage(OwnedIconImage(MakeIcon()));
  probe->SetTipHelp("暦丸 probe");
  probe->SetVisible(true);
  try {
    form->EndLoading();
  } catch (const std::exception& error) {
    Log(std::string("error ") + error.what());
    return 1;
  }
  Log(probe->Registered() ? "add ok" : "add failed");
  Log("doubleclick " + std::to_string(GetDoubleClickTime()));

  HWND window = reinterpret_cast<HWND>(probe->ShellRecord()->hWnd);
  original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Tap)));
  // With no window given, the timer's messages go to this thread's queue, so commands run on the
  // UI thread when the loop dispatches them.
  SetTimer(nullptr, 0, 100, &PollCommands);

  // The predicate is never true; the quit command ends the loop through PostQuitMessage.
  loop.RunUntil([] { return false; });
  // The form takes the icon, the menu and the callback window with it, and must go before the
  // check below and while the log is still open.
  form.reset();
  Log(TCallbackWindow::Shared() == nullptr ? "ended" : "ended with a window left");
  std::fclose(logFile);
  return 0;
}
