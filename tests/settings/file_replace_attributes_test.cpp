#include "settings/file_replace_attributes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace koyomaru {
namespace {

TEST(ReplacementAttributes, CarryOnlyWhatTheUserSetAndCreateWithWhatCreateFileDocuments) {
  // OneDrive's bits, as a file in a synced folder has them.
  constexpr std::uint32_t kPinned = 0x00080000;
  constexpr std::uint32_t kUnpinned = 0x00100000;
  constexpr std::uint32_t kRecallOnOpen = 0x00040000;
  constexpr std::uint32_t kRecallOnDataAccess = 0x00400000;
  constexpr std::uint32_t kCompressed = 0x800;
  struct Case {
    const char* name;
    std::uint32_t old;
    std::uint32_t replacement;
    std::uint32_t creation;
  };
  const Case cases[] = {
      {"a new file", 0, kAttributeNormal, kAttributeNormal},
      {"a plain file", kAttributeNormal, kAttributeNormal, kAttributeNormal},
      {"hidden, system and to back up", kAttributeHidden | kAttributeSystem | kAttributeArchive,
       kAttributeHidden | kAttributeSystem | kAttributeArchive,
       kAttributeHidden | kAttributeSystem | kAttributeArchive},
      // Not among CreateFileW's attributes: set on the open file instead.
      {"kept out of the index", kAttributeArchive | kAttributeNotContentIndexed,
       kAttributeArchive | kAttributeNotContentIndexed, kAttributeArchive},
      {"only kept out of the index", kAttributeNotContentIndexed, kAttributeNotContentIndexed,
       kAttributeNormal},
      // Encrypted from its creation on; the index bit follows on the open file.
      {"encrypted", kAttributeArchive | kAttributeEncrypted,
       kAttributeArchive | kAttributeEncrypted, kAttributeArchive | kAttributeEncrypted},
      {"encrypted and kept out of the index", kAttributeEncrypted | kAttributeNotContentIndexed,
       kAttributeEncrypted | kAttributeNotContentIndexed, kAttributeEncrypted},
      // These would be FILE_FLAG_FIRST_PIPE_INSTANCE, OPEN_NO_RECALL and
      // OPEN_REQUIRING_OPLOCK in CreateFileW's word.
      {"pinned by OneDrive", kAttributeArchive | kPinned | kRecallOnDataAccess, kAttributeArchive,
       kAttributeArchive},
      {"online-only in OneDrive", kAttributeHidden | kUnpinned | kRecallOnOpen, kAttributeHidden,
       kAttributeHidden},
      // A read-only file is refused before; the bit would make the new file read-only.
      {"read-only and compressed", kAttributeReadOnly | kCompressed, kAttributeNormal,
       kAttributeNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplacementAttributes(c.old), c.replacement);
    EXPECT_EQ(CreationAttributes(ReplacementAttributes(c.old)), c.creation);
    EXPECT_EQ(LaterAttributes(c.replacement) & kAttributeEncrypted, 0u);
  }
}

}  // namespace
}  // namespace koyomaru
