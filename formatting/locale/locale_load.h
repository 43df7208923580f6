#pragma once

#include "base/system_locale.h"
#include "formatting/format_settings.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// The locale load, once per process before the first rendering: the system-locale values, the
// month and day names, then the separators, compound patterns and markers. A field whose query
// fails gets its built-in default; nothing is reported.
void LoadLocale(LocaleSource& source, FormatSettings& settings, SystemLocale& system);

// The system-locale values alone: the language of the thread's locale and the lead bytes of the
// ANSI code page, when double-byte support is on.
void LoadSystemLocale(LocaleSource& source, SystemLocale& system);

// After the system announces changed settings: the thread goes back to the user's default locale
// and the separators, compound patterns and markers are read again. Names and the system-locale
// values keep their start-up values; `system` supplies the lead bytes for the date pictures.
void RefreshLocale(LocaleSource& source, FormatSettings& settings, const SystemLocale& system);

}  // namespace koyomaru
