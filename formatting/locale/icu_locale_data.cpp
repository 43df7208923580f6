/*
 * Fills a map from locale query to ready answer text, so that later queries need no ICU call.
 * LoadIcuLocaleData takes the names from ICU's date symbols and the pictures, separators and clock
 * numbers from its patterns, and both helpers write through Answers, which converts text to code
 * page 932. What ICU fails to give is not entered, and a missing entry makes the query fail, which
 * lets the locale load use its default.
 */
#include "formatting/locale/icu_locale_data.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include "base/system_locale.h"
#include "formatting/locale/icu_eras.h"
#include "formatting/locale/icu_pattern.h"
#include "formatting/locale/icu_text.h"

namespace koyomaru {
namespace {

class Answers {
 public:
  explicit Answers(std::map<LocaleInfoType, std::string>& answers) : answers_(answers) {}

  void Text(LocaleInfoType type, const icu::UnicodeString& text) {
    if (std::optional<std::string> ansi = ToAnsiText(text)) answers_[type] = std::move(*ansi);
  }
  // Stored as decimal text, since LocaleQueries::Number reads a number back from a text answer.
  void Number(LocaleInfoType type, int value) { answers_[type] = std::to_string(value); }

 private:
  std::map<LocaleInfoType, std::string>& answers_;
};

icu::UnicodeString PatternOf(const icu::DateFormat* format) {
  icu::UnicodeString pattern;
  // The cast of a null format is null too, so a failed ICU creation ends as an empty pattern,
  // which LoadPictures skips.
  if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format)) {
    simple->toPattern(pattern);
  }
  return pattern;
}

void LoadNames(const icu::Locale& locale, Answers& answers) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return;
  using Symbols = icu::DateFormatSymbols;
  int32_t count = 0;
  const icu::UnicodeString* months = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
  // The cap of 12 keeps the codes apart: a thirteenth month would land on 0x38 + 12 = 0x44, the
  // code of the first abbreviated name.
  for (int32_t i = 0; i < count && i < 12; ++i) answers.Text(kLocaleSMonthName1 + i, months[i]);
  months = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
  for (int32_t i = 0; i < count && i < 12; ++i) {
    answers.Text(kLocaleSAbbrevMonthName1 + i, months[i]);
  }
  // ICU numbers its weekdays 1 = Sunday to 7 = Saturday; the locale queries begin on Monday.
  const icu::UnicodeString* days = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
  const icu::UnicodeString* shortDays =
      symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
  // ICU's weekday array has 8 entries because index 0 is unused; with another count the day names
  // are left unanswered.
  for (int j = 0; j < 7 && count == 8; ++j) {
    // Monday, j = 0, gives 1 % 7 + 1 = 2, and Sunday, j = 6, gives 7 % 7 + 1 = 1.
    const int icuDay = (j + 1) % 7 + 1;
    answers.Text(kLocaleSDayName1 + j, days[icuDay]);
    answers.Text(kLocaleSAbbrevDayName1 + j, shortDays[icuDay]);
  }
  const icu::UnicodeString* markers = symbols.getAmPmStrings(count);
  if (count == 2) {
    answers.Text(kLocaleS1159, markers[0]);
    answers.Text(kLocaleS2359, markers[1]);
  }
}

void LoadPictures(const icu::Locale& locale, Answers& answers) {
  const std::unique_ptr<icu::DateFormat> shortDate(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  const std::unique_ptr<icu::DateFormat> fullDate(
      icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
  const std::unique_ptr<icu::DateFormat> shortTime(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
  const icu::UnicodeString shortPattern = PatternOf(shortDate.get());
  if (!shortPattern.isEmpty()) {
    answers.Text(kLocaleSShortDate, DatePictureOf(shortPattern));
    answers.Text(kLocaleSDate, SeparatorOf(shortPattern));
  }
  const icu::UnicodeString fullPattern = PatternOf(fullDate.get());
  if (!fullPattern.isEmpty()) answers.Text(kLocaleSLongDate, DatePictureOf(fullPattern));
  const icu::UnicodeString timePattern = PatternOf(shortTime.get());
  if (!timePattern.isEmpty()) {
    const ClockFacts clock = ClockFactsOf(timePattern);
    answers.Text(kLocaleSTime, clock.separator);
    // A pattern such as "h:mm a" gives clock 0, leading zero 0 and marker place 0.
    answers.Number(kLocaleITime, clock.twentyFourHour ? 1 : 0);
    answers.Number(kLocaleITLZero, clock.leadingZero ? 1 : 0);
    answers.Number(kLocaleITimeMarkPosn, clock.markerFirst ? 1 : 0);
  }
}

}  // namespace

bool IcuHasLocaleData(std::string_view localeName) {
  const icu::Locale locale(std::string(localeName).c_str());
  if (locale.isBogus()) return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return false;
  // For a language it lacks, ICU can succeed with the data of another locale, so success alone
  // proves nothing; the language of the locale that supplied the data must match.
  const icu::Locale found = symbols.getLocale(ULOC_VALID_LOCALE, status);
  return U_SUCCESS(status) && std::string_view(found.getLanguage()) == locale.getLanguage();
}

IcuLocaleData LoadIcuLocaleData(std::string_view localeName) {
  const icu::Locale locale(std::string(localeName).c_str());
  IcuLocaleData data;
  data.id = locale.getLCID();
  Answers answers(data.answers);
  LoadNames(locale, answers);
  LoadPictures(locale, answers);
  answers.Number(kLocaleICalendarType, 1);
  // Needs data.id, set above; its low ten bits carry the language, so 0x0411 gives 0x11.
  if (PrimaryLanguageOf(data.id) == kLangJapanese) data.eras = LoadJapaneseEras();
  return data;
}

}  // namespace koyomaru
