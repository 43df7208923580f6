#include "formatting/pattern_formatter.h"

#include <optional>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "calendar/day_bounds.h"
#include "calendar/fiscal_year.h"
#include "formatting/stamp_writer.h"
#include "formatting/styled_digits.h"

namespace koyomaru {

static_assert(StampWriter::kCapacity == kMaxStampBytes);

namespace {

// The era name of a single "g": the first character in Japanese, the last two of a
// four-character name in Traditional Chinese, the whole name elsewhere.
std::string_view ShortEraName(std::string_view name, const SystemLocale& system) {
  if (name.empty()) return name;
  if (system.primaryLanguage == kLangJapanese) {
    return name.substr(0, CharacterWidth(name, 0, system));
  }
  if (system.primaryLanguage != kLangChinese || system.subLanguage != kSubLangChineseTraditional) {
    return name;
  }
  std::size_t starts[5] = {};
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size() && characters < 5;
       at += CharacterWidth(name, at, system)) {
    starts[characters++] = at;
  }
  return characters == 4 ? name.substr(starts[2]) : name;
}

EraAnswers::Picture EraYearPicture(std::uint8_t digits) {
  return digits <= 2 ? EraAnswers::kTwoDigitYear : EraAnswers::kFullYear;
}

// A single "e" drops the leading zero of the two-digit year.
std::string_view EraYearText(std::string_view year, std::uint8_t digits) {
  if (digits == 1 && !year.empty() && year.front() == '0') year.remove_prefix(1);
  return year;
}

}  // namespace

// Runs the steps of one rendering. What they read of the moment is worked out once, before the
// first of them runs. A styled rendering (kStyled) writes its numbers and years through the
// style; the plain one, nearly every stamp, is compiled without a test for it.
template <bool kStyled>
class Execution {
 public:
  // Inlined, as are Run, Loop, Act, Number and SmallNumber: each left to the compiler took
  // 10 to 30 more instructions a stamp under callgrind.
  [[gnu::always_inline]] Execution(StampPattern& owner, StampWriter& out, Moment moment,
                                   const FormatContext& context, std::uint8_t fieldsRead)
      : owner_(owner),
        out_(out),
        context_(context),
        style_(owner.style_),
        smallNumerals_(kStyled ? SmallNumeralsOf(style_.digits) : nullptr) {
    if (fieldsRead == 0) return;
    millisecondOfDay_ = owner.MillisecondOfDay(MillisecondsOf(moment));
    if (fieldsRead & kDateFields) day_ = owner.day_.fields;
    if (fieldsRead & kEraAnswers) owner.eras_.Follow(context.calendar, owner.day_.number);
  }

  // The pattern given to the formatter runs at the top; the compound patterns it brings in run
  // nested, where compound tokens bring in nothing.
  [[gnu::always_inline]] StampCursor Run(const CompiledPattern& pattern, StampCursor cursor) {
    return Loop<false>(pattern, cursor);
  }

  // One step of `pattern` alone.
  StampCursor RunStep(const CompiledPattern& pattern, const PatternStep& step, StampCursor cursor) {
    Act<false>(pattern.Text().data(), step, cursor);
    return cursor;
  }

 private:
  // The cursor lives in a local of the loop, and what the steps read is copied into locals too:
  // nothing the loop keeps has its address taken, so nothing is read again after each byte
  // written.
  template <bool kNested>
  [[gnu::always_inline]] StampCursor Loop(const CompiledPattern& pattern, StampCursor cursor) {
    const char* const text = pattern.Text().data();
    const PatternStep* const steps = pattern.Steps().data();
    const PatternStep* const end = steps + pattern.Steps().size();
    for (const PatternStep* step = steps; step < end; step = steps + step->next) {
      Act<kNested>(text, *step, cursor);
      if (step->tailSize != 0)
        out_.Append(cursor, std::string_view(text + step->tailBegin, step->tailSize));
    }
    return cursor;
  }

