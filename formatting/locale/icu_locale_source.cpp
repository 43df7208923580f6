#include "formatting/locale/icu_locale_source.h"

namespace koyomaru {

IcuLocaleSource::IcuLocaleSource(std::string_view localeName)
    : userDefault_(std::make_shared<const IcuLocaleData>(LoadIcuLocaleData(localeName))),
      thread_(userDefault_) {}

void IcuLocaleSource::SetUserDefaultLocale(std::string_view localeName) {
  userDefault_ = std::make_shared<const IcuLocaleData>(LoadIcuLocaleData(localeName));
}

LocaleId IcuLocaleSource::ThreadLocale() { return thread_->id; }

const IcuLocaleData* IcuLocaleSource::DataFor(LocaleId locale) const {
  if (locale == thread_->id) return thread_.get();
  if (locale == userDefault_->id || locale == kLocaleUserDefault) return userDefault_.get();
  return nullptr;
}

int IcuLocaleSource::LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) {
  const IcuLocaleData* data = DataFor(locale);
  if (data == nullptr) return 0;
  const auto answer = data->answers.find(type);
  return answer == data->answers.end() ? 0 : CopyAnswer(answer->second, buffer);
}

bool IcuLocaleSource::DoubleByteEnabled() { return true; }

bool IcuLocaleSource::AnsiLeadBytes(LeadByteField& field) {
  field = LeadByteField{0x81, 0x9F, 0xE0, 0xFC};
  return true;
}

int IcuLocaleSource::AltCalendarDate(LocaleId locale, const CivilDate& date,
                                     std::string_view picture, std::span<char> buffer) {
  const IcuLocaleData* data = DataFor(locale);
  if (data == nullptr || !data->eras) return 0;
  return data->eras->Render(date, picture, buffer);
}

void IcuLocaleSource::SetThreadLocale(LocaleId locale) {
  if (locale == kLocaleUserDefault) thread_ = userDefault_;
}

}  // namespace koyomaru
