/*
 * Exercises IniProfileStore on real files: how it parses, which bytes a write may change, and how
 * a save replaces the file. A save writes a temporary file beside the settings and renames it over
 * them, so a failure at either step leaves the old file whole. FileReplaceSteps lets a test put
 * its own write or rename in place of the system's, to fail or to kill the process there. The
 * store also keeps what it read while the file's size, time and identity stay the same, so tests
 * that change a file from outside must mind its modification time.
 */
#include "settings/ini_profile_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "base/errors.h"
#include "settings/file_replace.h"
#include "settings/module_path.h"
#include "settings/settings_file.h"
#include "tests/settings/profile_store_contract.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {
namespace {

using namespace std::string_literals;

// Runs the shared contract against this store. The binding carries two factories, one for a plain
// store and one that takes replacement steps for the tests that make a save fail.
INSTANTIATE_TEST_SUITE_P(Portable, ProfileStoreContract,
                         ::testing::Values(StoreBinding{
                             "IniProfileStore", [] { return std::make_unique<IniProfileStore>(); },
                             [](FileReplaceSteps steps) {
                               return std::make_unique<IniProfileStore>(std::move(steps));
                             }}),
                         BindingName);

// A set, because a directory is listed in no fixed order; comparing it whole shows both missing
// and surplus files.
std::set<std::string> FilesIn(const TestFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Gives 0 when the file cannot be examined, which matches none of the modes expected below. The
// mask drops the file type and keeps the permission bits.
unsigned ModeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  return status.st_mode & 07777;
}

class IniProfileStoreTest : public ::testing::Test {
 protected:
  // The fallback is a text that no test file holds, so a missing key cannot be mistaken for one
  // with an empty value.
  std::string Read(const char* section, const char* key, const char* fallback = "<default>") {
    return store_.ReadString(path_, section, key, fallback);
  }

  // path_ is made from folder_, so folder_ must stay declared before it.
  TestFolder folder_;
  std::string path_ = folder_.Path("koyomaru.ini");
  IniProfileStore store_;
};

TEST_F(IniProfileStoreTest, FirstSaveWritesSevenCrlfLines) {
  // The file does not exist yet, so the first write creates it. Later keys join their section, and
  // a new section goes to the end.
  SettingsFile settings(store_, path_);
  settings.WriteString("Main", "Main", "gggee/mm/dd(aaa)");
  settings.WriteInteger("Main", "SMenuNum", 2);
  settings.WriteString("Menu1", "Name", "yyyy/mm/dd");
  settings.WriteString("Menu2", "Name", "h:n");
  EXPECT_EQ(ReadBytes(path_),
            "[Main]\r\nMain=gggee/mm/dd(aaa)\r\nSMenuNum=2\r\n"
            "[Menu1]\r\nName=yyyy/mm/dd\r\n[Menu2]\r\nName=h:n\r\n");
}

TEST_F(IniProfileStoreTest, WriteLeavesEveryOtherLineByteForByte) {
  // Only the written line changes, and it loses its own indentation and spaces. Extra must land
  // inside [Menu1], before [x], and not at the end of the file. New lines end in LF like the rest,
  // and the two bytes at the end, which are no text, survive.
  const std::string before =
      "; edited by hand\n\n[Main]\n  Main = old  \nSMenuNum=1\n\n[Menu1]\nName = a \n[x]\n\xff\xfe";
  WriteBytes(path_, before);
  ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "new"));
  ASSERT_TRUE(store_.WriteString(path_, "Menu1", "Extra", "e"));
  EXPECT_EQ(ReadBytes(path_),
            "; edited by hand\n\n[Main]\nMain=new\nSMenuNum=1\n\n[Menu1]\nName = a \nExtra=e\n"
            "[x]\n\xff\xfe");
}

// Stands in for a full disk: half the bytes reach the temporary file, then the write fails.
bool WriteHalfThenFail(int fd, std::string_view bytes) {
  SystemReplaceSteps().write(fd, bytes.substr(0, bytes.size() / 2));
  // Set after the real write, which may change errno itself.
  errno = ENOSPC;
  return false;
}

