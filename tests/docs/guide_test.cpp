// The user guide's examples, rendered with the program's own formatter: the guide can never
// promise a stamp that the program does not make.
#include <cstdint>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "base/cp932_text.h"
#include "calendar/fiscal_year.h"
#include "days/holiday_calendar.h"
#include "days/own_closed_days.h"
#include "days/stamp_day.h"
#include "dialogs/about.h"
#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/pattern_formatter.h"
#include "formatting/stamp_style.h"
#include "settings/calendar_settings.h"

namespace koyomaru::testing {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string GuideText() { return FileBytes(KOYOMARU_GUIDE); }

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const auto byte = [&](std::size_t at) {
      return at < bytes.size() ? std::uint32_t{static_cast<unsigned char>(bytes[at])} : 0u;
    };
    const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

// The five escapes the guide uses; anything else after "&" is a mistake in the guide.
std::optional<std::string> Unescaped(const std::string& html) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string text;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] != '&') {
      text += html[i++];
      continue;
    }
    bool known = false;
    for (const auto& [entity, byte] : kEntities) {
      if (html.compare(i, std::string_view(entity).size(), entity) == 0) {
        text += byte;
        i += std::string_view(entity).size();
        known = true;
        break;
      }
    }
    if (!known) return std::nullopt;
  }
  return text;
}

struct Example {
  std::string pattern;  // UTF-8, as the guide shows it
  std::string stamp;
  std::string at;
  std::string offset;  // the day expression of another day; empty for the day of `at`
  std::string closed;  // own closed days, as [Holidays] Closed= says them
  // The item's options: data-digits (as Digits=), data-gannen="1", data-fiscal-year="1" and
  // data-fiscal-start (as [Calendar] FiscalYearStart=).
  StampStyle style;
  std::string html;    // the whole example, for failure messages
};

// The value of attribute `name` among an element's attributes; empty when it has none.
std::string AttributeOf(const std::string& attributes, const std::string& name) {
  std::smatch value;
  return std::regex_search(attributes, value, std::regex(" " + name + "=\"([^\"]*)\""))
             ? value[1].str()
             : "";
}

// Every <span class="ex"> and <tr class="ex">: one <code class="p"> with the pattern, one
// <samp> with the stamp, the moment in data-at or else in the body's data-at; for another day,
// its expression in data-offset and the company's closed days in data-closed.
std::vector<Example> Examples(const std::string& guide, std::string& problems) {
  std::smatch body;
  const std::string defaultAt =
      std::regex_search(guide, body, std::regex(R"re(<body data-at="([^"]+)">)re")) ? body[1].str()
                                                                                    : "";
  if (defaultAt.empty()) problems += "no data-at on <body>\n";

  const std::regex open(R"re(<(span|tr) class="ex"((?: data-[a-z-]+="[^"]*")*)>)re");
  const std::regex pattern(R"re(<code class="p">([^<]*)</code>)re");
  const std::regex stamp(R"re(<samp>([^<]*)</samp>)re");
  std::vector<Example> examples;
  for (auto it = std::sregex_iterator(guide.begin(), guide.end(), open);
       it != std::sregex_iterator(); ++it) {
    const std::size_t begin = it->position() + it->length();
    const std::size_t end = guide.find("</" + (*it)[1].str() + ">", begin);
    const std::string inner = guide.substr(begin, end - begin);
    const auto patterns = std::distance(std::sregex_iterator(inner.begin(), inner.end(), pattern),
                                        std::sregex_iterator());
    const auto stamps = std::distance(std::sregex_iterator(inner.begin(), inner.end(), stamp),
                                      std::sregex_iterator());
    std::smatch p, s;
    std::regex_search(inner, p, pattern);
    std::regex_search(inner, s, stamp);
    const auto patternText = patterns == 1 ? Unescaped(p[1]) : std::nullopt;
    const auto stampText = stamps == 1 ? Unescaped(s[1]) : std::nullopt;
    if (end == std::string::npos || !patternText || !stampText) {
      problems += "not one pattern and one stamp: " + it->str() + inner + "\n";
      continue;
    }
    const std::string attributes = (*it)[2];
    const std::string at = AttributeOf(attributes, "data-at");
    const std::optional<DigitStyle> digits =
        DigitStyleNamed(AttributeOf(attributes, "data-digits"));
    const std::optional<int> fiscalStart =
        FiscalYearStartNamed(AttributeOf(attributes, "data-fiscal-start"));
    if (!digits || !fiscalStart) problems += "a bad data-digits or data-fiscal-start: " + inner;
    const StampStyle style{digits.value_or(DigitStyle::kAscii),
                           AttributeOf(attributes, "data-gannen") == "1",
                           AttributeOf(attributes, "data-fiscal-year") == "1",
                           fiscalStart.value_or(kDefaultFiscalYearStart)};
    examples.push_back(Example{*patternText, *stampText, at.empty() ? defaultAt : at,
                               AttributeOf(attributes, "data-offset"),
                               AttributeOf(attributes, "data-closed"), style, inner});
  }
  return examples;
}

std::optional<Moment> MomentOf(const std::string& at) {
  int year, month, day, hour, minute, second;
  char tail;
  if (std::sscanf(at.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                  &second, &tail) != 6) {
    return std::nullopt;
  }
  return EncodeMoment(
      ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, 0}});
}

