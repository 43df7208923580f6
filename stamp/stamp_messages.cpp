/*
 * Holds the command's problem messages, usage text and closing prompt in Japanese and English,
 * with the rules that choose between the two. A language comes either from a locale name, which
 * MessageLocaleName picks from up to three candidates, or from a code page number, and is then
 * passed to the functions that return text. Those texts are string literals, so they last as long
 * as the program and need no freeing.
 */
#include "stamp/stamp_messages.h"

namespace koyomaru::stamp {

// Accepts "ja" alone or followed by "_", "." or "@", the separators of POSIX locale names, so
// "ja_JP.UTF-8" is Japanese. A longer language code such as "jam" is not, nor is "ja-JP" with its
// hyphen. The comparison is case-sensitive, and an empty name gives English.
MessageLanguage LanguageOfLocaleName(std::string_view name) {
  // The order matters: the prefix test ensures two characters, and the size test stops name[2]
  // from being read when there is no third.
  const bool japanese = name.starts_with("ja") &&
                        (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
  return japanese ? MessageLanguage::kJapanese : MessageLanguage::kEnglish;
}

// Follows the POSIX precedence for messages: LC_ALL over LC_MESSAGES over LANG. The returned view
// points into the caller's string, so that string has to stay alive and unchanged while the view
// is used.
std::string_view MessageLocaleName(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // A variable set to nothing counts as unset: with lcAll "", lcMessages null and lang
    // "ja_JP.UTF-8", the result is lang.
    if (value != nullptr && *value != '\0') return value;
  }
  // LanguageOfLocaleName turns this empty view into English.
  return {};
}

// 932 is the Japanese Windows code page; every other number gives English, 65001 (UTF-8) included.
MessageLanguage LanguageOfCodePage(unsigned codePage) {
  return codePage == 932 ? MessageLanguage::kJapanese : MessageLanguage::kEnglish;
}

// Each template has at most one %s, the place for the detail, and both languages agree on whether
// it is there. Keep them in step, since whatever fills in the template cannot tell which language
// it was given.
std::string_view ProblemTemplate(Problem problem, MessageLanguage language) {
  const bool ja = language == MessageLanguage::kJapanese;
  // The switch has no default label, which lets a compiler warn when a Problem is added without a
  // message here.
  switch (problem) {
    case Problem::kNeedsValue:
      return ja ? "%s の後に値がありません" : "%s needs a value";
    case Problem::kBadMoment:
      return ja ? "--at には日時を YYYY-MM-DDTHH:MM:SS[.mmm] の形で指定してください: %s"
                : "--at wants a date and time as YYYY-MM-DDTHH:MM:SS[.mmm]: %s";
    case Problem::kUnknownOption:
      return ja ? "不明なオプションです: %s" : "unknown option %s";
    // Problems about options that do not go together, like this one, mostly have no %s, because
    // the message already names them. Adjacent literals are joined with nothing between them, so
    // the space at the end of a fragment is part of the sentence.
    case Problem::kIniWithPatterns:
      return ja ? "--ini では形式を設定ファイルから読むので、形式は指定できません"
                  "（--offset、--digits、--gannen、--fiscal-year、--fiscal-start "
                  "のどれかと一緒なら、ファイルからは [Holidays] と [Calendar] だけを読みます）"
                : "--ini reads the patterns from the file; give no PATTERN with it (with "
                  "--offset, --digits, --gannen, --fiscal-year or --fiscal-start, only its "
                  "[Holidays] and [Calendar] are read)";
    case Problem::kNothingToRender:
      return ja ? "形式か --ini ファイルを指定してください（--help で使い方を表示）"
                : "nothing to render: give a PATTERN or --ini FILE (--help shows how)";
    case Problem::kNotShiftJis:
      return ja ? "Shift_JIS で書けない文字を含む形式です: %s"
                : "the pattern cannot be written in Shift_JIS: %s";
    case Problem::kUnknownLocale:
      return ja ? "不明なロケールです: %s" : "unknown locale %s";
    case Problem::kIniMissing:
      return ja ? "設定ファイルが見つかりません: %s" : "no such settings file: %s";
    case Problem::kIniUnreadable:
      return ja ? "設定ファイルを読めません: %s" : "cannot read the settings file: %s";
    case Problem::kOutputLost:
      return ja ? "出力を書き込めません: %s" : "cannot write the output: %s";
    case Problem::kBadOffset:
      return ja ? "--offset の日の式が正しくありません: %s" : "bad --offset: %s";
    case Problem::kOffsetWithMenu:
      return ja ? "--ini の項目はそれぞれの Offset の日で出すので、--offset "
                  "には形式を添えてください"
                : "--ini renders each item for its own Offset; give --offset with PATTERNs";
    case Problem::kBadYear:
      return ja ? "--holidays には年を 1 から 9999 までの数で指定してください: %s"
                : "--holidays wants a year from 1 to 9999: %s";
    case Problem::kHolidaysWithStamps:
      return ja ? "--holidays は休業日の一覧を出すので、形式、--offset、--at、--date、"
                  "--between、--digits、--gannen、--fiscal-year、--fiscal-start は指定できません"
                : "--holidays lists the closed days; give no PATTERN, --offset, --at, --date, "
                  "--between, --digits, --gannen, --fiscal-year or --fiscal-start with it";
    case Problem::kBadDigits:
      return ja ? "--digits には full、kanji、daiji のどれかを指定してください: %s"
                : "--digits wants full, kanji or daiji: %s";
    case Problem::kBadFiscalStart:
      return ja ? "--fiscal-start には年度の始まる月を 1 から 12 までの数で指定してください: %s"
                : "--fiscal-start wants the month fiscal years start in, 1 to 12: %s";
    // Here the %s stands for the option to be moved, not for a bad value, so one message serves
    // several style options.
    case Problem::kStyleWithMenu:
      return ja ? "--ini の項目はそれぞれの Digits、Gannen、FiscalYear で出すので、%s "
                  "には形式を添えてください"
                : "--ini renders each item with its own Digits, Gannen and FiscalYear; give %s "
                  "with PATTERNs";
    // ReadArgumentDate already puts the option, the quoted text and the reason into the detail, so
    // the template adds just the opening words, as in: no date reads from --date "abc": and then
    // the reason.
    case Problem::kBadDate:
      return ja ? "日付を読めません: %s" : "no date reads from %s";
    // --at is missing from this list, unlike the one for --holidays: the usage text allows it with
    // --between, where a month and day without a year depend on what today is.
    case Problem::kBetweenWithStamps:
      return ja ? "--between は日数を出すので、形式、--offset、--date、--digits、--gannen、"
                  "--fiscal-year、--fiscal-start は指定できません"
                : "--between prints a count of days; give no PATTERN, --offset, --date, "
                  "--digits, --gannen, --fiscal-year or --fiscal-start with it";
  }
  // Reached by a value that matches no case; the detail is then shown by itself.
  return "%s";
}

// Each language has its whole help in one literal that ends with a newline. The two describe the
// same options and exit statuses separately, so a change to the command line has to be made in
// both.
std::string_view UsageText(MessageLanguage language) {
  if (language == MessageLanguage::kJapanese) {
    return "使い方: koyomaru-stamp [--check] [--at 日時] [--locale 名前] [--fiscal-start 月] "
           "[--ini ファイル] [形式...]\n"
           "        koyomaru-stamp [--check] [--at 日時] [--locale 名前] [--ini ファイル] "
           "[--offset 日の式] [--digits 書き方] [--gannen] [--fiscal-year] [--fiscal-start 月] "
           "形式...\n"
           "        koyomaru-stamp [--check] [--ini ファイル] --holidays 年\n"
           "        koyomaru-stamp [--check] [--at 日時] [--ini ファイル] --between 日付 日付\n"
           "        koyomaru-stamp --help | --version\n"
           "形式ごとに、または設定ファイルのメニュー項目ごとに、日付スタンプを1行ずつ出します。\n"
           "  --check          各形式の落とし穴も示します（見つかると終了コード 1）\n"
           "  --at 日時        今の代わりに YYYY-MM-DDTHH:MM:SS[.mmm] の日時で出します\n"
           "  --locale 名前    ロケールを選びます（none: 元号のない英語の既定値）\n"
           "  --ini ファイル   形式と各項目の日（Offset）、数字の書き方（Digits、Gannen、"
           "FiscalYear）を設定ファイル（koyomaru.ini）から読みます\n"
           "                   形式と一緒なら休業日（[Holidays]）と年度（[Calendar]）だけを、"
           "--holidays と一緒なら休業日だけを読みます\n"
           "  --date 日付      日付の書かれた文字列（2026/3/15、令和8年3月15日、R8.3.15 など）の"
           "日について出します（--offset はその日から数えます）\n"
           "  --between 日付 日付  1つ目の日から2つ目の日までの日数と営業日数を「日数<TAB>"
           "営業日数」で出します\n"
           "  --offset 日の式  その日の日付で出します（明日、3営業日後、+1b、+1w mon、eom、年度末 "
           "など）\n"
           "  --digits 書き方  数字を full（全角）、kanji（漢数字）、daiji（大字）で書きます\n"
           "  --gannen         元号の最初の年を「元年」と書きます\n"
           "  --fiscal-year    年を年度で数えます\n"
           "  --fiscal-start 月  年度の始まる月（1～12、既定は 4）。--ini の [Calendar] "
           "FiscalYearStart より優先します\n"
           "  --holidays 年    その年の祝日と設定ファイルの休業日を「日付<TAB>名前」で出します\n"
           "  --version        バージョンを表示します\n"
           "  -h, /?, --help   この説明を表示します\n"
           "  --               以降は「-」や「/」で始まっても形式として扱います\n"
           "終了コード: 0 成功、1 --check の指摘あり（--ini の項目の日が作れないときも）、"
           "2 コマンドラインの誤りか日付が読めない、3 出力できない\n";
  }
  // Descriptions start after 19 columns, and continuation lines are padded with 19 spaces to
  // match. An option too long for that, such as --between TEXT TEXT, is followed by two spaces
  // instead. The <TAB> in the text is spelled out for the reader; the output itself has a real
  // tab.
  return "usage: koyomaru-stamp [--check] [--at DATETIME] [--locale NAME] [--fiscal-start M] "
         "[--ini FILE] [PATTERN...]\n"
         "       koyomaru-stamp [--check] [--at DATETIME] [--locale NAME] [--ini FILE] "
         "[--offset EXPR] [--digits STYLE] [--gannen] [--fiscal-year] [--fiscal-start M] "
         "PATTERN...\n"
         "       koyomaru-stamp [--check] [--ini FILE] --holidays YEAR\n"
         "       koyomaru-stamp [--check] [--at DATETIME] [--ini FILE] --between TEXT TEXT\n"
         "       koyomaru-stamp --help | --version\n"
         "Prints the stamp of each PATTERN, or of each item of FILE's stamp menu, one a line.\n"
         "  --check          also report each pattern's traps (exit status 1 when found)\n"
         "  --at DATETIME    render for YYYY-MM-DDTHH:MM:SS[.mmm] instead of now\n"
         "  --locale NAME    the locale to render with (none: English defaults, no eras)\n"
         "  --ini FILE       read the patterns, each item's day (Offset) and numbers (Digits,\n"
         "                   Gannen, FiscalYear) from a settings file (koyomaru.ini); with\n"
         "                   PATTERNs only its closed days ([Holidays]) and fiscal year\n"
         "                   ([Calendar]), with --holidays only its closed days\n"
         "  --date TEXT      render for the day written in TEXT (2026/3/15, 令和8年3月15日,\n"
         "                   R8.3.15 ...); --offset counts from it\n"
         "  --between TEXT TEXT  print the days and business days from the first day to the\n"
         "                   second, as N<TAB>M\n"
         "  --offset EXPR    render for that day (明日, 3営業日後, +1b, +1w mon, eom, eofy ...)\n"
         "  --digits STYLE   write numbers full-width (full), in kanji (kanji) or in the\n"
         "                   formal kanji of registers (daiji)\n"
         "  --gannen         write the first year of an era as 元\n"
         "  --fiscal-year    count years as fiscal years (年度)\n"
         "  --fiscal-start M the month fiscal years start in, 1-12 (default 4); over FILE's\n"
         "                   [Calendar] FiscalYearStart\n"
         "  --holidays YEAR  print the year's public holidays and FILE's closed days, as\n"
         "                   yyyy-mm-dd<TAB>name\n"
         "  --version        print the version\n"
         "  -h, /?, --help   print this help\n"
         "  --               what follows is a pattern, even when it begins with - or /\n"
         "Exit status: 0 done, 1 --check found a trap (or an item of --ini has no day), 2 bad "
         "command line or no date read, 3 output lost\n";
}

// Unlike the usage text, the prompt has no newline at its end, so the cursor stays on its line.
std::string_view PressAnyKeyText(MessageLanguage language) {
  return language == MessageLanguage::kJapanese ? "何かキーを押すと閉じます。"
                                                : "Press any key to close.";
}

}  // namespace koyomaru::stamp
