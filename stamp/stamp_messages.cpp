#include "stamp/stamp_messages.h"

namespace koyomaru::stamp {

MessageLanguage LanguageOfLocaleName(std::string_view name) {
  const bool japanese = name.starts_with("ja") &&
                        (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
  return japanese ? MessageLanguage::kJapanese : MessageLanguage::kEnglish;
}

std::string_view MessageLocaleName(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

MessageLanguage LanguageOfCodePage(unsigned codePage) {
  return codePage == 932 ? MessageLanguage::kJapanese : MessageLanguage::kEnglish;
}

std::string_view ProblemTemplate(Problem problem, MessageLanguage language) {
  const bool ja = language == MessageLanguage::kJapanese;
  switch (problem) {
    case Problem::kNeedsValue:
      return ja ? "%s の後に値がありません" : "%s needs a value";
    case Problem::kBadMoment:
      return ja ? "--at には日時を YYYY-MM-DDTHH:MM:SS[.mmm] の形で指定してください: %s"
                : "--at wants a date and time as YYYY-MM-DDTHH:MM:SS[.mmm]: %s";
    case Problem::kUnknownOption:
      return ja ? "不明なオプションです: %s" : "unknown option %s";
    case Problem::kIniWithPatterns:
      return ja ? "--ini では形式を設定ファイルから読むので、形式は指定できません"
                : "--ini reads the patterns from the file; give no PATTERN with it";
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
  }
  return "%s";
}

std::string_view UsageText(MessageLanguage language) {
  if (language == MessageLanguage::kJapanese) {
    return "使い方: koyomaru-stamp [--check] [--at 日時] [--locale 名前] [--ini ファイル] "
           "[形式...]\n"
           "        koyomaru-stamp --help | --version\n"
           "形式ごとに、または設定ファイルのメニュー項目ごとに、今の日付スタンプを1行ずつ出します。"
           "\n"
           "  --check          各形式の落とし穴も示します（見つかると終了コード 1）\n"
           "  --at 日時        今の代わりに YYYY-MM-DDTHH:MM:SS[.mmm] の日時で出します\n"
           "  --locale 名前    ロケールを選びます（none: 元号のない英語の既定値）\n"
           "  --ini ファイル   形式を設定ファイル（koyomaru.ini）から読みます\n"
           "  --version        バージョンを表示します\n"
           "  -h, /?, --help   この説明を表示します\n"
           "  --               以降は「-」や「/」で始まっても形式として扱います\n"
           "終了コード: 0 成功、1 --check の指摘あり、2 コマンドラインの誤り、3 出力できない\n";
  }
  return "usage: koyomaru-stamp [--check] [--at DATETIME] [--locale NAME] [--ini FILE] "
         "[PATTERN...]\n"
         "       koyomaru-stamp --help | --version\n"
         "Prints the stamp of each PATTERN, or of each item of FILE's stamp menu, one a line.\n"
         "  --check          also report each pattern's traps (exit status 1 when found)\n"
         "  --at DATETIME    render for YYYY-MM-DDTHH:MM:SS[.mmm] instead of now\n"
         "  --locale NAME    the locale to render with (none: English defaults, no eras)\n"
         "  --ini FILE       read the patterns from a settings file (koyomaru.ini)\n"
         "  --version        print the version\n"
         "  -h, /?, --help   print this help\n"
         "  --               what follows is a pattern, even when it begins with - or /\n"
         "Exit status: 0 done, 1 --check found a trap, 2 bad command line, 3 output lost\n";
}

std::string_view PressAnyKeyText(MessageLanguage language) {
  return language == MessageLanguage::kJapanese ? "何かキーを押すと閉じます。"
                                                : "Press any key to close.";
}

}  // namespace koyomaru::stamp