  template <bool kNested>
  [[gnu::always_inline]] void Act(const char* text, const PatternStep& op, StampCursor& cursor) {
    const FormatSettings& settings = context_.settings;
    const CivilDate& date = day_.date;
    switch (op.action) {
      case StepAction::kText:
      case StepAction::kVanished:
        return;
      case StepAction::kDateSeparator:
        return out_.Append(cursor, settings.dateSeparator);
      case StepAction::kTimeSeparator:
        return out_.Append(cursor, settings.timeSeparator);
      case StepAction::kYear:
        if constexpr (kStyled) {
          return static_cast<void>(cursor = StyledYear(op.digits, kNested, cursor));
        }
        return Number(cursor, op.digits == 2 ? date.year % 100 : date.year, op.digits);
      case StepAction::kMonth:
        return SmallNumber(cursor, date.month, op.digits);
      case StepAction::kShortMonthName:
        return Name(cursor, settings.shortMonthNames[date.month - 1]);
      case StepAction::kLongMonthName:
        return Name(cursor, settings.longMonthNames[date.month - 1]);
      case StepAction::kDay:
        return SmallNumber(cursor, date.day, op.digits);
      case StepAction::kShortDayName:
        return Name(cursor, settings.shortDayNames[day_.weekday.FromSunday()]);
      case StepAction::kLongDayName:
        return Name(cursor, settings.longDayNames[day_.weekday.FromSunday()]);
      case StepAction::kHour:
        return SmallNumber(cursor, Hour(op), op.digits);
      case StepAction::kMinute:
        return SmallNumber(cursor, MinuteOf(millisecondOfDay_), op.digits);
      case StepAction::kSecond:
        return SmallNumber(cursor, SecondOf(millisecondOfDay_), op.digits);
      case StepAction::kShortDate:
      case StepAction::kLongDate:
      case StepAction::kShortTime:
      case StepAction::kLongTime:
        if (!kNested) cursor = Compound(op.action, cursor);
        return;
      case StepAction::kDateAndTime:
        cursor = DateAndTime(kNested, cursor);
        return;
      case StepAction::kEraName:
        // A name has no digits: only a fiscal year changes it.
        if constexpr (kStyled) {
          if (style_.fiscalYear && !kNested) {
            return static_cast<void>(cursor = StyledEraName(op.digits, kNested, cursor));
          }
        }
        // Kept answers go in at once; the first stamp of a day asks.
        if (const std::string* name = owner_.eras_.Kept(EraAnswers::kEraName)) {
          return out_.Append(cursor, op.digits == 1 ? ShortEraName(*name, context_.system) : *name);
        }
        cursor = EraName(op.digits, cursor);
        return;
      case StepAction::kEraYear:
        if constexpr (kStyled) {
          const std::string* year = owner_.eras_.Kept(EraYearPicture(op.digits));
          if (year == nullptr || style_.gannen || (style_.fiscalYear && !kNested)) {
            return static_cast<void>(cursor = StyledEraYear(op.digits, kNested, cursor));
          }
          return EraYearInStyle(cursor, EraYearText(*year, op.digits));
        }
        if (const std::string* year = owner_.eras_.Kept(EraYearPicture(op.digits))) {
          return out_.Append(cursor, EraYearText(*year, op.digits));
        }
        cursor = EraYear(op.digits, cursor);
        return;
      case StepAction::kAmPmLetters:
        // The morning's letters, then the afternoon's, as the pattern writes them.
        return out_.Append(cursor, std::string_view(text + op.textBegin, op.textSize)
                                       .substr(Afternoon() ? op.digits : 0, op.digits));
      case StepAction::kAmPmMarker:
        return Name(cursor, Afternoon() ? settings.timePmString : settings.timeAmString);
    }
  }

  std::uint32_t SecondsOfDay() const { return millisecondOfDay_ / 1000; }

  bool Afternoon() const { return HourOf(millisecondOfDay_) >= 12; }

  int Hour(const PatternStep& op) const {
    int hour = HourOf(millisecondOfDay_);
    if (op.twelveHour && hour == 0) hour = 12;
    if (op.twelveHour && hour > 12) hour -= 12;
    return hour;
  }

  // The number in decimal with at least `minDigits` digits, zeros filled in on the left. Days,
  // months, hours, minutes and seconds take the first two lines, years the third; the writer
  // does the rest.
  [[gnu::always_inline]] void Number(StampCursor& cursor, int value, std::size_t minDigits) {
    const auto number = static_cast<unsigned>(value);
    if (number < 10 && minDigits <= 1) return out_.Append(cursor, static_cast<char>('0' + number));
    if (number < 100 && minDigits <= 2) return out_.Append(cursor, kDigitPairs[number]);
    if (number < 10000 && minDigits == 4) {
      out_.Append(cursor, kDigitPairs[number / 100]);
      return out_.Append(cursor, kDigitPairs[number % 100]);
    }
    cursor = out_.AppendDecimal(cursor, number, minDigits);
  }