// Here the temporary file is already complete, so this is the last moment at which a save can
// still fail.
RenameResult RefuseRename(NativeFile, const std::filesystem::path&, const std::filesystem::path&) {
  errno = EIO;
  return RenameResult::kFailed;
}

TEST_F(IniProfileStoreTest, FailedReplaceLeavesTheFileAsItWasAndNoTemporaryFile) {
  struct Case {
    const char* name;
    FileReplaceSteps steps;
  };
  const Case cases[] = {
      {"disk full", {WriteHalfThenFail, SystemReplaceSteps().rename, {}, {}}},
      {"rename refused", {SystemReplaceSteps().write, RefuseRename, {}, {}}},
  };
  const std::string before = "[Main]\r\nMain=old\r\n[Other]\r\nx=1\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path_, before);
    IniProfileStore failing(c.steps);
    // The long value makes the new content far larger than the old, so a half-written replacement
    // could not pass for the file of before.
    EXPECT_FALSE(failing.WriteString(path_, "Main", "Main", std::string(4000, 'n')));
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_EQ(FilesIn(folder_), std::set<std::string>{"koyomaru.ini"});

    SettingsFile settings(failing, path_);
    // The store reports a failure as false; SettingsFile turns it into an exception.
    EXPECT_THROW(settings.WriteString("Main", "Main", "x"), Exception);
  }
}

// A save in a child process that dies by SIGKILL at the chosen step.
void SaveKilledAt(const std::string& path, const FileReplaceSteps& steps) {
  // SIGKILL cannot be caught, so no destructor or other cleanup runs in the child, much as after a
  // crash. A process of its own is needed because the signal would end the test program too.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child should not get past this call. If it does, _exit ends it with status 0, without
  // running the exit handlers it inherited from the test program, and the check on the signal
  // below fails.
  if (child == 0) {
    IniProfileStore(steps).WriteString(path, "Main", "Main", std::string(100000, 'k'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// Leaves a temporary file that holds half of the new content.
bool KillWhileWriting(int fd, std::string_view bytes) {
  SystemReplaceSteps().write(fd, bytes.substr(0, bytes.size() / 2));
  ::raise(SIGKILL);
  // Not reached after the signal; the signature wants a value.
  return false;
}

// Leaves a temporary file that is complete but was never renamed.
RenameResult KillBeforeRename(NativeFile, const std::filesystem::path&,
                              const std::filesystem::path&) {
  ::raise(SIGKILL);
  return RenameResult::kFailed;
}

TEST_F(IniProfileStoreTest, SaveKilledOnTheWayLeavesNoTemporaryFileForGood) {
  struct Case {
    const char* name;
    FileReplaceSteps steps;
  };
  const Case cases[] = {
      {"killed while writing", {KillWhileWriting, SystemReplaceSteps().rename, {}, {}}},
      {"killed with the file whole, before the rename",
       {SystemReplaceSteps().write, KillBeforeRename, {}, {}}},
  };
  const std::string before = "[Main]\r\nMain=old\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path_, before);
    SaveKilledAt(path_, c.steps);
    // The dead save never reached the rename, so the file still has its old bytes.
    EXPECT_EQ(ReadBytes(path_), before);

    // The process that died could not clean up, so the next save does it. The lock on the leftover
    // went with that process, which is how an abandoned file differs from one in use.
    ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "next"));
    EXPECT_EQ(Read("Main", "Main"), "next");
    EXPECT_EQ(FilesIn(folder_), std::set<std::string>{"koyomaru.ini"});
  }
}

TEST_F(IniProfileStoreTest, SaveRemovesOnlyItsOwnUnheldTemporaryFiles) {
  WriteBytes(path_, "[Main]\r\nMain=old\r\n");
  // Each name misses the pattern in one way: a temporary file is the settings file's name, eight
  // lowercase hex digits and .tmp. Here one has no hex digits, one has seven, one has capitals,
  // one belongs to another file and one goes on after .tmp.
  const std::set<std::string> others = {"koyomaru.ini",
                                        "koyomaru.ini.notes.tmp",
                                        "koyomaru.ini.0123456.tmp",
                                        "koyomaru.ini.0ABCDEF0.tmp",
                                        "other.ini.0badf00d.tmp",
                                        "koyomaru.ini.0badf00d.tmp.bak"};
  for (const std::string& name : others) {
    // The settings file is in the set for the comparison only; its content must stay.
    if (name != "koyomaru.ini") WriteBytes(folder_.Path(name), "x");
  }
  // Another program's save under way holds its temporary file.
  const std::string held = folder_.Path("koyomaru.ini.1234abcd.tmp");
  WriteBytes(held, "[Main]\r\nMain=theirs\r\n");
  WriteBytes(folder_.Path("koyomaru.ini.deadbeef.tmp"), "left by a save that died");
  {
    // A flock belongs to the open file and not to the process, so this second descriptor shuts out
    // the store within the same program just as another program would.
    const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "new"));
    // The held file stays, while deadbeef, which matches the pattern and is held by nobody, is
    // gone.
    std::set<std::string> want = others;
    want.insert("koyomaru.ini.1234abcd.tmp");
    EXPECT_EQ(FilesIn(folder_), want);
    ::close(fd);
  }
  // Closing the descriptor released the lock, so the same file now counts as abandoned and goes
  // with the next save.
  ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "newer"));
  EXPECT_EQ(FilesIn(folder_), others);
}

