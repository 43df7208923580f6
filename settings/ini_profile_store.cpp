#include "settings/ini_profile_store.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/cp932_text.h"
#include "settings/file_bytes.h"
#include "settings/file_replace.h"
#include "settings/ini_encoding.h"
#include "settings/ini_reader.h"
#include "settings/ini_writer.h"

namespace koyomaru {
namespace {

// File systems stamp a change with a clock coarser than the change itself (a tick of the
// kernel, two seconds on FAT), so two changes of the same size that come within one tick of
// each other can carry the same stamp. A copy read while its file was that young is not kept.
constexpr std::int64_t kStampResolution = 2'000'000'000;

// Text of the program (ANSI) as the file's text holds it.
std::string InFileText(IniEncoding encoding, std::string_view ansi) {
  return encoding == IniEncoding::kAnsi ? std::string(ansi) : Utf8FromCp932(ansi);
}

// The characters the program can hold: those that come back from the ANSI code page as they
// went in.
}  // namespace

const IniProfileStore::LoadedFile& IniProfileStore::Load(const std::filesystem::path& path) {
  if (keptSettled_ && path.native() == keptPath_.native() && StampOfFile(path) == keptStamp_)
    return kept_;

  // The old copy goes first, so that a large file is never held twice (an assignment of an
  // empty string would keep the old string's room).
  std::string().swap(kept_.text.text);
  const std::int64_t readAt = FileClockNow();
  FileBytes file = ReadFileBytes(path);
  keptPath_ = path;
  keptStamp_ = file.stamp;
  keptSettled_ =
      file.state == FileBytes::State::kRead && file.stamp.modified < readAt - kStampResolution;
  kept_.state = file.state;
  kept_.text = DecodeIniFile(std::move(file.bytes), HasCp932Form);
  return kept_;
}

std::string IniProfileStore::ReadString(const std::filesystem::path& path, std::string_view section,
                                        std::string_view key, std::string_view fallback) {
  // A file that cannot be read holds no keys: every read yields its default.
  const IniText& file = Load(path).text;
  if (file.encoding == IniEncoding::kAnsi)
    return ReadProfileValue(file.text, section, key, fallback);
  const auto value = FindProfileValue(file.text, InFileText(file.encoding, section),
                                      InFileText(file.encoding, key));
  return value ? ProfileValueAsRead(Cp932FromUtf8(*value).bytes) : ProfileValueAsRead(fallback);
}

void IniProfileStore::ReadStringInto(const std::filesystem::path& path, std::string_view section,
                                     std::string_view key, std::string_view fallback,
                                     std::string& value) {
  const IniText& file = Load(path).text;
  // A Unicode file's values are converted, which makes new strings anyway.
  if (file.encoding != IniEncoding::kAnsi) {
    value = ReadString(path, section, key, fallback);
    return;
  }
  value.assign(ReadProfileValueView(file.text, section, key, fallback));
}

ProfileWrite IniProfileStore::WriteStrings(const std::filesystem::path& path,
                                           std::span<const ProfileChange> changes) {
  // Writing what could not be read would drop every other key of the file.
  const LoadedFile& file = Load(path);
  if (file.state == FileBytes::State::kUnreadable) return ProfileWrite::kRefused;
  const IniEncoding encoding = file.text.encoding;
  // Each change applies to the text the one before it left, as if each key had been written
  // alone, and the file is replaced once.
  std::string text = file.text.text;
  for (const ProfileChange& change : changes) {
    const std::string section = InFileText(encoding, change.section);
    const std::string key = InFileText(encoding, change.key);
    text = change.value ? WithProfileValue(text, section, key, InFileText(encoding, *change.value))
                        : WithoutProfileKey(text, section, key);
  }
  // Removing a key the file does not hold, or storing the value it has, leaves the file alone:
  // its time stays, and a missing file is not made empty.
  if (text == file.text.text) return ProfileWrite::kWritten;
  const std::string bytes = EncodeIniFile(encoding, text);
  // The copy kept is of the file before this write, whatever the write's outcome.
  keptSettled_ = false;
  switch (ReplaceFileBytes(path, bytes, steps_)) {
    case ReplaceResult::kReplaced:
      return ProfileWrite::kWritten;
    case ReplaceResult::kHeld:
      return ProfileWrite::kHeld;
    case ReplaceResult::kDenied:
      return ProfileWrite::kDenied;
    case ReplaceResult::kLinked:
      return ProfileWrite::kLinked;
    case ReplaceResult::kFailed:
      break;
  }
  return ProfileWrite::kRefused;
}

}  // namespace koyomaru
