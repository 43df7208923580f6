/*
 * Serves locale queries from the data loaded in the constructor, with DataFor deciding whether an
 * identifier means the loaded locale and the queries returning 0 when it does not.
 */
#include "formatting/locale/icu_locale_source.h"

namespace koyomaru {

IcuLocaleSource::IcuLocaleSource(std::string_view localeName)
    : data_(LoadIcuLocaleData(localeName)) {}

LocaleId IcuLocaleSource::ThreadLocale() { return data_.id; }

const IcuLocaleData* IcuLocaleSource::DataFor(LocaleId locale) const {
  // The user-default identifier is an alias for the loaded locale, whatever its own identifier is.
  return locale == data_.id || locale == kLocaleUserDefault ? &data_ : nullptr;
}

int IcuLocaleSource::LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) {
  const IcuLocaleData* data = DataFor(locale);
  if (data == nullptr) return 0;
  const auto answer = data->answers.find(type);
  return answer == data->answers.end() ? 0 : CopyAnswer(answer->second, buffer);
}

bool IcuLocaleSource::DoubleByteEnabled() { return true; }

bool IcuLocaleSource::AnsiLeadBytes(LeadByteField& field) {
  // The eight bytes not listed become 0, so a reader stops at the third pair, after 0x81 to 0x9F
  // and 0xE0 to 0xFC.
  field = LeadByteField{0x81, 0x9F, 0xE0, 0xFC};
  return true;
}

int IcuLocaleSource::AltCalendarDate(LocaleId locale, const CivilDate& date,
                                     std::string_view picture, std::span<char> buffer) {
  const IcuLocaleData* data = DataFor(locale);
  if (data == nullptr || !data->eras) return 0;
  return data->eras->Render(date, picture, buffer);
}

// The thread's locale is already the user's default, and no other is known.
void IcuLocaleSource::SetThreadLocale(LocaleId) {}

}  // namespace koyomaru