TEST_F(IniProfileStoreTest, FailedFirstWriteCreatesNoFile) {
  // With no file to begin with, a refused rename must leave an empty folder: neither the settings
  // nor the temporary file.
  IniProfileStore failing({SystemReplaceSteps().write, RefuseRename, {}, {}});
  EXPECT_FALSE(failing.WriteString(path_, "Main", "Main", "x"));
  EXPECT_TRUE(FilesIn(folder_).empty());
}

TEST_F(IniProfileStoreTest, ReadOnlyFileIsReadButNotWritten) {
  // Windows refuses to write a file with the read-only attribute, administrators included; a
  // file with no write permission for anyone stands for it here, where root could write it.
  const std::string before = "[Main]\r\nMain=h:n\r\n";
  WriteBytes(path_, before);
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  EXPECT_EQ(Read("Main", "Main"), "h:n");
  // A rename needs write permission on the folder only, so the system would let the replacement
  // through. The refusal has to come from looking at the file's own mode.
  EXPECT_FALSE(store_.WriteString(path_, "Main", "Main", "yyyy"));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(FilesIn(folder_), std::set<std::string>{"koyomaru.ini"});
}

TEST_F(IniProfileStoreTest, ReplaceKeepsThePermissions) {
  // 0664 is the telling case: under a umask of 022 a file created with that mode gets 0644, so the
  // replacement's mode has to be set and not merely asked for at creation.
  for (const unsigned mode : {0600u, 0640u, 0664u}) {
    SCOPED_TRACE(mode);
    WriteBytes(path_, "[Main]\r\nMain=a\r\n");
    ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
    ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "b"));
    EXPECT_EQ(ModeOf(path_), mode);
  }
  const std::string fresh = folder_.Path("fresh.ini");
  // The umask can be read only by setting it, so the next call puts it straight back.
  const mode_t umask = ::umask(022);
  ::umask(umask);
  ASSERT_TRUE(store_.WriteString(fresh, "Main", "Main", "a"));
  // A new file gets what any program's file would: with a umask of 022, 0666 becomes 0644.
  EXPECT_EQ(ModeOf(fresh), 0666u & ~umask);
}

