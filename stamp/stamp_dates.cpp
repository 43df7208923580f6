/*
 * Turns the text of a date argument into a day, and a measured distance into the line --between
 * prints. Reading works on code page 932 bytes, while errors leave in UTF-8.
 */
#include "stamp/stamp_dates.h"

#include "base/cp932_text.h"
#include "reader/date_reader.h"
#include "stamp/stamp_arguments.h"

namespace koyomaru::stamp {

ArgumentDate ReadArgumentDate(std::string_view option, std::string_view text,
                              const CivilDate& today) {
  // A character code page 932 lacks becomes "?", which no date holds.
  const std::string cp932 = Cp932FromUtf8(text).bytes;
  const DateReading reading = ReadDate(cp932, today);
  if (!reading.date) {
    // The reason is worked out from the same bytes that were read, then converted so that the
    // whole detail is UTF-8.
    throw UsageError(Problem::kBadDate, std::string(option) + " \"" + std::string(text) + "\": " +
                                            Utf8FromCp932(DateProblemText(reading, cp932)));
  }
  return ArgumentDate{*reading.date, DateFindingTexts(reading)};
}

std::string BetweenLine(const DayDistance& distance) {
  return std::to_string(distance.days) + "\t" + std::to_string(distance.businessDays) + "\n";
}

}  // namespace koyomaru::stamp
