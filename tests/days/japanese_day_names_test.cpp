/*
 * Checks the link between day expressions and their Japanese names in both directions.
 * DisplayNameOf turns a parsed expression into a name, ParseDayExpression must accept that name
 * again, and StepsOfJapaneseName reads names alone. Results are compared as parsed expressions or
 * steps, so several spellings can share one meaning.
 */
#include "days/japanese_day_names.h"

#include <gtest/gtest.h>

#include <string>

#include "days/day_expression.h"

namespace koyomaru {
namespace {

// A failed parse comes back as text with the parser's message, so a bad row shows as a readable
// mismatch and the empty expression is never dereferenced.
std::string DisplayOf(const char* text) {
  const ParsedDayExpression parsed = ParseDayExpression(text);
  return parsed.expression ? DisplayNameOf(*parsed.expression) : "parse error: " + parsed.error;
}

TEST(JapaneseDayNames, ShowsTheNameOfACanonicalExpressionAndTheExpressionOtherwise) {
  struct Case {
    const char* canonical;
    const char* shown;
  };
  // A name belongs to one exact expression, with no general pattern behind it: "+3m eoq" has one
  // while "-3m eoq" shows itself.
  const Case cases[] = {
      {"+0d", "今日"},           {"+1d", "明日"},         {"-1d", "昨日"},
      {"+2d", "明後日"},         {"-2d", "一昨日"},       {"+3d", "3日後"},
      {"-10d", "10日前"},        {"+1b", "翌営業日"},     {"-1b", "前営業日"},
      {"+3b", "3営業日後"},      {"-2b", "2営業日前"},    {"+1w mon", "来週月曜"},
      {"+1w fri", "来週金曜"},   {"-1w sun", "先週日曜"}, {"wed", "今週水曜"},
      {">fri", "次の金曜"},      {"<mon", "前の月曜"},    {"eom", "今月末"},
      {"+1m eom", "来月末"},     {"-1m eom", "先月末"},   {"som", "月初"},
      {"eom -0b", "月末営業日"}, {"+2w", "2週間後"},      {"+1m", "1か月後"},
      {"-1y", "1年前"},          {"+0b", "+0b"},          {"+0w", "+0w"},
      {"+1m -1b", "+1m -1b"},    {"-0b eom", "-0b eom"},  {"+1d +1d", "+1d +1d"},
      {"sofy", "年度初め"},      {"eofy", "年度末"},      {"+1y eofy", "来年度末"},
      {"-1y eofy", "前年度末"},  {"soq", "四半期初め"},   {"eoq", "四半期末"},
      {"+3m eoq", "来四半期末"}, {"-3m eoq", "-3m eoq"},  {"+1y sofy", "+1y sofy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canonical);
    EXPECT_EQ(DisplayOf(c.canonical), c.shown);
    // Every name shown reads back as the same expression.
    EXPECT_EQ(ParseDayExpression(c.shown).expression, ParseDayExpression(c.canonical).expression);
  }
}

TEST(JapaneseDayNames, ReadsOtherSpellingsAsTheSameExpression) {
  struct Case {
    const char* name;
    const char* canonical;
  };
  const Case cases[] = {
      {"来週月曜日", "+1w mon"}, {"月末", "eom"},      {"今月初", "som"}, {"3ヶ月後", "+3m"},
      {"3カ月前", "-3m"},        {"3ヵ月後", "+3m"},   {"０日後", "+0d"}, {"１０年後", "+10y"},
      {"年度始め", "sofy"},      {"今年度末", "eofy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The canonical text is dereferenced unchecked, so it has to parse in each row.
    EXPECT_EQ(StepsOfJapaneseName(c.name), ParseDayExpression(c.canonical).expression->Steps());
  }
  // Near misses are refused whole: a count without a direction, a trailing blank or a doubled 日
  // must not yield a partial reading.
  for (const char* notAName : {"", "日後", "来週", "来週月", "来週月曜日日", "3日", "3日後 ",
                               "a日後", "曜日", "日", "年度", "来年度", "四半期", "年度末日"}) {
    SCOPED_TRACE(notAName);
    EXPECT_FALSE(StepsOfJapaneseName(notAName));
  }
}

}  // namespace
}  // namespace koyomaru