// Runs `work` on a thread of its own and waits for it. A store that blocks on the file is
// freed by `unblock` so that the test can end, and the test fails.
std::string WithoutBlocking(const std::function<std::string()>& work,
                            const std::function<void()>& unblock) {
  // Written by the worker and read only after the join, so it needs no lock; the flag is polled
  // while the worker runs and therefore is atomic.
  std::string result;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    result = work();
    done = true;
  });
  // Up to 30 seconds: a store that does not block answers at once, a busy machine or not.
  for (int wait = 0; wait < 3000 && !done; ++wait) ::usleep(10000);
  if (!done) {
    // This has to free the worker, because the join below waits without limit. The thread holds
    // references to locals of this function, so it cannot be left running instead.
    unblock();
    ADD_FAILURE() << "the store blocked on the file";
  }
  worker.join();
  return result;
}

TEST_F(IniProfileStoreTest, AnythingButARegularFileReadsAsMissingAndIsNeverWritten) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"device that reads empty",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
      {"device that never ends",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that the count of entries at the end sees only what this case
    // made.
    TestFolder folder;
    const std::string path = folder.Path("koyomaru.ini");
    c.make(path);
    // Follows symbolic links, so for the two devices this is the device's type. If a save put a
    // regular file in place of the link, the comparison after the write would show it.
    const auto type = std::filesystem::status(path).type();
    // A writer that comes and goes lets a store that waits for one at the FIFO go on.
    const auto unblock = [&] {
      // Opening the write end lets go a reader that waits in open, and closing it gives that
      // reader the end of the file. O_NONBLOCK keeps this call from waiting itself when nobody
      // reads; it then fails, which the check on the descriptor allows for.
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
    };

    const std::string read = WithoutBlocking([&] { return Read("Main", "Main"); }, unblock);
    // Past a blocked FIFO the device that never ends would fill the memory: stop here.
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(read, "<default>");

    SettingsFile settings(store_, path);
    // The exception is caught on the worker's own thread, since one that left the thread function
    // would end the program. Its text comes back as the result.
    const std::string error = WithoutBlocking(
        [&] {
          try {
            settings.WriteString("Main", "Main", "yyyy");
          } catch (const Exception& refused) {
            return std::string(refused.what());
          }
          return std::string("no error");
        },
        unblock);
    EXPECT_EQ(error, path + " に書き込めません");
    EXPECT_EQ(std::filesystem::status(path).type(), type);
    // One entry means that the refused save left no temporary file beside the original.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
  }
}

TEST_F(IniProfileStoreTest, BrokenFilesGiveClearResults) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* want;  // Main/Main
  };
  // The s suffix keeps the bytes after a NUL; a plain literal turned into a string would stop
  // there. A damaged line spoils only itself: the key after the binary lines is still found. A
  // header without its bracket opens the section all the same, and a quote without a partner
  // belongs to the value.
  const Case cases[] = {
      {"no newline at the end", "[Main]\r\nMain=last"s, "last"},
      {"NUL ends the value", "[Main]\r\nMain=ab\0cd\r\n"s, "ab"},
      {"NUL in the name spoils the key", "[Main]\r\nMa\0in=x\r\n"s, "<default>"},
      {"binary lines around", "\x00\x01\xff\r\n[Main]\r\n\x80\x81=\x82\r\nMain=ok\r\n\xfe"s, "ok"},
      {"unclosed header still opens its section", "[Main\r\nMain=open\r\n"s, "open"},
      {"lone CRs end lines as LFs do", "[Main]\rMain=x\r"s, "x"},
      {"key outside any section", "Main=x\r\n[Main]\r\n"s, "<default>"},
      {"quote on one side only", "[Main]\r\nMain=\"half\r\n"s, "\"half"},
      {"just a quote", "[Main]\r\nMain=\"\r\n"s, "\""},
      {"empty file", ""s, "<default>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path_, c.bytes);
    EXPECT_EQ(Read("Main", "Main"), c.want);
  }
}

