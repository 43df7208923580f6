#pragma once

#include <cstdint>

namespace koyomaru {

// Windows' file attribute bits, as winnt.h numbers them, for code that has no Windows headers.
inline constexpr std::uint32_t kAttributeReadOnly = 0x1;
inline constexpr std::uint32_t kAttributeHidden = 0x2;
inline constexpr std::uint32_t kAttributeSystem = 0x4;
inline constexpr std::uint32_t kAttributeArchive = 0x20;
inline constexpr std::uint32_t kAttributeNormal = 0x80;
inline constexpr std::uint32_t kAttributeNotContentIndexed = 0x2000;
inline constexpr std::uint32_t kAttributeEncrypted = 0x4000;

// What the settings file's replacement takes over from the file it replaces: whether the user
// hid it, marked it a system file, kept it out of the search index or had it encrypted (EFS),
// and its backup mark. Nothing else: the rest of the word is the file system's own state
// (compressed, sparse, reparse point, offline) or a sync client's (OneDrive's pinned, unpinned and
// recall bits), and in the word CreateFileW takes, those bits are FILE_FLAG_* values instead
// (pinned is FIRST_PIPE_INSTANCE, unpinned OPEN_NO_RECALL, recall-on-open OPEN_REQUIRING_OPLOCK).
inline constexpr std::uint32_t kCarriedAttributes =
    kAttributeHidden | kAttributeSystem | kAttributeArchive | kAttributeNotContentIndexed |
    kAttributeEncrypted;

// The replacement's attributes: the old file's carried ones, or NORMAL for a new file or one
// that had none of them (NORMAL is valid only alone).
constexpr std::uint32_t ReplacementAttributes(std::uint32_t old) {
  const std::uint32_t carried = old & kCarriedAttributes;
  return carried != 0 ? carried : kAttributeNormal;
}

// The part of those that CreateFileW documents for a new file (ARCHIVE, ENCRYPTED, HIDDEN,
// NORMAL, SYSTEM among them, NOT_CONTENT_INDEXED not); the rest is set on the open file
// afterwards. ENCRYPTED can only come this way: the data written is encrypted from the first
// byte, where a plain temporary encrypted later would have left its text on the disk.
constexpr std::uint32_t CreationAttributes(std::uint32_t replacement) {
  const std::uint32_t documented = replacement & ~kAttributeNotContentIndexed;
  return documented != 0 ? documented : kAttributeNormal;
}

// What is set on the open file when the creation could not take it all: the attributes that
// FILE_BASIC_INFO sets, which encryption is not.
constexpr std::uint32_t LaterAttributes(std::uint32_t replacement) {
  return replacement & ~kAttributeEncrypted;
}

}  // namespace koyomaru
