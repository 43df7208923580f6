#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "settings/file_bytes.h"
#include "settings/unique_fd.h"

namespace koyomaru {

FileBytes ReadFileBytes(const std::string& path) {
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
  char chunk[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return {FileBytes::State::kUnreadable, {}};
    }
    result.bytes.append(chunk, static_cast<std::size_t>(count));
  }
  result.state = FileBytes::State::kRead;
  return result;
}

}  // namespace koyomaru
