#include "base/Text.h"

#include "base/Dates.h"
#include "base/Regex.h"
#include "base/TemplateParams.h"
#include "base/Tokenizer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Text, CutsBetweenCharactersAndMendsBadBytes) {
    EXPECT_EQ(CutToBytes("a서울", 6), "a서");
    EXPECT_EQ(CutToBytes("a서울", 7), "a서울");
    EXPECT_EQ(CutToBytes("서", 2), "");
    EXPECT_EQ(CutToCharacters("a서울", 2), "a서");
    EXPECT_EQ(CutToCharacters("a서울", 3), "a서울");
    EXPECT_EQ(CutToCharacters("a서울", 0), "");
    EXPECT_EQ(ToValidUtf8(std::string("서\xC0\x80\xED\xA0\x80x\0\xEC\x84", 12)), "서?????x???");
}

TEST(Text, ReadsLeadingDigits) {
    const std::pair<const char*, int> cases[] = {
        {" +12ab", 12}, {"-7", -7}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingInt(text), number) << text;
}

TEST(Text, FillsInOnePass) {
    EXPECT_EQ(Fill("%2 of %1", std::string("100%2"), 7).toStdString(), "7 of 100%2");
}

TEST(Tokenizer, SplitsAndKeepsQuotedRuns) {
    EXPECT_THAT(CTokenizer(",,a,,\"b,c\",", ",").RemainingTokens(), ElementsAre("a", "\"b", "c\""));
    const CWordList words(R"(a "b c"d "" "open end)");
    EXPECT_THAT(words.Words(), ElementsAre("a", "b c", "d", "", "open end"));
    EXPECT_EQ(CWordList(words.Join()).Words(), words.Words());
}

TEST(Regex, IsAlwaysExtended) {
    CRegex regex;
    ASSERT_TRUE(regex.Compile("^(x)? a (b) # comment", {.caseless = true, .multiline = true}));
    EXPECT_FALSE(regex.IsMatch("a b"));
    EXPECT_THAT(regex.Match("1\nAB").groups, ElementsAre("AB", "", "B"));
}

TEST(Regex, SaysWhyItCannotMatch) {
    CRegex regex;
    EXPECT_FALSE(regex.Compile("(a"));
    EXPECT_EQ(regex.Error(), "col:2, error:missing closing parenthesis");
    EXPECT_FALSE(regex.IsMatch("(a"));

    ASSERT_TRUE(regex.Compile("^(a+)+$"));
    EXPECT_THAT(regex.Match(std::string(40, 'a') + 'b').error, testing::HasSubstr("limit"));
}

TEST(TemplateParams, EncodesValuesInTheOrderOfTheirNames) {
    CTemplateParams params;
    params.AddString("e", "a b&c-서"); // bucket 3
    params.AddInt("c", -5);            // bucket 1
    params.AddString("p", "");         // bucket 3
    EXPECT_FALSE(params.AddString("C", "second"));
    EXPECT_EQ(params.ToQueryString(), "c=%2D5&p=&e=a+b%26c%2D%EC%84%9C");
}

TEST(Dates, ConvertBothWays) {
    const std::pair<TLocalTime, double> cases[] = {
        {{{1899, 12, 30}, {0, 0}}, 0},
        {{{1899, 12, 31}, {6, 0}}, 1.25},
        {{{1899, 12, 29}, {12, 0}}, -1.5},
        {{{2000, 2, 29}, {23, 59, 59}}, 36585 + 86399 / 86400.0},
    };
    for (const auto& [local, date] : cases) {
        EXPECT_EQ(SystemTimeToDate(local), date);
        EXPECT_TRUE(DateToSystemTime(date) == local) << date;
    }
    EXPECT_FALSE(SystemTimeToDate({{1900, 2, 29}, {0, 0}}));
    EXPECT_FALSE(SystemTimeToDate({{10000, 1, 1}, {0, 0}}));
    EXPECT_FALSE(DateToSystemTime(1e300).date.isValid());
}

} // namespace
