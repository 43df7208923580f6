#include "dialogs/about_system_win.h"

#include <shellapi.h>
#include <urlmon.h>

#include <cwchar>

#include "base/long_path_win.h"
#include "base/wide_text_win.h"

namespace koyomaru {

namespace {

// version.dll opens the file as a module, which a path past MAX_PATH reaches only in its
// "\\?\" form; a shorter one is handed over as the system named it.
std::wstring VersionFilePath(const std::filesystem::path& path) {
  return path.native().size() < MAX_PATH ? path.native() : ExtendedLengthPath(path);
}

}  // namespace

std::unique_ptr<Icon> Win32AboutSystem::Load(const std::string& name) {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), WideFromCp932(name).c_str());
  if (icon == nullptr) return nullptr;
  return std::make_unique<Win32Icon>(icon);
}

std::uint32_t Win32AboutSystem::InfoSize(const std::filesystem::path& path) {
  DWORD ignored = 0;
  return GetFileVersionInfoSizeW(VersionFilePath(path).c_str(), &ignored);
}

bool Win32AboutSystem::Read(const std::filesystem::path& path, std::vector<char>& block) {
  if (block.empty()) return false;  // no version block: nothing to read into
  return GetFileVersionInfoW(VersionFilePath(path).c_str(), 0, static_cast<DWORD>(block.size()),
                             block.data()) != 0;
}

bool Win32AboutSystem::Query(const std::vector<char>& block, const std::string& subBlock,
                             std::string& value) {
  if (block.empty()) return false;
  void* found = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), WideFromCp932(subBlock).c_str(), &found, &length) ||
      found == nullptr) {
    return false;
  }
  // The value is zero-terminated inside the block; never read past the block's end.
  const auto* text = static_cast<const wchar_t*>(found);
  const auto* end = reinterpret_cast<const wchar_t*>(block.data() + block.size());
  if (reinterpret_cast<const char*>(text) < block.data() || text >= end) return false;
  value = Cp932FromWide({text, wcsnlen(text, static_cast<std::size_t>(end - text))}).bytes;
  return true;
}

bool Win32AboutSystem::Navigate(const std::wstring& target) {
  return SUCCEEDED(HlinkNavigateString(nullptr, target.c_str()));
}

bool Win32AboutSystem::ShellOpen(const std::wstring& target) {
  // Values above 32 mean success; the rest are error codes.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace koyomaru
