#include "hotkey/paste_target_win.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "base/win_handles.h"

namespace koyomaru {

namespace {

// The relative identifier of the token's mandatory label: 0x2000 medium, 0x3000 high, ...
std::optional<DWORD> IntegrityLevelOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  const UniqueKernelObject owned(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
  if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
    return std::nullopt;
  }
  const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
  const UCHAR count = *GetSidSubAuthorityCount(sid);
  if (count == 0) return std::nullopt;
  return *GetSidSubAuthority(sid, count - 1u);
}

}  // namespace

std::uint32_t Win32PasteTargetProbe::ForegroundProcess() {
  const HWND window = GetForegroundWindow();
  if (window == nullptr) return 0;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool Win32PasteTargetProbe::RunsHigher(std::uint32_t process) {
  if (process == GetCurrentProcessId()) return false;
  // PROCESS_QUERY_LIMITED_INFORMATION is granted across integrity levels for ordinary
  // programs; a target that refuses even that is protected or elevated, and keys sent to it
  // would be dropped all the same.
  const UniqueKernelObject target(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
  if (!target) return true;
  const std::optional<DWORD> theirs = IntegrityLevelOf(target.get());
  const std::optional<DWORD> ours = IntegrityLevelOf(GetCurrentProcess());
  // Without its own level the program cannot compare, and pastes as it always has; a target
  // whose token is closed to it is most likely elevated.
  if (!ours) return false;
  return !theirs || *theirs > *ours;
}

}  // namespace koyomaru
