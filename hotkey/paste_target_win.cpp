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

TargetLevel Win32PasteTargetProbe::LevelOf(std::uint32_t process) {
  if (process == GetCurrentProcessId()) return TargetLevel::kNotHigher;
  const std::optional<DWORD> ours = IntegrityLevelOf(GetCurrentProcess());
  // Without its own level the program cannot compare, and pastes as it always has.
  if (!ours) return TargetLevel::kNotHigher;
  // PROCESS_QUERY_LIMITED_INFORMATION is granted across integrity levels to the process's own
  // account, and the token of its elevated programs is open to it too. Another account's
  // process refuses either, elevated or not: its level is not to be known from here.
  const UniqueKernelObject target(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
  if (!target) return TargetLevel::kUnknown;
  const std::optional<DWORD> theirs = IntegrityLevelOf(target.get());
  if (!theirs) return TargetLevel::kUnknown;
  return *theirs > *ours ? TargetLevel::kHigher : TargetLevel::kNotHigher;
}

}  // namespace koyomaru
