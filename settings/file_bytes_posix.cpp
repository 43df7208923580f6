#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "settings/file_bytes.h"
#include "settings/unique_fd.h"

namespace koyomaru {

FileBytes ReadFileBytes(const std::string& path) {
  FileBytes result;
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) {
    result.state = errno == ENOENT || errno == ENOTDIR ? FileBytes::State::kMissing
                                                       : FileBytes::State::kUnreadable;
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
