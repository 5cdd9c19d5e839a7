#include "script/lum/Lum.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "platform/Secret.h"
#include "script/lum/Blowfish.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Lum : public testing::Test {
protected:
    std::filesystem::path Template(std::string_view text) const {
        WriteFileAtomically(m_folder / "page.lum", text);
        return m_folder / "page.lum";
    }

    /// The page that the template makes; Start must succeed.
    std::string Page(std::string_view text, std::string_view params = {}) {
        EXPECT_EQ(m_lum.Start(Template(text), m_page, params), hr::kOk) << m_lum.ErrorInfo();
        EXPECT_EQ(m_lum.Stop(), hr::kOk);
        return ReadFile(m_page);
    }

    CTemporaryFolder m_folder;
    std::filesystem::path m_page = m_folder / "page.htm";
    CLum m_lum{std::string(kDefaultTemplateKey)};
};

TEST_F(Lum, WritesPages) {
    EXPECT_EQ(Page("<html>\n<% For i = 1 To 3 %>\n<td><%= i %></td>\n<% Next %>\n</html>"),
              "<html>\r\n<td>1</td>\r\n<td>2</td>\r\n<td>3</td>\r\n</html>\r\n");
    EXPECT_EQ(Page(std::string("LUMX\xe7\x6a\x4a\x9d\xbf\x6e\x8a\x4c\xfb\xf4\x0f\x3d\xa5\x62\xa8\x23", 20)),
              "Hello 2\r\n");
    EXPECT_EQ(Page("A\n<% x = 1 %>\nB\n"), "A\r\nB\r\n");
    EXPECT_EQ(Page("<% x = 1 %>\nB\n"), "\r\nB\r\n");
    // Write escapes nothing.
    EXPECT_EQ(Page("<% Write \"<b>\" : Response.Write \"&\" %>"), "<b>&");
}

TEST_F(Lum, WritesExpressionsThatBeginWithABracket) {
    const std::pair<const char*, const char*> cases[] = {
        {"<% used = 2 : total = 8 %><%= (used/total)*100 %>", "25"},
        {"<%= (1) & \"x\" %>|<%= (\"a\") %>|<%= (3) - 1 & \"\" %>", "1x|a|2"},
    };
    for (const auto& [text, page] : cases)
        EXPECT_EQ(Page(text), page) << text;
}

TEST_F(Lum, DeciphersWithTheKeyOfTheProfile) {
    const std::string stored("LUMX\xe7\x6a\x4a\x9d\xbf\x6e\x8a\x4c\xfb\xf4\x0f\x3d\xa5\x62\xa8\x23", 20);
    CLum fromProfile;
    EXPECT_EQ(fromProfile.Start(Template(stored), m_page, ""), hr::kOk);
    EXPECT_EQ(ReadFile(m_page), "Hello 2\r\n");

    CProfile().setValue("template key", QString::fromStdString(CSecret::FromPlain("other key").Stored()));
    std::string text("<%= 3 %>");
    CBlowfish("other key").Encipher(text);
    EXPECT_EQ(fromProfile.Start(Template("LUMX" + text), m_page, ""), hr::kOk);
    EXPECT_EQ(ReadFile(m_page), "3");
}

TEST_F(Lum, GivesTheParametersToThePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"<%= Request(\"a\") & \"|\" & Request.Item(\"B\") & \"|\" & Request(\"none\") %>", "1|2|"},
        {"<% For Each p In Request.Parameters %><%= p.Name & \"=\" & p.Value & \";\" %><% Next %>", "b=2;a=1;"},
        {"<% Set ps = Request.Parameters %><%= ps.Count & ps.Item(1).Name %>", "2a"},
        {"<% On Error Resume Next : Set p = Request.Parameters.Item(2) %><%= Err.Number %>", "5"},
    };
    for (const auto& [text, page] : cases)
        EXPECT_EQ(Page(text, "a=1&b=2&A=3"), page) << text;
}

TEST_F(Lum, WritesScriptErrorsIntoThePage) {
    const std::string page = Page("before\n<% x = 1 / 0 %>");
    EXPECT_THAT(page, StartsWith("before<pre>Division by zero\r\nSrc: "));
    EXPECT_THAT(page, HasSubstr("\r\nLine: 1\r\nError: 11\r\nScode:800a000b\r\n</pre>"));
    EXPECT_THAT(Page("<% Err.Raise 5, \"a<b>\", \"<script>\" %>"),
                StartsWith("<pre>&lt;script&gt;\r\nSrc: a&lt;b&gt;"));
}

TEST_F(Lum, KeepsTheOldPageWhenTheTemplateFails) {
    WriteFileAtomically(m_page, "old");
    EXPECT_EQ(m_lum.Start(m_folder / "missing.lum", m_page, ""), hr::kFail);
    EXPECT_THAT(m_lum.ErrorInfo(), HasSubstr("missing.lum"));
    EXPECT_EQ(m_lum.Start(Template("LUMX123"), m_page, ""), hr::kFail);
    EXPECT_EQ(ReadFile(m_page), "old");
    EXPECT_EQ(m_lum.Start(Template("x"), m_folder / "no" / "page.htm", ""), hr::kInvalidArg);
    EXPECT_THAT(m_lum.ErrorInfo(), StartsWith("The html file specified cannot be opened"));
    EXPECT_EQ(m_lum.Stop(), hr::kOk);
}

TEST_F(Lum, FailsAScriptOfItsOwnThatRaisesAnError) {
    EXPECT_EQ(m_lum.Stop(), hr::kOk);
    EXPECT_EQ(m_lum.Start(Template("x = 1\nIf Then\n"), {}, ""), hr::kFail);
    EXPECT_THAT(m_lum.ErrorInfo(), HasSubstr("\nSrc: "));
    EXPECT_THAT(m_lum.ErrorInfo(), HasSubstr("\nLine: 1\n"));
    // Each run begins without the error of the last.
    EXPECT_EQ(m_lum.Start(Template("x = 1"), {}, ""), hr::kOk);
    EXPECT_EQ(m_lum.Start({}, {}, ""), hr::kOk);
}

TEST_F(Lum, RefusesToBeStartedByItsOwnScript) {
    const std::string page =
        Page("<% On Error Resume Next\nResponse.Start \"x.lum\", \"\", \"\"\nWrite Hex(Err.Number) & "
             "\" \"\nResponse.Stop\nWrite Hex(Err.Number) %>");
    EXPECT_EQ(page, "8000FFFF 8000FFFF");
}

} // namespace
