#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "settings/file_replace.h"
#include "settings/unique_fd.h"

namespace koyomaru {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary file beside `path`, created here and now so no other writer shares it; 0666
// lets the umask decide the permissions of a new settings file as it would for any other.
UniqueFd CreateTemporary(const std::string& path, std::string& temporaryPath) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    temporaryPath = path + suffix;
    UniqueFd fd(::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd || errno != EEXIST) return fd;
  }
  return UniqueFd();
}

// Removes the temporary file unless it has taken the settings file's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!kept_) ::unlink(path_.c_str());
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  bool kept_ = false;
};

void SyncFolder(const std::string& folder) {
  // The rename itself reaches the disk with the folder; a failure here cannot undo it, and
  // the file is whole either way, so it is not reported.
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

}  // namespace

FileReplaceSteps SystemReplaceSteps() {
  return {WriteAll, [](const std::string& from, const std::string& to) {
            return ::rename(from.c_str(), to.c_str()) == 0;
          }};
}

bool ReplaceFileBytes(const std::string& path, std::string_view bytes,
                      const FileReplaceSteps& steps) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
                 ::access(path.c_str(), W_OK) != 0)) {
    return false;
  }

  std::string temporaryPath;
  UniqueFd fd = CreateTemporary(path, temporaryPath);
  if (!fd) return false;
  TemporaryFile temporary(temporaryPath);

  if (exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0) return false;
  if (!steps.write(fd.get(), bytes)) return false;
  if (::fsync(fd.get()) != 0) return false;
  if (!fd.Close()) return false;
  if (!steps.rename(temporaryPath, path)) return false;
  temporary.Keep();
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace koyomaru
