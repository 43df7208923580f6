#include "formatting/pattern_formatter.h"

#include <optional>

#include "formatting/civil_days.h"
#include "formatting/stamp_buffer.h"

namespace koyomaru {

static_assert(StampBuffer::kCapacity == kMaxStampBytes);

// Runs the steps of one rendering. The moment is decoded when a step first needs it, and at
// most once.
class Execution {
 public:
  Execution(StampPattern& owner, StampBuffer& out, Moment moment, const FormatContext& context)
      : owner_(owner), out_(out), moment_(moment), context_(context), settings_(context.settings) {}

  // The pattern given to the formatter runs at the top; the compound patterns it brings in run
  // nested, where compound tokens bring in nothing.
  void Run(const CompiledPattern& pattern, bool nested) {
    const std::vector<PatternStep>& steps = pattern.Steps();
    for (std::size_t i = 0; i < steps.size();) {
      const PatternStep& step = steps[i];
      if (step.action == StepAction::kText) {
        out_.Append(pattern.RunOf(step));
        i = step.runEnd;
      } else {
        Act(pattern, step, nested);
        ++i;
      }
    }
  }

  // Inlined into the loop above: a stamp is a handful of steps, and a call for each would cost
  // as much as the step itself.
  [[gnu::always_inline]] void Act(const CompiledPattern& pattern, const PatternStep& step,
                                  bool nested) {
    switch (step.action) {
      case StepAction::kText:
        return out_.Append(pattern.TextOf(step));
      case StepAction::kVanished:
        return;
      case StepAction::kDateSeparator:
        return out_.Append(settings_.dateSeparator);
      case StepAction::kTimeSeparator:
        return out_.Append(settings_.timeSeparator);
      case StepAction::kYear:
        return Number(step.digits == 2 ? Date().year % 100 : Date().year, step.digits);
      case StepAction::kMonth:
        return Number(Date().month, step.digits);
      case StepAction::kShortMonthName:
        return out_.Append(settings_.shortMonthNames[Date().month - 1]);
      case StepAction::kLongMonthName:
        return out_.Append(settings_.longMonthNames[Date().month - 1]);
      case StepAction::kDay:
        return Number(Date().day, step.digits);
      case StepAction::kShortDayName:
        return out_.Append(settings_.shortDayNames[Weekday() - 1]);
      case StepAction::kLongDayName:
        return out_.Append(settings_.longDayNames[Weekday() - 1]);
      case StepAction::kHour:
        return Hour(step);
      case StepAction::kMinute:
        return Number(Time().minute, step.digits);
      case StepAction::kSecond:
        return Number(Time().second, step.digits);
      case StepAction::kShortDate:
      case StepAction::kLongDate:
      case StepAction::kShortTime:
      case StepAction::kLongTime:
        if (!nested) Run(owner_.Compound(step.action, context_), true);
        return;
      case StepAction::kDateAndTime:
        return DateAndTime(nested);
      case StepAction::kEraName:
        return EraName(step.digits);
      case StepAction::kEraYear:
        return EraYear(step.digits);
      case StepAction::kAmPmLetters:
        // The morning's letters, then the afternoon's, as the pattern writes them.
        return out_.Append(pattern.TextOf(step).substr(Afternoon() ? step.digits : 0, step.digits));
      case StepAction::kAmPmMarker:
        return out_.Append(Afternoon() ? settings_.timePmString : settings_.timeAmString);
    }
  }

 private:
  const CivilDate& Date() {
    if (!date_) date_ = owner_.DateOf(Split().dayNumber);
    return *date_;
  }

  int Weekday() { return WeekdayOf(Split().dayNumber); }

  const TimeOfDay& Time() {
    if (!time_) time_ = TimeOfDayOf(Split().millisecondOfDay);
    return *time_;
  }

  const SplitMoment& Split() {
    if (!split_) split_ = SplitOf(moment_);
    return *split_;
  }

  bool Afternoon() { return Time().hour >= 12; }

  // The number in decimal with at least `minDigits` digits, zeros filled in on the left. Days,
  // months, hours, minutes and seconds take the first two lines; the buffer does the rest.
  [[gnu::always_inline]] void Number(int value, std::size_t minDigits) {
    const auto number = static_cast<unsigned>(value);
    if (number < 10 && minDigits <= 1) return out_.Append(static_cast<char>('0' + number));
    if (number < 100 && minDigits <= 2) {
      return out_.Append(kDigitPairs[number][0], kDigitPairs[number][1]);
    }
    if (number < 10000 && minDigits == 4) {
      out_.Append(kDigitPairs[number / 100][0], kDigitPairs[number / 100][1]);
      return out_.Append(kDigitPairs[number % 100][0], kDigitPairs[number % 100][1]);
    }
    out_.AppendDecimal(number, minDigits);
  }

