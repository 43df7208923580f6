// intl-broadcast
//
// Tells every top-level window that the regional settings changed, as the control panel does:
// WM_SETTINGCHANGE with wParam 0 and lParam "intl", sent with SendMessageTimeoutA to
// HWND_BROADCAST (SMTO_ABORTIFHUNG, 5 s). Prints "result=<return value> error=<last error>";
// exits 0 when the broadcast returned non-zero, else 1.
#include <windows.h>

#include <cstdio>

#include "tests/wine-helpers/helper_console_win.h"

int main() {
  koyomaru::helpers::UseBinaryStdout();
  static char section[] = "intl";
  DWORD_PTR answer = 0;
  SetLastError(0);
  const LRESULT result =
      SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(section),
                          SMTO_ABORTIFHUNG, 5000, &answer);
  const DWORD error = GetLastError();
  std::printf("result=%lld error=%lu\n", static_cast<long long>(result), error);
  std::fflush(stdout);
  return result != 0 ? 0 : 1;
}
