#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/locale/locale_source.h"

namespace koyomaru::testing {

constexpr LocaleId kJapaneseLocale = 0x0411;
constexpr LocaleId kEnglishLocale = 0x0409;

// Answers the locale questions from tables, keeps the rooms it was asked with and switches its
// thread locale to `userDefault` when asked to.
class FakeLocaleSource final : public LocaleSource {
 public:
  LocaleId threadLocale = kJapaneseLocale;
  LocaleId userDefault = kJapaneseLocale;
  std::map<LocaleId, std::map<LocaleInfoType, std::string>> answers;
  bool doubleByte = false;
  std::optional<LeadByteField> leadBytes;  // empty: the code page query fails
  std::function<std::optional<std::string>(LocaleId, const CivilDate&, std::string_view)> calendar;

  struct InfoCall {
    LocaleId locale;
    LocaleInfoType type;
    std::size_t room;
  };
  std::vector<InfoCall> infoCalls;
  std::vector<LocaleId> setThreadLocaleCalls;
  int leadByteCalls = 0;

  // The answer of the thread locale's table for one query.
  void Answer(LocaleInfoType type, std::string text) { answers[threadLocale][type] = text; }

  LocaleId ThreadLocale() override { return threadLocale; }

  int LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) override {
    infoCalls.push_back(InfoCall{locale, type, buffer.size()});
    const auto table = answers.find(locale);
    if (table == answers.end()) return 0;
    const auto answer = table->second.find(type);
    return answer == table->second.end() ? 0 : CopyAnswer(answer->second, buffer);
  }

  bool DoubleByteEnabled() override { return doubleByte; }

  bool AnsiLeadBytes(LeadByteField& field) override {
    ++leadByteCalls;
    if (!leadBytes) return false;
    field = *leadBytes;
    return true;
  }

  int AltCalendarDate(LocaleId locale, const CivilDate& date, std::string_view picture,
                      std::span<char> buffer) override {
    if (!calendar) return 0;
    const std::optional<std::string> answer = calendar(locale, date, picture);
    return answer ? CopyAnswer(*answer, buffer) : 0;
  }

  void SetThreadLocale(LocaleId locale) override {
    setThreadLocaleCalls.push_back(locale);
    if (locale == kLocaleUserDefault) threadLocale = userDefault;
  }

  // The rooms of every query of one type, in the order asked.
  std::vector<std::size_t> RoomsFor(LocaleInfoType type) const {
    std::vector<std::size_t> rooms;
    for (const InfoCall& call : infoCalls) {
      if (call.type == type) rooms.push_back(call.room);
    }
    return rooms;
  }
};

// Code page 932 as GetCPInfo reports it.
inline LeadByteField Cp932LeadByteField() { return LeadByteField{0x81, 0x9F, 0xE0, 0xFC}; }

}  // namespace koyomaru::testing