  // Months, days, hours, minutes and seconds: below 100 whatever the moment, one or two digits.
  [[gnu::always_inline]] void SmallNumber(StampCursor& cursor, int value, std::uint8_t minDigits) {
    if constexpr (kStyled) {
      if (smallNumerals_ != nullptr) {
        return out_.AppendDoubleBytes(cursor, (*smallNumerals_)[minDigits == 2][value].Text());
      }
    }
    if (minDigits == 1 && value < 10) return out_.Append(cursor, static_cast<char>('0' + value));
    out_.Append(cursor, kDigitPairs[value]);
  }

  // The names of the format settings: a number in them (3月) is written as the style writes it.
  [[gnu::always_inline]] void Name(StampCursor& cursor, std::string_view name) {
    if constexpr (kStyled) {
      cursor = AppendStyledText(out_, cursor, name, style_.digits, context_.system);
    } else {
      out_.Append(cursor, name);
    }
  }

  // The Western year is read digit by digit, as 二〇二六; with fiscal years it is the year the
  // fiscal year starts in, but for the locale's own patterns (`nested`), which stay the day's.
  [[gnu::noinline]] StampCursor StyledYear(std::uint8_t digits, bool nested, StampCursor cursor) {
    int year = day_.date.year;
    if (style_.fiscalYear && !nested) year = FiscalYearOf(day_.date, style_.fiscalYearStart);
    const auto number = static_cast<unsigned>(digits == 2 ? year % 100 : year);
    return AppendStyledNumber(out_, cursor, number, digits, style_.digits,
                              NumberReading::kDigitByDigit);
  }

  // The era answers a styled rendering writes, and the year within the era when the answers'
  // own year is not the one to write.
  struct EraChoice {
    EraAnswers* answers;
    CivilDate date;
    std::optional<int> year;  // the number of the year to write; nothing for the answers' own
  };

  // The year within the era as a number: the full form where it is one, else the two digits.
  std::optional<int> EraYearNumber(EraAnswers& answers, const CivilDate& date) {
    if (const auto full = answers.Answer(EraAnswers::kFullYear, date)) {
      if (const auto number = AsciiNumber(*full)) return static_cast<int>(*number);
    }
    if (const auto two = answers.Answer(EraAnswers::kTwoDigitYear, date)) {
      if (const auto number = AsciiNumber(*two)) return static_cast<int>(*number);
    }
    return std::nullopt;
  }

  // The day's era, and with fiscal years the fiscal year's number in it: the year Y the fiscal
  // year starts in, counted in the era in force on the day, unless that era began after Y (the
  // months before an era's first new year): then in the era in force on the fiscal year's
  // first day.
  EraChoice ChooseEra(bool nested) {
    EraChoice day{&owner_.eras_, day_.date, std::nullopt};
    if (!style_.fiscalYear || nested) return day;
    const int fiscal = FiscalYearOf(day_.date, style_.fiscalYearStart);
    const std::optional<int> dayYear = EraYearNumber(owner_.eras_, day_.date);
    if (!dayYear) return day;
    const int eraFirstYear = day_.date.year - *dayYear + 1;
    if (fiscal >= eraFirstYear) return EraChoice{day.answers, day.date, fiscal - eraFirstYear + 1};
    if (fiscal < kFirstYear) return day;
    const CivilDate first = FiscalYearFirstDay(fiscal, style_.fiscalYearStart);
    owner_.fiscalEras_.Follow(context_.calendar, DayNumberOf(first));
    return EraChoice{&owner_.fiscalEras_, first, EraYearNumber(owner_.fiscalEras_, first)};
  }

  [[gnu::noinline]] StampCursor StyledEraName(std::uint8_t digits, bool nested,
                                              StampCursor cursor) {
    const EraChoice era = ChooseEra(nested);
    if (const auto name = era.answers->Answer(EraAnswers::kEraName, era.date)) {
      out_.Append(cursor, digits == 1 ? ShortEraName(*name, context_.system) : *name);
    }
    return cursor;
  }

