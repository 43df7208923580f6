// The digit styles held to ICU's numbering systems, written by other people from the same
// rules: `jpan` (kanji numerals), `jpanfin` (the financial 大字), `hanidec` (kanji digits, one
// for each decimal digit) and `fullwide`. Where ICU writes otherwise on purpose, the comment at
// the comparison says how, and only the cases that agree are compared.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/icu_text.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/pattern_formatter.h"
#include "formatting/styled_digits.h"
#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

constexpr unsigned kLargestPositional = 9999;

std::string Styled(unsigned number, std::size_t minDigits, DigitStyle style,
                   NumberReading reading) {
  SystemLocale system;
  system.leadBytes = Cp932LeadBytes();
  StampWriter::Room room;
  StampWriter out(room, system);
  return std::string(
      out.View(AppendStyledNumber(out, out.Start(), number, minDigits, style, reading)));
}

// ICU's formatter of plain numbers in a numbering system, with no grouping, as dates use them.
class IcuNumbers {
 public:
  IcuNumbers(const char* numberingSystem, int minDigits) {
    const std::string locale = std::string("ja_JP@numbers=") + numberingSystem;
    UErrorCode status = U_ZERO_ERROR;
    format_.reset(icu::NumberFormat::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) format_.reset();
    if (!format_) return;
    format_->setGroupingUsed(false);
    format_->setMinimumIntegerDigits(minDigits);
  }

  bool Ready() const { return format_ != nullptr; }

  icu::UnicodeString Format(unsigned number) const {
    icu::UnicodeString text;
    return format_->format(static_cast<int32_t>(number), text);
  }

 private:
  std::unique_ptr<icu::NumberFormat> format_;
};

std::string Ansi(const icu::UnicodeString& text) { return ToAnsiText(text).value_or("(none)"); }

TEST(IcuDigitStyles, KanjiAndFullWidthNumbersAreIcusJpanAndFullwide) {
  // Months, days, times and era years (up to 昭和64) are read positionally; the sweep goes on
  // to 9999, where positional reading stops, which takes in 百 and 千 without a one before them
  // (百五, 千九百八十九), as `jpan` writes them too.
  const IcuNumbers jpan("jpan", 1);
  const IcuNumbers fullwide("fullwide", 1);
  const IcuNumbers fullwidePadded("fullwide", 2);
  ASSERT_TRUE(jpan.Ready() && fullwide.Ready() && fullwidePadded.Ready());
  for (unsigned number = 0; number <= kLargestPositional; ++number) {
    SCOPED_TRACE(number);
    ASSERT_EQ(Styled(number, 1, DigitStyle::kKanji, NumberReading::kPositional),
              Ansi(jpan.Format(number)));
    // Positional kanji drop the padding: "dd" on the 5th is 五, not 〇五.
    ASSERT_EQ(Styled(number, 2, DigitStyle::kKanji, NumberReading::kPositional),
              Ansi(jpan.Format(number)));
    ASSERT_EQ(Styled(number, 1, DigitStyle::kFullWidth, NumberReading::kPositional),
              Ansi(fullwide.Format(number)));
    ASSERT_EQ(Styled(number, 2, DigitStyle::kFullWidth, NumberReading::kPositional),
              Ansi(fullwidePadded.Format(number)));
  }
}

TEST(IcuDigitStyles, TheWesternYearIsIcusHanidecNotItsJpan) {
  // ICU's `jpan` reads the Western year positionally (2026 二千二十六); documents write it digit
  // by digit (二〇二六), which is ICU's `hanidec`. 大字 has no digit-by-digit system in ICU:
  // the year in 大字 (弐〇弐六) is proven by the formatter's own tests.
  const IcuNumbers fourDigits("hanidec", 4);
  const IcuNumbers twoDigits("hanidec", 2);
  const IcuNumbers jpan("jpan", 1);
  ASSERT_TRUE(fourDigits.Ready() && twoDigits.Ready() && jpan.Ready());
  for (unsigned year = 1; year <= kLargestPositional; ++year) {
    SCOPED_TRACE(year);
    ASSERT_EQ(Styled(year, 4, DigitStyle::kKanji, NumberReading::kDigitByDigit),
              Ansi(fourDigits.Format(year)));
    ASSERT_EQ(Styled(year % 100, 2, DigitStyle::kKanji, NumberReading::kDigitByDigit),
              Ansi(twoDigits.Format(year % 100)));
  }
  EXPECT_EQ(Ansi(jpan.Format(2026)), "二千二十六");
  EXPECT_EQ(Styled(2026, 4, DigitStyle::kKanji, NumberReading::kDigitByDigit), "二〇二六");
}

TEST(IcuDigitStyles, DaijiIsIcusJpanfinBarItsThreeChoices) {
  // ICU's financial numerals go further than the family registers' 壱 弐 参 拾: 5 is 伍, zero
  // 零, and 百 and 千 take a one before them (壱百, 壱千). The registers write 五, 〇, 百 and
  // 千, so ICU's text is brought to them before the comparison; every other character agrees.
  const IcuNumbers jpanfin("jpanfin", 1);
  ASSERT_TRUE(jpanfin.Ready());
  for (unsigned number = 0; number <= kLargestPositional; ++number) {
    SCOPED_TRACE(number);
    icu::UnicodeString registers = jpanfin.Format(number);
    registers.findAndReplace(u"伍", u"五")
        .findAndReplace(u"零", u"〇")
        .findAndReplace(u"壱百", u"百")
        .findAndReplace(u"壱千", u"千");
    ASSERT_EQ(Styled(number, 1, DigitStyle::kDaiji, NumberReading::kPositional), Ansi(registers));
  }
}

