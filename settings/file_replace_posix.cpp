#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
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

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name of a temporary file for `path`: "<path>.<8 hex digits>.tmp".
std::string TemporaryName(const std::string& path) {
  static std::random_device random;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  return path + suffix;
}

bool IsTemporaryNameFor(std::string_view name, std::string_view file) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() != file.size() + 1 + 8 + kEnd.size() || name.substr(0, file.size()) != file ||
      name[file.size()] != '.' || name.substr(name.size() - kEnd.size()) != kEnd) {
    return false;
  }
  for (const char c : name.substr(file.size() + 1, 8)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Every save holds a lock on its temporary file from before the file has a name until it has
// taken the settings file's place, so a temporary file that nobody holds was left by a save
// that died.
bool HoldForThisSave(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Removes what earlier saves, killed between naming their temporary file and the rename,
// left beside `path`; another program's save still under way keeps its lock and its file.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string file = NameOf(path);
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!IsTemporaryNameFor(entry->d_name, file)) continue;
    const std::string stale = folder + "/" + entry->d_name;
    const UniqueFd fd(::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
        HoldForThisSave(fd.get())) {
      ::unlink(stale.c_str());
    }
  }
}

// The new contents on their way to the settings file's place. Where the system has unnamed
// files (O_TMPFILE), the file gets a name only once it is whole, just before the rename; a
// save killed while writing leaves nothing behind at all.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!name_.empty() && !kept_) ::unlink(name_.c_str());
  }

  // 0666 lets the umask decide the permissions of a new settings file as for any other file.
  bool Create(const std::string& path) {
    // An unnamed file is named through /proc, so without /proc it would have to stay unnamed.
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd_ = UniqueFd(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
      if (fd_) return HoldForThisSave(fd_.get());
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
      std::string name = TemporaryName(path);
      fd_ = UniqueFd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd_) {
        name_ = std::move(name);
        return HoldForThisSave(fd_.get());
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  int Fd() const { return fd_.get(); }

  // The name the rename takes the file from.
  bool Name(const std::string& path) {
    if (!name_.empty()) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    for (int attempt = 0; attempt < 16; ++attempt) {
      std::string name = TemporaryName(path);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = std::move(name);
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  const std::string& NameGiven() const { return name_; }

  // The file has taken the settings file's place: its name is no longer its own to remove.
  void Keep() { kept_ = true; }

  bool Close() { return fd_.Close(); }

 private:
  UniqueFd fd_;
  std::string name_;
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
  return {WriteAll,
          [](NativeFile, const std::filesystem::path& from, const std::filesystem::path& to) {
            if (::rename(from.c_str(), to.c_str()) == 0) return RenameResult::kRenamed;
            // A share mounted from Windows (SMB) reports another program's open handle on the
            // server as EBUSY; local file systems have nothing that passes.
            return errno == EBUSY ? RenameResult::kRefusedForNow : RenameResult::kFailed;
          },
          [](int milliseconds) {
            timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
            while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
            }
          },
          [](const std::filesystem::path& path) {
            // The temporary file is added to the folder and renamed within it. Anything but a
            // folder there fails later, as any other error.
            const std::string folder = FolderOf(path.native());
            struct stat status {};
            const bool denied = ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                                ::access(folder.c_str(), W_OK | X_OK) != 0 &&
                                (errno == EACCES || errno == EPERM);
            return denied ? ReplaceAccess::kDenied : ReplaceAccess::kAllowed;
          }};
}

ReplaceResult ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes,
                               const FileReplaceSteps& steps) {
  const std::string& path = file.native();
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
                 ::access(path.c_str(), W_OK) != 0)) {
    return ReplaceResult::kFailed;
  }
  if (exists && existing.st_nlink > 1) return ReplaceResult::kLinked;
  if (steps.access && steps.access(file) == ReplaceAccess::kDenied) return ReplaceResult::kDenied;
  RemoveStaleTemporaries(path);

  TemporaryFile temporary;
  if (!temporary.Create(path)) return ReplaceResult::kFailed;
  if (exists && ::fchmod(temporary.Fd(), existing.st_mode & 07777) != 0) {
    return ReplaceResult::kFailed;
  }
  if (!steps.write(temporary.Fd(), bytes)) return ReplaceResult::kFailed;
  if (::fsync(temporary.Fd()) != 0) return ReplaceResult::kFailed;
  if (!temporary.Name(path)) return ReplaceResult::kFailed;
  switch (RenameWithPatience(steps, temporary.Fd(), temporary.NameGiven(), path)) {
    case RenameResult::kRenamed:
      break;
    case RenameResult::kRefusedForNow:
      return ReplaceResult::kHeld;
    case RenameResult::kFailed:
      return ReplaceResult::kFailed;
  }
  temporary.Keep();
  SyncFolder(FolderOf(path));
  // The lock ends here, after the rename; the data reached the disk at the fsync, so a close
  // that fails now has lost nothing.
  temporary.Close();
  return ReplaceResult::kReplaced;
}

}  // namespace koyomaru
