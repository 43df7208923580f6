// shell-open <path-or-address>
//
// Asks the shell to open the argument as a user's double click would: ShellExecuteW with the
// verb "open" (COM initialised first, as the shell wants). Prints "result=<value> error=<last
// error>". A test uses it to tell whether Wine itself can hand a file over, before it blames
// the program for not doing so. The argument is taken as UTF-16 (wmain).
// Exit 0 when the shell took it (result above 32), 1 when it refused, 2 bad arguments.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <cstdio>

#include "tests/wine-helpers/helper_console_win.h"

int wmain(int argc, wchar_t** argv) {
  koyomaru::helpers::UseBinaryStdout();
  if (argc != 2) {
    std::fprintf(stderr, "usage: shell-open <path-or-address>\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SetLastError(0);
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", argv[1], nullptr, nullptr, SW_SHOWNORMAL));
  const DWORD error = GetLastError();
  std::printf("result=%lld error=%lu\n", static_cast<long long>(result), error);
  std::fflush(stdout);
  CoUninitialize();
  return result > 32 ? 0 : 1;
}
