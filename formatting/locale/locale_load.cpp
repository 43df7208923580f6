/*
 * Fills the format settings and the system-locale values from a LocaleSource, putting a built-in
 * default where a name or pattern query fails. LoadLocale runs LoadSystemLocale first, because the
 * date pictures read in LoadPatterns are translated with the lead bytes it collects. RefreshLocale
 * repeats only the pattern step, with the system values of the earlier load. Each step asks the
 * source for the thread's locale anew, so that locale must be set before the step runs.
 */
#include "formatting/locale/locale_load.h"

#include <optional>
#include <string>

#include "formatting/locale/date_picture.h"
#include "formatting/locale/locale_queries.h"

namespace koyomaru {

void LoadSystemLocale(LocaleSource& source, SystemLocale& system) {
  system = SystemLocale();
  const LocaleId locale = source.ThreadLocale();
  // With a zero low word there is no language to read, and the values set by the reset above stay.
  if ((locale & 0xFFFF) != 0) {
    system.primaryLanguage = PrimaryLanguageOf(locale);
    system.subLanguage = SubLanguageOf(locale);
  }
  system.doubleByte = source.DoubleByteEnabled();
  if (!system.doubleByte) return;
  LeadByteField field{};
  if (!source.AnsiLeadBytes(field)) return;
  for (std::size_t pair = 0; pair < field.size(); pair += 2) {
    const unsigned first = field[pair];
    const unsigned last = field[pair + 1];
    if (first == 0 && last == 0) break;
    // The counter is wider than a byte, so even a range ending at 0xFF would finish.
    for (unsigned byte = first; byte <= last; ++byte) system.leadBytes.set(byte);
  }
}

namespace {

// An empty name is as good as none: the built-in name stands in.
void LoadName(const LocaleQueries& queries, LocaleInfoType type, std::string& name,
              const std::string& fallback) {
  std::optional<std::string> answer = queries.Text(type);
  name = (answer && !answer->empty()) ? std::move(*answer) : fallback;
}

void LoadNames(LocaleSource& source, FormatSettings& settings) {
  const LocaleQueries queries(source, source.ThreadLocale());
  for (int i = 0; i < 12; ++i) {
    LoadName(queries, kLocaleSAbbrevMonthName1 + i, settings.shortMonthNames[i],
             DefaultShortMonthNames()[i]);
    LoadName(queries, kLocaleSMonthName1 + i, settings.longMonthNames[i],
             DefaultLongMonthNames()[i]);
  }
  // The locale counts its days from Monday, the settings from Sunday.
  for (int i = 0; i < 7; ++i) {
    // Sunday, i = 0, takes j = 6, and Monday, i = 1, takes j = 7 % 7 = 0.
    const int j = (i + 6) % 7;
    LoadName(queries, kLocaleSAbbrevDayName1 + j, settings.shortDayNames[i],
             DefaultShortDayNames()[i]);
    LoadName(queries, kLocaleSDayName1 + j, settings.longDayNames[i], DefaultLongDayNames()[i]);
  }
}

std::string TranslatedPicture(LocaleSource& source, const std::optional<std::string>& picture,
                              const char* fallback, const SystemLocale& system) {
  const LocaleId locale = source.ThreadLocale();
  const int calendarType = LocaleQueries(source, locale).Number(kLocaleICalendarType, 1);
  // Only a failed query brings in the fallback, while an empty picture is kept; the fallback goes
  // through the same translation.
  return TranslateDatePicture(picture ? *picture : fallback, calendarType,
                              PrimaryLanguageOf(locale), system);
}

void LoadPatterns(LocaleSource& source, FormatSettings& settings, const SystemLocale& system) {
  const LocaleQueries queries(source, source.ThreadLocale());
  settings.dateSeparator = queries.Char(kLocaleSDate).value_or('/');
  settings.shortDatePattern =
      TranslatedPicture(source, queries.Text(kLocaleSShortDate), "m/d/yy", system);
  settings.longDatePattern =
      TranslatedPicture(source, queries.Text(kLocaleSLongDate), "mmmm d, yyyy", system);
  settings.timeSeparator = queries.Char(kLocaleSTime).value_or(':');
  settings.timeAmString = queries.Text(kLocaleS1159).value_or("am");
  settings.timePmString = queries.Text(kLocaleS2359).value_or("pm");

  const std::string hour = queries.Number(kLocaleITLZero, 0) == 0 ? "h" : "hh";
  std::string prefix;
  std::string suffix;
  // When the queries fail, their default 0 means a 12-hour clock with the marker behind: "h:mm
  // AMPM" and "h:mm:ss AMPM". A 24-hour clock leaves prefix and suffix empty.
  if (queries.Number(kLocaleITime, 0) == 0) {
    if (queries.Number(kLocaleITimeMarkPosn, 0) == 0) {
      suffix = " AMPM";
    } else {
      prefix = "AMPM ";
    }
  }
  settings.shortTimePattern = prefix + hour + ":mm" + suffix;
  settings.longTimePattern = prefix + hour + ":mm:ss" + suffix;
}

}  // namespace

void LoadLocale(LocaleSource& source, FormatSettings& settings, SystemLocale& system) {
  LoadSystemLocale(source, system);
  LoadNames(source, settings);
  LoadPatterns(source, settings, system);
}

void RefreshLocale(LocaleSource& source, FormatSettings& settings, const SystemLocale& system) {
  // LoadPatterns reads the thread's locale, so the switch must come first.
  source.SetThreadLocale(kLocaleUserDefault);
  LoadPatterns(source, settings, system);
}

}  // namespace koyomaru
