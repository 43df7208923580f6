/*
 * Runs CopyTextToClipboard against an in-memory FakeClipboard and checks what other programs would
 * read afterwards and how the clipboard is left. A test first sets the fake's keyboard, holder or
 * failure point, then makes the copy, then reads formats, bytes and counters back. Together the
 * tests fix an order of work: open the clipboard, waiting if it is held, allocate all three
 * blocks, and only then empty it and put the formats. So a failure before emptying keeps the old
 * content, while one after it leaves nothing.
 */
#include "platform/clipboard_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/app/fake_clipboard.h"

namespace koyomaru {
namespace {

using testing::FakeClipboard;
using Formats = std::vector<unsigned>;

std::string LocaleBytes(std::uint32_t locale) {
  return std::string(reinterpret_cast<const char*>(&locale), sizeof locale);
}

std::string Utf16Bytes(const std::u16string& text) {
  // The terminator is part of the block, so even an empty text is expected to take two bytes.
  const std::u16string withNul = text + u'\0';
  return std::string(reinterpret_cast<const char*>(withNul.data()), withNul.size() * 2);
}

struct Stamp {
  const char* bytes;  // code page 932
  std::u16string text;
};
// The first literal is split after \x61 because a hex escape would swallow the digits 08 that
// follow. Tests below take kStamps[0] for its double-byte characters, so it has to stay first.
const Stamp kStamps[] = {
    {"\x97\xDF\x98\x61"
     "08/12/15(\x89\xCE)",
     u"令和08/12/15(火)"},
    {"2026/12/15 & %", u"2026/12/15 & %"},
    {"\x90\xBC\x97\xEF \xBA\xD6\xD0 \x8C\xDF\x8C\xE3", u"西暦 ｺﾖﾐ 午後"},
    {"", u""},
};

TEST(CopyTextToClipboard, UnicodeProgramsReadTheStampWhateverTheKeyboardLayout) {
  for (const std::uint32_t keyboard : {0x0411u, 0x0409u}) {
    for (const Stamp& stamp : kStamps) {
      SCOPED_TRACE(::testing::Message()
                   << "keyboard " << std::hex << keyboard << ", " << stamp.bytes);
      FakeClipboard clipboard;
      clipboard.keyboardLocale = keyboard;
      CopyTextToClipboard(clipboard, stamp.bytes);
      // The order shows that the locale was put explicitly: had the fake added it on closing, it
      // would come after the text and follow the keyboard.
      EXPECT_EQ(clipboard.Formats(),
                (Formats{kClipboardUnicodeText, kClipboardLocale, kClipboardText}));
      // CF_TEXT is byte for byte what it always was.
      EXPECT_EQ(clipboard.Data(kClipboardText), std::string(stamp.bytes) + '\0');
      EXPECT_EQ(clipboard.Data(kClipboardUnicodeText), Utf16Bytes(stamp.text));
      EXPECT_EQ(clipboard.Data(kClipboardLocale), LocaleBytes(0x0411));
      EXPECT_EQ(clipboard.ReadUnicodeText(), stamp.text);
      EXPECT_FALSE(clipboard.IsOpen());
      EXPECT_EQ(clipboard.LeakedBlocks(), 0);
    }
  }
}

TEST(CopyTextToClipboard, TheTextNamesItsLocaleSinceCfTextAloneReadsAsMojibake) {
  const Stamp& stamp = kStamps[0];
  // What CF_TEXT alone gives a Unicode program when the user has switched to a US layout.
  FakeClipboard textOnly;
  // Set before the copy, because the fake stores the keyboard's locale with the text at that
  // moment.
  textOnly.keyboardLocale = 0x0409;
  textOnly.OtherProgramCopies(stamp.bytes);
  // Each byte is read alone in code page 1252: 0x97 becomes the dash, 0xDF the ß, 0x98 the small
  // tilde and 0x61 a plain "a".
  const std::u16string mojibake = u"\u2014\u00DF\u02DCa08/12/15(\u2030\u00CE)";  // —ß˜a…(‰Î)
  EXPECT_EQ(textOnly.ReadUnicodeText(), mojibake);

  // A program that reads CF_TEXT through CF_LOCALE gets it right too.
  FakeClipboard clipboard;
  clipboard.keyboardLocale = 0x0409;
  CopyTextToClipboard(clipboard, stamp.bytes);
  EXPECT_EQ(clipboard.Data(kClipboardLocale), LocaleBytes(0x0411));
  EXPECT_EQ(clipboard.ReadUnicodeText(), stamp.text);
}

TEST(CopyTextToClipboard, BytesThatAreNoCharacterReachUnicodeProgramsAsReplacements) {
  // A stamp holds what the settings file held, which may be no code page 932 text at all.
  FakeClipboard clipboard;
  // 0x85 takes 0x40 along as its trail byte, so the pair gives one replacement and no "@"; 0x94
  // ends the text without a trail byte and gives another. Five bytes become four characters.
  CopyTextToClipboard(clipboard, "a\x85\x40z\x94");
  EXPECT_EQ(clipboard.Data(kClipboardText), std::string("a\x85\x40z\x94") + '\0');
  EXPECT_EQ(clipboard.Data(kClipboardUnicodeText), Utf16Bytes(u"a\uFFFDz\uFFFD"));
}

TEST(CopyTextToClipboard, AClipboardHeldForAMomentIsWaitedForAndOneHeldLongerIsLeftAsItWas) {
  struct Case {
    const char* what;
    std::optional<unsigned> releasedAfterMs;
    bool copied;
    unsigned waited;
  };
  // The fake lets go once the total waited reaches releasedAfterMs. Waiting has to stop at exactly
  // 900 ms, so 900 still succeeds and 901 is never reached.
  const Case cases[] = {
      {"a viewer reads the last change", 100, true, 100},
      {"released at the last try", 900, true, 900},
      {"released just too late", 901, false, 900},
      {"held throughout", std::nullopt, false, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClipboard clipboard;
    clipboard.OtherProgramCopies("kept");
    clipboard.OtherProgramHolds(true);
    clipboard.releasedAfterMs = c.releasedAfterMs;
    // Starts as the wrong answer, so a call that throws before assigning fails the next check too.
    bool copied = !c.copied;
    EXPECT_NO_THROW(copied = CopyTextToClipboard(clipboard, "new"));
    EXPECT_EQ(copied, c.copied);
    EXPECT_EQ(clipboard.waited, c.waited);
    EXPECT_EQ(clipboard.strayCloses, 0) << "closed the other program's clipboard";
    clipboard.OtherProgramHolds(false);
    EXPECT_EQ(clipboard.Data(kClipboardText), std::string(c.copied ? "new" : "kept") + '\0');
    if (!c.copied) {
      // The other program's blocks bypass Allocate, so zero means that nothing was allocated for a
      // clipboard that never opened.
      EXPECT_EQ(clipboard.Allocations(), 0);
      EXPECT_EQ(clipboard.Formats(), (Formats{kClipboardText, kClipboardLocale}));
    }
  }
}

TEST(CopyTextToClipboard, AFreeClipboardIsNotWaitedFor) {
  FakeClipboard clipboard;
  EXPECT_TRUE(CopyTextToClipboard(clipboard, "now"));
  EXPECT_EQ(clipboard.waits, 0);
}

TEST(CopyTextToClipboard, RunningOutOfMemoryLeavesTheClipboardAsItWasAndClosed) {
  // One round for each of the three blocks. "kept" survives only if the last allocation also comes
  // before the clipboard is emptied.
  for (int failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    FakeClipboard clipboard;
    clipboard.OtherProgramCopies("kept");
    clipboard.outOfMemoryAt = failing;
    EXPECT_THROW(CopyTextToClipboard(clipboard, kStamps[0].bytes), EOutOfMemory);
    EXPECT_FALSE(clipboard.IsOpen());
    EXPECT_EQ(clipboard.Data(kClipboardText), std::string("kept") + '\0');
    EXPECT_EQ(clipboard.LeakedBlocks(), 0);
  }
}

// EmptyClipboard has already dropped the other program's text when a later SetClipboardData
// fails: the clipboard then holds nothing rather than some of the formats.
TEST(CopyTextToClipboard, AFailedFormatLeavesTheClipboardEmptyNotHalfSet) {
  // With the third put failing, the Unicode text and the locale are already there, so they have to
  // be removed again before closing.
  for (int failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    FakeClipboard clipboard;
    clipboard.OtherProgramCopies("old");
    clipboard.putFailsAt = failing;
    EXPECT_FALSE(CopyTextToClipboard(clipboard, kStamps[0].bytes));
    EXPECT_TRUE(clipboard.Formats().empty());
    EXPECT_EQ(clipboard.ReadUnicodeText(), u"");
    EXPECT_FALSE(clipboard.IsOpen());
    EXPECT_EQ(clipboard.LeakedBlocks(), 0);
  }
}

TEST(CopyTextToClipboard, BlocksTheClipboardRefusesAreFreed) {
  // Opened for no window, the clipboard has no owner after emptying and takes no data.
  FakeClipboard clipboard;
  clipboard.programWindow = 0;
  EXPECT_FALSE(CopyTextToClipboard(clipboard, kStamps[0].bytes));
  // All three blocks exist although none is accepted, so each one has to be freed by the caller's
  // side.
  EXPECT_EQ(clipboard.Allocations(), 3);
  EXPECT_TRUE(clipboard.Formats().empty());
  EXPECT_FALSE(clipboard.IsOpen());
  EXPECT_EQ(clipboard.LeakedBlocks(), 0);
}

}  // namespace
}  // namespace koyomaru