// Gives the file a modification time `ago` nanoseconds before now.
void SetModified(const std::string& path, std::int64_t nanoseconds) {
  // The argument is a point in time, in nanoseconds since the epoch, split into seconds and the
  // rest: 1500000000 becomes 1 s and 500000000 ns. UTIME_OMIT leaves the access time alone.
  const timespec times[2] = {
      {0, UTIME_OMIT},
      {static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::int64_t Now() {
  // The real-time clock, because file times are counted on it too.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

TEST_F(IniProfileStoreTest, KeepsTheFileReadWhileItsStampIsUnchanged) {
  // Old enough for the store to keep what it reads; a file changed just now is read again each
  // time.
  const std::int64_t hourAgo = Now() - 3600LL * 1000000000;
  // The time is set after the content, because writing sets it to now.
  const auto writeSettled = [&](const std::string& path, const char* value, std::int64_t when) {
    WriteBytes(path, std::string("[Main]\r\nMain=") + value + "\r\n");
    SetModified(path, when);
  };
  // A change that keeps the size, the inode and the time is not seen: that the store took its
  // copy shows that it did not read the file again.
  writeSettled(path_, "aaa", hourAgo);
  EXPECT_EQ(Read("Main", "Main"), "aaa");
  writeSettled(path_, "bbb", hourAgo);
  EXPECT_EQ(Read("Main", "Main"), "aaa");

  struct Case {
    const char* name;
    std::function<void()> change;
    const char* want;
  };
  const std::string elsewhere = folder_.Path("elsewhere.ini");
  // The cases build on each other, and each changes one mark of the file: cccc is longer at the
  // same time, dddd has the same length one nanosecond later, and eeee shares length and time with
  // dddd but is another file, moved into place. In another order, a case could change two marks at
  // once and no longer show which one was noticed.
  const Case cases[] = {
      {"size", [&] { writeSettled(path_, "cccc", hourAgo); }, "cccc"},
      {"modification time", [&] { writeSettled(path_, "dddd", hourAgo + 1); }, "dddd"},
      {"identity",
       [&] {
         writeSettled(elsewhere, "eeee", hourAgo + 1);
         ASSERT_EQ(::rename(elsewhere.c_str(), path_.c_str()), 0);
       },
       "eeee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(Read("Main", "Main"), c.want);
  }
}

TEST_F(IniProfileStoreTest, YoungFileIsReadEveryTime) {
  // A file changed within the last moments may change again within the same tick of the file
  // system's clock, keeping its stamp: such a file is not kept.
  const std::int64_t justNow = Now();
  WriteBytes(path_, "[Main]\r\nMain=aaa\r\n");
  SetModified(path_, justNow);
  EXPECT_EQ(Read("Main", "Main"), "aaa");
  WriteBytes(path_, "[Main]\r\nMain=bbb\r\n");
  SetModified(path_, justNow);
  EXPECT_EQ(Read("Main", "Main"), "bbb");
}

TEST_F(IniProfileStoreTest, UnicodeFileKeepsEveryOtherLineByteForByte) {
  // Holds what a conversion could lose: a character outside the 16-bit range, which takes two
  // units, and three kinds of line end. The written Main line keeps its lone CR.
  const std::u16string before =
      u"; 暦丸の設定 \U0001F600\n[Main]\r\nMain = old \rSMenuNum=1\r\n[Menu1]\nName=〜\n";
  // Puts the low byte of each unit first, whatever the machine's own order: M becomes 4D 00. The
  // two bytes in front are the mark for that order.
  const auto le = [](std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
  };
  WriteBytes(path_, le(before));
  ASSERT_TRUE(store_.WriteString(path_, "Main", "Main", "時刻"));
  ASSERT_TRUE(store_.WriteString(path_, "Menu2", "Name", "ｶﾅ"));
  EXPECT_EQ(ReadBytes(path_),
            le(u"; 暦丸の設定 \U0001F600\n[Main]\r\nMain=時刻\rSMenuNum=1\r\n[Menu1]\nName=〜\n"
               u"[Menu2]\nName=ｶﾅ\n"));
}

// Notepad saves UTF-8 without a mark: such a file is read and written in UTF-8. Files of today,
// Shift_JIS or UTF-8 with a mark, stay as they are. Every line but the written one stays byte
// for byte.
TEST_F(IniProfileStoreTest, EachEncodingIsReadAndWrittenInItself) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // Spelt as bytes because the plain literals here are Shift_JIS.
  const std::string koyomaru = "\xE6\x9A\xA6\xE4\xB8\xB8";  // 暦丸 in UTF-8
  const std::string year = "\xE5\xB9\xB4";                  // 年
  const std::string time = "\xE6\x99\x82\xE5\x88\xBB";      // 時刻
  const std::string utf8 = "; " + koyomaru + "\r\n[Main]\r\nMain=yyyy\"" + year + "\"\r\n";
  const std::string utf8After = utf8 + "[Menu1]\r\nName=" + time + "\r\n";
  const Case cases[] = {
      {"Shift_JIS", "; 暦丸\r\n[Main]\r\nMain=yyyy\"年\"\r\n",
       "; 暦丸\r\n[Main]\r\nMain=yyyy\"年\"\r\n[Menu1]\r\nName=時刻\r\n"},
      {"UTF-8 without a mark", utf8, utf8After},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF" + utf8After},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder_.Path(std::string(c.name) + ".ini");
    WriteBytes(path, c.before);
    IniProfileStore store;
    // Callers pass and get Shift_JIS whatever the file holds, so the same literal fits all three
    // cases; the conversion happens inside the store.
    EXPECT_EQ(store.ReadString(path, "Main", "Main", ""), "yyyy\"年\"");
    ASSERT_TRUE(store.WriteString(path, "Menu1", "Name", "時刻"));
    EXPECT_EQ(ReadBytes(path), c.after);
    EXPECT_EQ(store.ReadString(path, "Menu1", "Name", ""), "時刻");
    // What was read, written back, leaves the file as it was.
    ASSERT_TRUE(store.WriteString(path, "Main", "Main", "yyyy\"年\""));
    EXPECT_EQ(ReadBytes(path), c.after);
  }
}

// Pasted from a web page into Notepad: the wave dash (U+301C) that code page 932 spells as its
// own 〜 (0x81 0x60), so the pattern reads as the user meant it.
TEST_F(IniProfileStoreTest, AWaveDashOfUtf8ReadsAsTheCodePagesOwn) {
  WriteBytes(path_, "[Main]\r\nMain=yyyy\xE3\x80\x9Cmm\r\n");
  EXPECT_EQ(Read("Main", "Main"), "yyyy\x81\x60mm");
}

TEST_F(IniProfileStoreTest, TenMegabyteValueReadsAs1023Bytes) {
  std::string value(10 * 1024 * 1024, 'v');
  // The last byte that a read may return. Being the only w, it shows a value cut one byte too
  // early or shifted by one.
  value[1022] = 'w';
  WriteBytes(path_, "[Main]\nMain=" + value + "\n[Menu1]\nName=after\n");
  const std::string read = Read("Main", "Main");
  EXPECT_EQ(read, value.substr(0, 1023));
  EXPECT_EQ(Read("Menu1", "Name"), "after");

  ASSERT_TRUE(store_.WriteString(path_, "Menu1", "Name", "changed"));
  // Writing another key leaves the long value whole in the file, though a read still gives only
  // its beginning.
  EXPECT_EQ(Read("Main", "Main"), read);
  // 12 bytes for "[Main]\nMain=", the value, 1 for its line end, 8 for "[Menu1]\n" and 13 for
  // "Name=changed\n".
  EXPECT_EQ(std::filesystem::file_size(path_), 12 + value.size() + 1 + 8 + 13);
}

TEST(ExecutablePath, NamesThisTestProgram) {
  const std::string path = ExecutablePath();
  // The name of the test binary, so renaming the build target means changing this line too.
  EXPECT_EQ(std::filesystem::path(path).filename(), "settings_tests");
  EXPECT_TRUE(std::filesystem::path(path).is_absolute());
  EXPECT_EQ(SettingsPathFor(path), path + ".ini");
}

}  // namespace
}  // namespace koyomaru::testing
