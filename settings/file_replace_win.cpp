#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/long_path_win.h"
#include "base/win_handles.h"
#include "settings/file_replace.h"
#include "settings/file_replace_attributes.h"

namespace koyomaru {
namespace {

bool WriteAll(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Another program opened the file without sharing its deletion: the target as virus scanners,
// the search indexer and OneDrive hold a file for a moment (access denied), or the file at the
// moment of opening (sharing violation).
bool RefusedForNow(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

// Windows 10 1607's rename class, 22 in Microsoft's headers; mingw-w64 declares it only when
// _WIN32_WINNT is at least 0x0A000002, a version number no program sets.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// Asks for the rename through the handle, with FILE_RENAME_INFO of the given class.
bool SetRenameInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, DWORD flags,
                          const std::wstring& target) {
  std::vector<unsigned char> buffer(offsetof(FILE_RENAME_INFO, FileName) +
                                    (target.size() + 1) * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  if (kind == kFileRenameInfoEx) {
    info->Flags = flags;
  } else {
    info->ReplaceIfExists = TRUE;
  }
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
  std::memcpy(info->FileName, target.c_str(), (target.size() + 1) * sizeof(wchar_t));
  return SetFileInformationByHandle(file, kind, info, static_cast<DWORD>(buffer.size())) != 0;
}

// The new file takes the old one's name in one step: both lie in one folder, so the move is a
// rename, which either happens whole or not at all. It is renamed through the handle the bytes
// were written with, still open without sharing: scanners open a file as it is closed, without
// delete sharing, so a MoveFileExW after the close could be refused on the new file as well as
// on the old one. With FileRenameInfoEx and POSIX semantics (FILE_RENAME_INFORMATION's flags,
// Windows 10 1607 on), the replace succeeds "even if there are existing handles" to the old
// file, which keep its old data. Older systems and file systems without it answer
// ERROR_INVALID_PARAMETER or ERROR_NOT_SUPPORTED (Wine 8 answers ERROR_INVALID_PARAMETER), and
// FileRenameInfo with ReplaceIfExists does the same rename without that. ReplaceFileW would
// carry the old file's security and streams over too, but it can fail half way
// (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 leaves the file under no name the program knows); what
// the replacement keeps of the old file it sets on the temporary before the rename.
RenameResult RenameThroughHandle(NativeFile file, const std::filesystem::path&,
                                 const std::filesystem::path& to) {
  const std::wstring target = ExtendedLengthPath(to);
  bool renamed = SetRenameInformation(
      file, kFileRenameInfoEx,
      FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS, target);
  if (!renamed) {
    const DWORD error = GetLastError();
    if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
        error == ERROR_INVALID_FUNCTION || error == ERROR_CALL_NOT_IMPLEMENTED) {
      renamed = SetRenameInformation(file, FileRenameInfo, 0, target);
    }
  }
  if (renamed) {
    // The counterpart of MOVEFILE_WRITE_THROUGH: the new name reaches the disk before the save
    // reports success.
    FlushFileBuffers(file);
    return RenameResult::kRenamed;
  }
  return RefusedForNow(GetLastError()) ? RenameResult::kRefusedForNow : RenameResult::kFailed;
}

// "<name>.<8 hex digits>.tmp", beside the file.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  static std::random_device random;
  // Spelt out rather than formatted: swprintf alone brings the runtime's wide printf along.
  constexpr wchar_t kHexDigits[] = L"0123456789abcdef";
  const auto number = static_cast<std::uint32_t>(random());
  std::wstring suffix = L".";
  for (int shift = 28; shift >= 0; shift -= 4) suffix += kHexDigits[(number >> shift) & 0xF];
  suffix += L".tmp";
  std::filesystem::path name = path;
  name += suffix;
  return name;
}

// Removes what earlier saves, killed between creating their temporary file and the rename,
// left beside `path`. A save under way holds its temporary file open without sharing it, so
// the delete fails for that one and it stays.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  std::filesystem::path pattern = path;
  pattern += L".????????.tmp";
  WIN32_FIND_DATAW found{};
  const UniqueFind search(FindFirstFileW(ExtendedLengthPath(pattern).c_str(), &found));
  if (!search) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      DeleteFileW(ExtendedLengthPath(folder / found.cFileName).c_str());
    }
  } while (FindNextFileW(search.get(), &found));
}

