#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/moment.h"

namespace koyomaru {

// A locale identifier as the system gives it: bits 0-9 primary language, 10-15 sub-language.
using LocaleId = std::uint32_t;
// The constant that names one piece of locale information (an LCTYPE).
using LocaleInfoType = std::uint32_t;

constexpr LocaleId kLocaleUserDefault = 0x0400;

constexpr LocaleInfoType kLocaleSDayName1 = 0x2A;  // Monday; +6 is Sunday
constexpr LocaleInfoType kLocaleSAbbrevDayName1 = 0x31;
constexpr LocaleInfoType kLocaleSMonthName1 = 0x38;  // January
constexpr LocaleInfoType kLocaleSAbbrevMonthName1 = 0x44;
constexpr LocaleInfoType kLocaleSDate = 0x1D;
constexpr LocaleInfoType kLocaleSTime = 0x1E;
constexpr LocaleInfoType kLocaleSShortDate = 0x1F;
constexpr LocaleInfoType kLocaleSLongDate = 0x20;
constexpr LocaleInfoType kLocaleITime = 0x23;
constexpr LocaleInfoType kLocaleITLZero = 0x25;
constexpr LocaleInfoType kLocaleS1159 = 0x28;
constexpr LocaleInfoType kLocaleS2359 = 0x29;
constexpr LocaleInfoType kLocaleITimeMarkPosn = 0x1005;
constexpr LocaleInfoType kLocaleICalendarType = 0x1009;

// Calendar types of the era calendars (CAL_JAPAN, CAL_TAIWAN, CAL_KOREA).
constexpr int kCalendarJapan = 3;
constexpr int kCalendarTaiwan = 4;
constexpr int kCalendarKorea = 5;

// Rooms of the two kinds of locale query, terminating NUL included.
constexpr int kTextQueryRoom = 256;
constexpr int kCharQueryRoom = 2;
constexpr int kCalendarQueryRoom = 256;

// The lead-byte field of a code page: up to six (first, last) pairs, ended early by a
// pair of two 0 bytes.
using LeadByteField = std::array<unsigned char, 12>;

inline int PrimaryLanguageOf(LocaleId locale) { return static_cast<int>(locale & 0x3FF); }
inline int SubLanguageOf(LocaleId locale) { return static_cast<int>((locale >> 10) & 0x3F); }

// The questions that the locale load and the era calendar put to the system. On Windows each
// one is a single Win32 call; elsewhere a source answers them from tables of its own. Answers
// are text in code page 932, the program's own.
class LocaleSource {
 public:
  virtual ~LocaleSource() = default;

  // The locale of the calling thread; 0 when there is none.
  virtual LocaleId ThreadLocale() = 0;

  // Writes the answer with its terminating NUL into the buffer and returns the number of bytes
  // written, NUL included. An answer that does not fit, or none at all, is a failure: 0.
  virtual int LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) = 0;

  // Whether the system supports double-byte characters.
  virtual bool DoubleByteEnabled() = 0;

  // The lead-byte field of code page 932; false when the code page cannot be asked.
  virtual bool AnsiLeadBytes(LeadByteField& field) = 0;

  // Renders a date picture ("gg", "yy", "yyyy") in the locale's alternative calendar into the
  // buffer as NUL-terminated text. Not 0 on success, 0 on failure.
  virtual int AltCalendarDate(LocaleId locale, const CivilDate& date, std::string_view picture,
                              std::span<char> buffer) = 0;

  // Makes the given locale the calling thread's locale; failures go unnoticed.
  virtual void SetThreadLocale(LocaleId locale) = 0;
};

// How a source without the system's own buffers answers a query: copies the answer and its NUL
// when both fit, and returns the count written; 0 when they do not fit.
int CopyAnswer(std::string_view answer, std::span<char> buffer);

}  // namespace koyomaru