// The Japanese locale and era calendar loaded from ICU, as koyomaru-stamp and the benchmark load
// them, beside ICU's own formatter in its Japanese calendar.
class IcuEraStamps : public ::testing::Test {
 protected:
  IcuEraStamps() { LoadLocale(source_, settings_, system_); }

  std::string Ours(Moment moment, const StampStyle& style) {
    return RenderPattern("ggge\"年\"m\"月\"d\"日\"", moment,
                         FormatContext{settings_, system_, calendar_}, style);
  }

  // `numbers` the locale's numbering system; `yearNumbers` that of the year field alone, or
  // none for the calendar's own, which CLDR gives the year before 年: `jpanyear`, 元 for the
  // first year and ASCII digits for every other, whatever `numbers` says.
  static std::optional<std::string> Icus(const CivilDate& date, const char* numbers,
                                         const char16_t* yearNumbers) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("ja_JP@calendar=japanese;numbers=") + numbers;
    const icu::Locale icuLocale(locale.c_str());
    icu::SimpleDateFormat format =
        yearNumbers == nullptr
            ? icu::SimpleDateFormat(u"GGGGy年M月d日", icuLocale, status)
            : icu::SimpleDateFormat(u"GGGGy年M月d日", yearNumbers, icuLocale, status);
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
    gregorian.clear();
    gregorian.set(date.year, date.month - 1, date.day, 9, 0, 0);
    const UDate when = gregorian.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString stamp;
    return ToAnsiText(format.format(when, stamp));
  }

  IcuLocaleSource source_{"ja_JP"};
  FormatSettings settings_;
  SystemLocale system_;
  LocaleCalendarService calendar_{source_};
};

struct EraDay {
  CivilDate date;
  bool firstYear;  // of its era

  Moment Morning() const { return At(date.year, date.month, date.day, 9); }
  friend std::ostream& operator<<(std::ostream& out, const EraDay& day) {
    return out << day.date.year << "-" << day.date.month << "-" << day.date.day;
  }
};

// The last days of 昭和 and 平成 and the first of 平成 and 令和, a second year, a later day.
constexpr EraDay kEraDays[] = {
    {{1989, 1, 7}, false}, {{1989, 1, 8}, true},  {{2019, 4, 30}, false},
    {{2019, 5, 1}, true},  {{2020, 1, 1}, false}, {{2026, 12, 31}, false},
};

TEST_F(IcuEraStamps, EachDigitStyleIsIcusNumberingSystemAcrossEraChanges) {
  struct Style {
    DigitStyle digits;
    const char* numbers;
    const char16_t* yearNumbers;
  };
  const Style styles[] = {
      {DigitStyle::kKanji, "jpan", u"y=jpan"},
      {DigitStyle::kFullWidth, "fullwide", u"y=fullwide"},
  };
  for (const Style& style : styles) {
    for (const EraDay& day : kEraDays) {
      SCOPED_TRACE(style.numbers);
      SCOPED_TRACE(day);
      EXPECT_EQ(std::optional(Ours(day.Morning(), {.digits = style.digits})),
                Icus(day.date, style.numbers, style.yearNumbers));
    }
  }
  EXPECT_EQ(Ours(kEraDays[0].Morning(), {.digits = DigitStyle::kKanji}), "昭和六十四年一月七日");
}

TEST_F(IcuEraStamps, DaijiIsIcusJpanfinWhereNoFiveIsWritten) {
  // 2019-05-01 is 令和壱年伍月壱日 in ICU, 令和壱年五月壱日 here (see the numbers above).
  for (const EraDay& day : kEraDays) {
    if (day.date.month == 5) continue;
    SCOPED_TRACE(day);
    EXPECT_EQ(std::optional(Ours(day.Morning(), {.digits = DigitStyle::kDaiji})),
              Icus(day.date, "jpanfin", u"y=jpanfin"));
  }
}

TEST_F(IcuEraStamps, GannenIsWhereIcusJapaneseCalendarWritesGan) {
  // ICU writes 元 through the calendar's own year numbering only, which keeps every other year
  // in ASCII digits: with ASCII digits the option gives ICU's stamp on every day, and with kanji
  // digits on the first days of an era; elsewhere ICU writes 昭和64年一月七日 where kanji digits
  // give 昭和六十四年一月七日.
  const StampStyle kanjiGannen{.digits = DigitStyle::kKanji, .gannen = true};
  for (const EraDay& day : kEraDays) {
    SCOPED_TRACE(day);
    EXPECT_EQ(std::optional(Ours(day.Morning(), {.gannen = true})),
              Icus(day.date, "latn", nullptr));
    if (day.firstYear) {
      EXPECT_EQ(std::optional(Ours(day.Morning(), kanjiGannen)), Icus(day.date, "jpan", nullptr));
    }
  }
  EXPECT_EQ(Ours(kEraDays[1].Morning(), kanjiGannen), "平成元年一月八日");
}

}  // namespace
}  // namespace koyomaru::testing