// The Japanese locale with its era calendar, loaded from ICU as the stamp command loads it.
struct Japanese {
  Japanese() { LoadLocale(source, settings, system); }

  // The stamp of a UTF-8 pattern, as UTF-8, for the day a UTF-8 day expression chooses with
  // the law's holidays and `closed`, in `style`, as the menu renders an item; the error when
  // there is none.
  std::string Render(const std::string& pattern, Moment moment, const std::string& offset = {},
                     const std::string& closed = {}, const StampStyle& style = {}) {
    const Cp932Text cp932 = Cp932FromUtf8(pattern);
    if (!cp932.Complete()) return "(not Shift_JIS)";
    ParsedOwnClosedDays own = ParseOwnClosedDays(Cp932FromUtf8(closed).bytes);
    if (!own.error.empty()) return Utf8FromCp932(own.error);
    const HolidayCalendar days(HolidayFile(), std::move(own.days));
    StampDay day;
    day.Set(Cp932FromUtf8(offset).bytes);
    std::string error;
    const std::optional<Moment> shifted = day.Shift(moment, days, style.fiscalYearStart, error);
    if (!shifted) return Utf8FromCp932(error);
    return Utf8FromCp932(
        RenderPattern(cp932.bytes, *shifted, FormatContext{settings, system, calendar}, style));
  }

  IcuLocaleSource source{"ja_JP"};
  FormatSettings settings;
  SystemLocale system;
  LocaleCalendarService calendar{source};
};

TEST(Guide, EveryExampleIsWhatTheProgramRenders) {
  const std::string guide = GuideText();
  ASSERT_FALSE(guide.empty()) << KOYOMARU_GUIDE;
  std::string problems;
  const std::vector<Example> examples = Examples(guide, problems);
  EXPECT_EQ(problems, "");
  ASSERT_FALSE(examples.empty());

  Japanese japanese;
  for (const Example& example : examples) {
    SCOPED_TRACE(example.html);
    const std::optional<Moment> moment = MomentOf(example.at);
    ASSERT_TRUE(moment) << "data-at \"" << example.at << "\" is not YYYY-MM-DDTHH:MM:SS";
    EXPECT_EQ(japanese.Render(example.pattern, *moment, example.offset, example.closed,
                              example.style),
              example.stamp)
        << "pattern " << example.pattern << " at " << example.at << " offset " << example.offset;
  }
}

TEST(Guide, IsOneSelfContainedFileWhoseLinksAllLand) {
  const std::string guide = GuideText();
  EXPECT_NE(guide.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_LT(icu::UnicodeString::fromUTF8(guide).indexOf(char16_t{0xFFFD}), 0)
      << "the guide is not valid UTF-8";
  for (const char* external : {"<link", "url(", "@import", "http:", "https:"}) {
    EXPECT_EQ(guide.find(external), std::string::npos) << external;
  }
  for (std::size_t at = guide.find("src="); at != std::string::npos;
       at = guide.find("src=", at + 1)) {
    EXPECT_EQ(guide.compare(at, 27, "src=\"data:image/png;base64,"), 0)
        << "a picture not embedded: " << guide.substr(at, 40);
  }
  const std::regex anchor(R"re(href="([^"]*)\")re");
  for (auto it = std::sregex_iterator(guide.begin(), guide.end(), anchor);
       it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    ASSERT_TRUE(target.starts_with("#")) << target << " leaves the guide";
    EXPECT_NE(guide.find("id=\"" + target.substr(1) + "\""), std::string::npos)
        << target << " has no section";
  }
}

// Each picture is the screenshot of its name, as tools/screenshots.sh embeds it.
TEST(Guide, EmbedsTheCurrentScreenshots) {
  const std::string guide = GuideText();
  const std::string nameStart = "<img data-shot=\"", dataStart = "src=\"data:image/png;base64,";
  int pictures = 0;
  // The comment at the top shows the form with a placeholder name; the pictures are in the body.
  for (std::size_t at = guide.find("<img", guide.find("<body")); at != std::string::npos;
       at = guide.find("<img", at + 1)) {
    ++pictures;
    ASSERT_EQ(guide.compare(at, nameStart.size(), nameStart), 0) << guide.substr(at, 40);
    const std::size_t nameAt = at + nameStart.size();
    const std::string name = guide.substr(nameAt, guide.find('"', nameAt) - nameAt);
    const std::size_t dataAt = guide.find(dataStart, nameAt);
    ASSERT_NE(dataAt, std::string::npos) << name;
    const std::size_t from = dataAt + dataStart.size();
    const std::string png = FileBytes(KOYOMARU_SCREENSHOTS "/" + name + ".png");
    ASSERT_FALSE(png.empty()) << "no docs/screenshots/" << name << ".png";
    EXPECT_TRUE(guide.compare(from, guide.find('"', from) - from, Base64(png)) == 0)
        << name << " is not docs/screenshots/" << name << ".png: run tools/screenshots.sh";
  }
  EXPECT_GT(pictures, 0);
}

// The About box opens this section when no report address is set at build time.
TEST(Guide, HasTheSectionTheAboutBoxOpens) {
  EXPECT_NE(GuideText().find("id=\"" + std::string(kReportSection.fragment) + "\""),
            std::string::npos);
}

}  // namespace
}  // namespace koyomaru::testing
