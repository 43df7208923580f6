#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "base/long_path_win.h"
#include "base/win_handles.h"
#include "settings/file_replace.h"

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

// The new file takes the old one's name in one step: both lie in one folder, so the move is a
// rename, which either happens whole or not at all, and write-through returns only once it is
// on the disk. ReplaceFileW would carry the old file's security and streams over too, but it
// can fail half way (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 leaves the file under no name the
// program knows), and the settings file has nothing a new file in its folder would not get.
bool MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
  return MoveFileExW(ExtendedLengthPath(from).c_str(), ExtendedLengthPath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// "<name>.<8 hex digits>.tmp", beside the file.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  static std::random_device random;
  wchar_t suffix[16];
  std::swprintf(suffix, 16, L".%08x.tmp", static_cast<unsigned>(random()));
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

}  // namespace

FileReplaceSteps SystemReplaceSteps() { return {WriteAll, MoveIntoPlace}; }

bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      const FileReplaceSteps& steps) {
  // As the profile functions do, a read-only file is refused rather than replaced.
  const DWORD attributes = GetFileAttributesW(ExtendedLengthPath(path).c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  RemoveStaleTemporaries(path);

  std::filesystem::path temporaryName;
  UniqueFile temporary;
  for (int attempt = 0; attempt < 16 && !temporary; ++attempt) {
    temporaryName = TemporaryName(path);
    // A hidden settings file stays hidden: the new one is made with the old one's attributes.
    temporary =
        UniqueFile(CreateFileW(ExtendedLengthPath(temporaryName).c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_NEW, exists ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!temporary && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (!temporary) return false;

  const bool written = steps.write(temporary.get(), bytes) && FlushFileBuffers(temporary.get());
  // Closed before the rename, which needs the file unshared; the data is on the disk already.
  const bool closed = temporary.Close();
  if (written && closed && steps.rename(temporaryName, path)) return true;
  DeleteFileW(ExtendedLengthPath(temporaryName).c_str());
  return false;
}

}  // namespace koyomaru
