#include "dialogs/open_file_win.h"

#include <commdlg.h>

#include <cstdio>

#include "base/errors.h"

namespace koyomaru {

namespace {
// Room for the longest path the file functions take, so that no choice is too long for it.
constexpr DWORD kPathRoom = 32768;
}  // namespace

KeptCurrentDirectory::KeptCurrentDirectory() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return;
  directory_.resize(size);
  directory_.resize(GetCurrentDirectoryW(size, directory_.data()));
}

KeptCurrentDirectory::~KeptCurrentDirectory() {
  if (!directory_.empty()) SetCurrentDirectoryW(directory_.c_str());
}

std::optional<std::wstring> AskFileToOpen(HWND owner, const std::wstring& filter) {
  std::wstring chosen(kPathRoom, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = chosen.data();
  dialog.nMaxFile = kPathRoom;
  // OFN_NOCHANGEDIR is documented to have no effect on GetOpenFileName: the folder the user
  // browsed to would stay current without the keeper.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  const KeptCurrentDirectory kept;
  if (GetOpenFileNameW(&dialog)) {
    chosen.resize(chosen.find(L'\0'));
    return chosen;
  }
  // FALSE is both the user's cancel (code 0) and a failure of the dialog.
  const DWORD code = CommDlgExtendedError();
  if (code == 0) return std::nullopt;
  char number[16];
  std::snprintf(number, sizeof number, "0x%04lX", static_cast<unsigned long>(code));
  throw Exception(std::string("ファイルを選ぶ画面を開けませんでした (CommDlgExtendedError ") +
                  number + ")。");
}

}  // namespace koyomaru