  // 元 for the first year with the gannen option; otherwise the answer the plain rendering
  // writes, or with fiscal years the fiscal year's number in the same form ("eee" unpadded).
  [[gnu::noinline]] StampCursor StyledEraYear(std::uint8_t digits, bool nested,
                                              StampCursor cursor) {
    const EraChoice era = ChooseEra(nested);
    std::optional<int> year = era.year;
    if (!year && style_.gannen) year = EraYearNumber(*era.answers, era.date);
    if (style_.gannen && year == 1) {
      out_.AppendDoubleBytes(cursor, kFirstEraYear);
      return cursor;
    }
    if (era.year) {
      return AppendStyledNumber(out_, cursor, static_cast<unsigned>(*era.year), digits == 2 ? 2 : 1,
                                style_.digits, NumberReading::kPositional);
    }
    const std::optional<std::string_view> answer =
        era.answers->Answer(EraYearPicture(digits), era.date);
    if (answer) EraYearInStyle(cursor, EraYearText(*answer, digits));
    return cursor;
  }

  // The calendar's year within the era, its digits in the style: mostly one or two, looked up.
  [[gnu::always_inline]] void EraYearInStyle(StampCursor& cursor, std::string_view year) {
    if (smallNumerals_ != nullptr && !year.empty() && year.size() <= 2 &&
        IsAsciiDigit(year.front()) && IsAsciiDigit(year.back())) {
      const unsigned number =
          year.size() == 1 ? year[0] - '0' : (year[0] - '0') * 10 + year[1] - '0';
      return out_.AppendDoubleBytes(cursor, (*smallNumerals_)[year.size() == 2][number].Text());
    }
    cursor = AppendStyledText(out_, cursor, year, style_.digits, context_.system);
  }

  // Kept out of the loop, as are DateAndTime, EraName and EraYear: inlined they cost every
  // stamp 3 instructions more under callgrind, for steps that mostly do not run.
  [[gnu::noinline]] StampCursor Compound(StepAction action, StampCursor cursor) {
    return Loop<true>(owner_.Compound(action, context_), cursor);
  }

  [[gnu::noinline]] StampCursor DateAndTime(bool nested, StampCursor cursor) {
    if (!nested) cursor = Compound(StepAction::kShortDate, cursor);
    // Midnight to the second has no time.
    if (SecondsOfDay() != 0) {
      out_.Append(cursor, ' ');
      if (!nested) cursor = Compound(StepAction::kLongTime, cursor);
    }
    return cursor;
  }

  std::optional<std::string_view> EraAnswer(EraAnswers::Picture picture) {
    return owner_.eras_.Answer(picture, day_.date);
  }

  // Out of the loop, with the cursor passed by value: a cursor whose address a call takes
  // would live in memory for the whole loop.
  [[gnu::noinline]] StampCursor EraName(std::uint8_t digits, StampCursor cursor) {
    const std::optional<std::string_view> name = EraAnswer(EraAnswers::kEraName);
    if (name) out_.Append(cursor, digits == 1 ? ShortEraName(*name, context_.system) : *name);
    return cursor;
  }

  [[gnu::noinline]] StampCursor EraYear(std::uint8_t digits, StampCursor cursor) {
    const std::optional<std::string_view> year = EraAnswer(EraYearPicture(digits));
    if (!year) return cursor;
    out_.Append(cursor, EraYearText(*year, digits));
    return cursor;
  }

  StampPattern& owner_;
  StampWriter& out_;
  const FormatContext& context_;
  const StampStyle& style_;
  const SmallNumerals* smallNumerals_;  // nothing for ASCII digits
  StampPattern::DayFields day_;
  std::uint32_t millisecondOfDay_ = 0;
};

namespace {

// Kept out of RenderInto: inlined beside the plain rendering, it cost every plain stamp 26 to 47
// instructions more under callgrind.
[[gnu::noinline]] StampCursor RenderStyled(StampPattern& owner, StampWriter& out, StampCursor start,
                                           Moment moment, const FormatContext& context,
                                           const CompiledPattern& pattern) {
  Execution<true> run(owner, out, moment, context, pattern.FieldsRead());
  return run.Run(pattern, start);
}

}  // namespace

std::uint32_t StampPattern::ChangeDay(std::int64_t milliseconds) {
  const SplitMoment split = SplitOfMilliseconds(milliseconds);
  day_.number = split.dayNumber;
  day_.firstMillisecond = milliseconds - split.millisecondOfDay;
  day_.fields = DayFields{CivilDateOf(split.dayNumber), WeekdayOf(split.dayNumber)};
  return static_cast<std::uint32_t>(split.millisecondOfDay);
}