// Whether the file has hard links: its other names would keep the old contents.
bool HasOtherNames(const std::filesystem::path& path) {
  const UniqueFile file(CreateFileW(ExtendedLengthPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  return file && GetFileInformationByHandle(file.get(), &information) &&
         information.nNumberOfLinks > 1;
}

ReplaceAccess AccessToReplace(const std::filesystem::path& path) {
  const UniqueFile probe(CreateFileW(ExtendedLengthPath(path).c_str(), DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
  if (probe) return ReplaceAccess::kAllowed;
  // With every sharing allowed, a holder answers ERROR_SHARING_VIOLATION (a handle that itself
  // shares nothing), which the rename's patience is for; a missing file has a folder to answer
  // when the temporary file is made.
  return GetLastError() == ERROR_ACCESS_DENIED ? ReplaceAccess::kDenied : ReplaceAccess::kAllowed;
}

}  // namespace

FileReplaceSteps SystemReplaceSteps() {
  return {WriteAll, RenameThroughHandle,
          [](int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }, AccessToReplace};
}

ReplaceResult ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                               const FileReplaceSteps& steps) {
  // As the profile functions do, a read-only file is refused rather than replaced.
  const DWORD attributes = GetFileAttributesW(ExtendedLengthPath(path).c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return ReplaceResult::kFailed;
  }
  if (exists && HasOtherNames(path)) return ReplaceResult::kLinked;
  if (exists && steps.access && steps.access(path) == ReplaceAccess::kDenied) {
    return ReplaceResult::kDenied;
  }
  RemoveStaleTemporaries(path);

  // A hidden settings file stays hidden; only the attributes the user sets are taken over.
  const DWORD replacement = ReplacementAttributes(exists ? attributes : 0);
  std::filesystem::path temporaryName;
  UniqueFile temporary;
  for (int attempt = 0; attempt < 16 && !temporary; ++attempt) {
    temporaryName = TemporaryName(path);
    // DELETE lets the file be renamed through this handle; no sharing keeps others out of it
    // until it has its place.
    temporary =
        UniqueFile(CreateFileW(ExtendedLengthPath(temporaryName).c_str(), GENERIC_WRITE | DELETE, 0,
                               nullptr, CREATE_NEW, CreationAttributes(replacement), nullptr));
    if (!temporary) {
      const DWORD error = GetLastError();
      // The folder does not let this user add a file: no wait helps.
      if (error == ERROR_ACCESS_DENIED) return ReplaceResult::kDenied;
      if (error != ERROR_FILE_EXISTS) return ReplaceResult::kFailed;
    }
  }
  if (!temporary) return ReplaceResult::kFailed;

  bool written = true;
  if (replacement != CreationAttributes(replacement)) {
    FILE_BASIC_INFO basic{};  // times of zero stay as they are
    basic.FileAttributes = LaterAttributes(replacement);
    written = SetFileInformationByHandle(temporary.get(), FileBasicInfo, &basic, sizeof basic);
  }
  written = written && steps.write(temporary.get(), bytes) && FlushFileBuffers(temporary.get());
  const RenameResult renamed = written
                                   ? RenameWithPatience(steps, temporary.get(), temporaryName, path)
                                   : RenameResult::kFailed;
  if (renamed == RenameResult::kRenamed) {
    // The data is on the disk already; a close that fails now has lost nothing.
    temporary.Close();
    return ReplaceResult::kReplaced;
  }
  // Marked for deletion while still unshared, so that a scanner opening the file as it closes
  // cannot keep it from going, as it could keep a DeleteFileW after the close.
  FILE_DISPOSITION_INFO disposal{};
  disposal.DeleteFile = TRUE;
  const bool disposed =
      SetFileInformationByHandle(temporary.get(), FileDispositionInfo, &disposal, sizeof disposal);
  temporary.Close();
  if (!disposed) DeleteFileW(ExtendedLengthPath(temporaryName).c_str());
  return renamed == RenameResult::kRefusedForNow ? ReplaceResult::kHeld : ReplaceResult::kFailed;
}

}  // namespace koyomaru
