#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/file_bytes.h"
#include "settings/unique_fd.h"

namespace koyomaru {
namespace {

FileStamp StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  FileBytes result;
  // O_NONBLOCK: a FIFO in the file's place would block the open until a writer came, and a
  // device might never stop answering, so neither is read at all.
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) {
    result.state = errno == ENOENT || errno == ENOTDIR ? FileBytes::State::kMissing
                                                       : FileBytes::State::kUnreadable;
    return result;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    result.state = FileBytes::State::kUnreadable;
    return result;
  }
  result.stamp = StampOf(status);
  // Read into room of the file's size, so a large file takes its size in memory, not the
  // double that a growing string passes through.
  std::size_t filled = 0;
  result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  for (;;) {
    if (filled == result.bytes.size()) result.bytes.resize(result.bytes.size() * 2);
    const ssize_t count =
        ::read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return {FileBytes::State::kUnreadable, {}, {}};
    }
    filled += static_cast<std::size_t>(count);
  }
  result.bytes.resize(filled);
  result.state = FileBytes::State::kRead;
  return result;
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return StampOf(status);
}

std::int64_t FileClockNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace koyomaru