bool StampPattern::Set(std::string_view pattern, const SystemLocale& system) {
  return pattern_.Compile(pattern, system.leadBytes, PatternLevel::kStamp);
}

const CompiledPattern& StampPattern::Prepared(const FormatSettings& settings) {
  pattern_.UseSeparators(settings.dateSeparator, settings.timeSeparator);
  return pattern_;
}

void StampPattern::RenderInto(std::string& stamp, Moment moment, const FormatContext& context) {
  const CompiledPattern& pattern = Prepared(context.settings);
  StampWriter out(stamp, context.system);
  // Taken before anything can reach the writer: read back afterwards, as a pair of words written
  // one by one, the start would wait for the writes to land.
  const StampCursor start = out.Start();
  // When the run fails, the stamp before is partly written over: none is better than a mix of two.
  ScopeGuard clear([&stamp] { stamp.clear(); });
  if (style_.IsPlain()) {
    Execution<false> run(*this, out, moment, context, pattern.FieldsRead());
    out.Finish(run.Run(pattern, start));
  } else {
    out.Finish(RenderStyled(*this, out, start, moment, context, pattern));
  }
  clear.Dismiss();
}

std::string StampPattern::Render(Moment moment, const FormatContext& context) {
  const CompiledPattern& pattern = Prepared(context.settings);
  StampWriter::Room room;
  StampWriter out(room, context.system);
  const StampCursor start = out.Start();
  if (style_.IsPlain()) {
    Execution<false> run(*this, out, moment, context, pattern.FieldsRead());
    return std::string(out.View(run.Run(pattern, start)));
  }
  Execution<true> run(*this, out, moment, context, pattern.FieldsRead());
  return std::string(out.View(run.Run(pattern, start)));
}

std::string StampPattern::RenderStep(std::size_t index, Moment moment,
                                     const FormatContext& context) {
  const PatternStep& step = pattern_.Steps()[index];
  if (step.action == StepAction::kText) return std::string(pattern_.TextOf(step));
  StampWriter::Room room;
  StampWriter out(room, context.system);
  if (style_.IsPlain()) {
    Execution<false> run(*this, out, moment, context, kAllFields);
    return std::string(out.View(run.RunStep(pattern_, step, out.Start())));
  }
  Execution<true> run(*this, out, moment, context, kAllFields);
  return std::string(out.View(run.RunStep(pattern_, step, out.Start())));
}

const CompiledPattern& StampPattern::Compound(StepAction action, const FormatContext& context) {
  const FormatSettings& settings = context.settings;
  const auto compile = [&](std::size_t index, const std::string& text) -> const CompiledPattern& {
    CompiledPattern& pattern = compounds_[index];
    pattern.Compile(text, context.system.leadBytes, PatternLevel::kCompound);
    pattern.UseSeparators(settings.dateSeparator, settings.timeSeparator);
    return pattern;
  };
  switch (action) {
    case StepAction::kShortDate:
      return compile(0, settings.shortDatePattern);
    case StepAction::kLongDate:
      return compile(1, settings.longDatePattern);
    case StepAction::kShortTime:
      return compile(2, settings.shortTimePattern);
    case StepAction::kLongTime:
    // Execution asks for the four compound patterns alone; listed so that a new step has to
    // say whether it brings a pattern in.
    case StepAction::kText:
    case StepAction::kVanished:
    case StepAction::kDateSeparator:
    case StepAction::kTimeSeparator:
    case StepAction::kYear:
    case StepAction::kMonth:
    case StepAction::kShortMonthName:
    case StepAction::kLongMonthName:
    case StepAction::kDay:
    case StepAction::kShortDayName:
    case StepAction::kLongDayName:
    case StepAction::kHour:
    case StepAction::kMinute:
    case StepAction::kSecond:
    case StepAction::kDateAndTime:
    case StepAction::kEraName:
    case StepAction::kEraYear:
    case StepAction::kAmPmLetters:
    case StepAction::kAmPmMarker:
      break;
  }
  return compile(3, settings.longTimePattern);
}

std::string RenderPattern(std::string_view pattern, Moment moment, const FormatContext& context,
                          const StampStyle& style) {
  StampPattern stamp;
  stamp.Set(pattern, context.system);
  stamp.SetStyle(style);
  return stamp.Render(moment, context);
}

}  // namespace koyomaru
