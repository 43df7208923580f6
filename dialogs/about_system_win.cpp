/*
 * Serves the About box's icon, version and link requests with Win32 calls. The version functions
 * build on one another: InfoSize gives the buffer's size, Read fills the buffer, and Query
 * searches it. A failed system call comes back as null, zero, false or an empty text, and the
 * caller decides whether that is an error.
 */
#include "dialogs/about_system_win.h"

#include <shellapi.h>
#include <urlmon.h>

#include <cstring>

namespace koyomaru {

std::unique_ptr<Icon> Win32AboutSystem::Load(const std::string& name) {
  // The null module name means the running executable, so the icon comes from its own resources.
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), name.c_str());
  if (icon == nullptr) return nullptr;
  return std::make_unique<Win32Icon>(icon);
}

std::uint32_t Win32AboutSystem::InfoSize(const std::string& path) {
  DWORD ignored = 0;
  return GetFileVersionInfoSizeA(path.c_str(), &ignored);
}

bool Win32AboutSystem::Read(const std::string& path, std::vector<char>& block) {
  if (block.empty()) return false;  // no version block: nothing to read into
  return GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) != 0;
}

bool Win32AboutSystem::Query(const std::vector<char>& block, const std::string& subBlock,
                             std::string& value) {
  if (block.empty()) return false;
  void* found = nullptr;
  UINT length = 0;
  // VerQueryValueA hands out a pointer into the block, not a copy, so the text is copied into
  // value while the block still lives.
  if (!VerQueryValueA(block.data(), subBlock.c_str(), &found, &length) || found == nullptr) {
    return false;
  }
  // The value is zero-terminated inside the block; never read past the block's end.
  const char* text = static_cast<const char*>(found);
  const char* end = block.data() + block.size();
  if (text < block.data() || text >= end) return false;
  value.assign(text, strnlen(text, static_cast<std::size_t>(end - text)));
  return true;
}

std::wstring WideFromAnsi(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), L'\0');
  // The explicit size means no terminator is counted or written. A two-byte character of code page
  // 932 becomes one unit, so the result is cut to the length returned; an empty text makes the
  // call return 0 and stays empty.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return wide;
}

bool Win32AboutSystem::Navigate(const std::wstring& target) {
  return SUCCEEDED(HlinkNavigateString(nullptr, target.c_str()));
}

bool Win32AboutSystem::ShellOpen(const std::wstring& target) {
  // Length -1 counts the terminator too, so "abc" gives 4, and 0 can only mean failure.
  const int size = WideCharToMultiByte(CP_ACP, 0, target.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return false;
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, target.c_str(), -1, narrow.data(), size, nullptr, nullptr);
  // Values above 32 mean success; the rest are error codes.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", narrow.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace koyomaru
