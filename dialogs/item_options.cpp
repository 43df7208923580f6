#include "dialogs/item_options.h"

#include <optional>

#include "base/ascii.h"
#include "dialogs/day_choice.h"
#include "hotkey/key_combination.h"

namespace koyomaru {

namespace {

// Between the options in the list's brackets.
constexpr std::string_view kOptionSeparator = "・";

}  // namespace

int DigitChoiceOf(std::string_view digits) {
  const std::optional<DigitStyle> style = DigitStyleNamed(digits);
  for (std::size_t i = 0; i < kDigitChoices.size(); ++i) {
    if (style == kDigitChoices[i].style) return static_cast<int>(i);
  }
  return 0;
}

std::string DigitsFinding(std::string_view digits) {
  if (DigitStyleNamed(digits)) return {};
  return "数字の書き方「" + std::string(digits) + "」は使えません（半角で出します）";
}

std::string ListLineOf(const StampItem& item) {
  std::string line(item.pattern);
  // Brackets keep the day and the options apart from the pattern, whose own text may hold
  // anything.
  const bool hasDay = !TrimBlanks(item.offset).empty();
  if (hasDay) {
    line += "  [";
    line += DayTextOf(item.offset);
    line += "]";
  }
  std::string options;
  const auto add = [&options](std::string_view option) {
    if (!options.empty()) options += kOptionSeparator;
    options += option;
  };
  if (const int digits = DigitChoiceOf(item.digits); digits != 0) {
    add(kDigitChoices[static_cast<std::size_t>(digits)].name);
  }
  if (item.gannen) add("元年");
  if (item.fiscalYear) add("年度");
  bool bracketed = hasDay;
  const auto bracket = [&line, &bracketed](std::string_view text) {
    line += bracketed ? " [" : "  [";
    line += text;
    line += "]";
    bracketed = true;
  };
  if (!options.empty()) bracket(options);
  // The key as the program spells it, so that a hand-written alt+ctrl+2 reads as the menu has it.
  if (!TrimBlanks(item.hotkey).empty()) {
    const std::optional<KeyCombination> key = ParseKeyCombination(item.hotkey).combination;
    bracket(key ? FormatKeyCombination(*key) : item.hotkey);
  }
  return line;
}

}  // namespace koyomaru