  void Hour(const PatternStep& step) {
    int hour = Time().hour;
    if (step.twelveHour && hour == 0) hour = 12;
    if (step.twelveHour && hour > 12) hour -= 12;
    Number(hour, step.digits);
  }

  [[gnu::noinline]] void DateAndTime(bool nested) {
    if (!nested) Run(owner_.Compound(StepAction::kShortDate, context_), true);
    const TimeOfDay& time = Time();
    if (time.hour != 0 || time.minute != 0 || time.second != 0) {
      out_.Append(' ');
      if (!nested) Run(owner_.Compound(StepAction::kLongTime, context_), true);
    }
  }

  [[gnu::noinline]] void EraName(int digits) {
    const std::optional<std::string> name = context_.calendar.Query(Date(), "gg");
    if (!name || name->empty()) return;
    const SystemLocale& system = context_.system;
    std::string_view text = *name;
    if (digits == 1 && system.primaryLanguage == kLangJapanese) {
      text = text.substr(0, CharacterWidth(text, 0, system));
    } else if (digits == 1 && system.primaryLanguage == kLangChinese &&
               system.subLanguage == kSubLangChineseTraditional) {
      // A four-character name keeps its last two characters.
      std::size_t starts[5] = {};
      std::size_t characters = 0;
      for (std::size_t at = 0; at < text.size() && characters < 5;
           at += CharacterWidth(text, at, system)) {
        starts[characters++] = at;
      }
      if (characters == 4) text = text.substr(starts[2]);
    }
    out_.Append(text);
  }

  [[gnu::noinline]] void EraYear(int digits) {
    const std::optional<std::string> year =
        context_.calendar.Query(Date(), digits <= 2 ? "yy" : "yyyy");
    if (!year) return;
    std::string_view text = *year;
    if (digits == 1 && !text.empty() && text.front() == '0') text.remove_prefix(1);
    out_.Append(text);
  }

  StampPattern& owner_;
  StampBuffer& out_;
  Moment moment_;
  const FormatContext& context_;
  const FormatSettings& settings_;
  std::optional<SplitMoment> split_;
  std::optional<CivilDate> date_;
  std::optional<TimeOfDay> time_;
};

const CivilDate& StampPattern::DateOf(std::int64_t dayNumber) {
  if (dayNumber != decodedDay_) {
    decodedDay_ = dayNumber;
    decodedDate_ = CivilDateOf(dayNumber);
  }
  return decodedDate_;
}

bool StampPattern::Set(std::string_view pattern, const SystemLocale& system) {
  return pattern_.Compile(pattern, system.leadBytes, PatternLevel::kStamp);
}

void StampPattern::RenderInto(std::string& stamp, Moment moment, const FormatContext& context) {
  StampBuffer out(context.system);
  Execution(*this, out, moment, context).Run(pattern_, false);
  const std::string_view bytes = out.View();
  // A stamp mostly keeps its length from one refresh to the next, so this resizes nothing.
  stamp.resize(bytes.size());
  CopyShort(stamp.data(), bytes.data(), bytes.size());
}

std::string StampPattern::Render(Moment moment, const FormatContext& context) {
  StampBuffer out(context.system);
  Execution(*this, out, moment, context).Run(pattern_, false);
  return std::string(out.View());
}

std::string StampPattern::RenderStep(std::size_t index, Moment moment,
                                     const FormatContext& context) {
  const PatternStep& step = pattern_.Steps()[index];
  if (step.action == StepAction::kText) return std::string(pattern_.TextOf(step));
  StampBuffer out(context.system);
  Execution(*this, out, moment, context).Act(pattern_, step, false);
  return std::string(out.View());
}

const CompiledPattern& StampPattern::Compound(StepAction action, const FormatContext& context) {
  const FormatSettings& settings = context.settings;
  const auto compile = [&](std::size_t index, const std::string& text) -> const CompiledPattern& {
    compounds_[index].Compile(text, context.system.leadBytes, PatternLevel::kCompound);
    return compounds_[index];
  };
  switch (action) {
    case StepAction::kShortDate:
      return compile(0, settings.shortDatePattern);
    case StepAction::kLongDate:
      return compile(1, settings.longDatePattern);
    case StepAction::kShortTime:
      return compile(2, settings.shortTimePattern);
    default:
      return compile(3, settings.longTimePattern);
  }
}

std::string RenderPattern(std::string_view pattern, Moment moment, const FormatContext& context) {
  StampPattern stamp;
  stamp.Set(pattern, context.system);
  return stamp.Render(moment, context);
}

}  // namespace koyomaru
