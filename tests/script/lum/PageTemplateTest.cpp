#include "script/lum/PageTemplate.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "script/lum/Blowfish.h"
#include "script/lum/RequestParams.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

std::string Convert(std::string text) {
    return CPageTemplate(std::move(text)).Convert();
}

TEST(PageTemplate, WritesTheLinesOfPageTextAroundItsBlocks) {
    EXPECT_EQ(Convert("<html>\n<% For i = 1 To 3 %>\n<td><%= i %></td>\n<% Next %>\n</html>"),
              "Response.Write \"<html>\"\n"
              " For i = 1 To 3 \n"
              "Response.Write \"\" & vbLf\n"
              "Response.Write \"<td>\"\n"
              "Response.Write  i \n"
              "Response.Write \"</td>\"\n"
              " Next \n"
              "Response.Write \"\" & vbLf\n"
              "Response.Write \"</html>\" & vbLf\n");
}

TEST(PageTemplate, ConvertsEdgesOfTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a\r\nsay \"hi\"\n", "Response.Write \"a\" & vbLf\nResponse.Write \"say \"\"hi\"\"\" & vbLf\n"},
        {"<% x = 1 %>\nB\n", "Response.Write \"\"\n x = 1 \nResponse.Write \"\" & vbLf\nResponse.Write \"B\" & vbLf\n"},
        {"A\n<% x = 1 %>\nB\n",
         "Response.Write \"A\"\n x = 1 \nResponse.Write \"\" & vbLf\nResponse.Write \"B\" & vbLf\n"},
        {"<%\nIf a Then\n%>", "Response.Write \"\"\n\nIf a Then\n\n"},
        // Blocks that are never closed stay page text.
        {"a <% b", "Response.Write \"a <% b\" & vbLf\n"},
        {"a<%>b\n", "Response.Write \"a<%>b\" & vbLf\n"},
        {"<%=x%> <%", "Response.Write \"\"\nResponse.Write x\nResponse.Write \" <%\" & vbLf\n"},
    };
    for (const auto& [text, script] : cases)
        EXPECT_EQ(Convert(text), script) << text;
}

class PageTemplateFile : public testing::Test {
protected:
    std::filesystem::path Write(std::string_view bytes) {
        const auto path = std::filesystem::path(m_folder.path().toStdString()) / "page.lum";
        WriteFileAtomically(path, bytes);
        return path;
    }

    static std::string Enciphered(std::string text, std::string_view key = kDefaultTemplateKey) {
        text.resize((text.size() + 7) / 8 * 8, '\0');
        CBlowfish(key).Encipher(text);
        return "LUMX" + text;
    }

    QTemporaryDir m_folder;
};

TEST_F(PageTemplateFile, DeciphersTemplatesThatBeginWithTheMagic) {
    const std::string stored("LUMX\xe7\x6a\x4a\x9d\xbf\x6e\x8a\x4c\xfb\xf4\x0f\x3d\xa5\x62\xa8\x23", 20);
    EXPECT_EQ(CPageTemplate::Load(Write(stored), kDefaultTemplateKey).Text(), "Hello <%=1+1%>\n");
    EXPECT_EQ(CPageTemplate::Load(Write(Enciphered("x\0y", "other key")), "other key").Text(), "x");
    EXPECT_EQ(CPageTemplate::Load(Write(std::string("plain\0rest", 10)), kDefaultTemplateKey).Text(), "plain");
}

TEST_F(PageTemplateFile, RefusesWhatItCannotRead) {
    const auto code = [&](const std::filesystem::path& path) {
        try {
            CPageTemplate::Load(path, kDefaultTemplateKey);
        } catch (const CSystemError& error) {
            return error.Code();
        }
        return 0;
    };
    EXPECT_EQ(code(Write(Enciphered("<%= 1 %>") + "abc")), kErrorInvalidData);
    EXPECT_EQ(code(m_folder.filePath("missing.lum").toStdString()), kErrorFileNotFound);
}

TEST(Blowfish, RefusesAnEmptyKeyAndPartBlocks) {
    EXPECT_THROW(CBlowfish(""), std::invalid_argument);
    std::string data(12, 'x');
    EXPECT_THROW(CBlowfish("k").Decipher(data), std::invalid_argument);
    // Keys beyond 56 bytes are cut.
    std::string a(8, 'a'), b = a;
    CBlowfish(std::string(56, 'k') + "1").Encipher(a);
    CBlowfish(std::string(56, 'k') + "2").Encipher(b);
    EXPECT_EQ(a, b);
}

TEST(RequestParams, ReadsPiecesAsPagesSendThem) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a=1&b=2&A=3", "A", "1"},
        {"&&x&", "x", ""},
        {"=v", "v", ""},
        {"a=b=c", "a", "b"},
        {"a==b", "a", "b"},
        {"v=x+y%2Bz%41", "v", "x y+zA"},
        {"v=%ec%84%9c%EC%9A%B8", "v", "서울"},
        {"v=%zz1", "v", "?1"}, // a zero byte
        {"v=100%4", "v", "100%4"},
        {"v=%", "v", "%"},
    };
    for (const auto& [text, name, value] : cases)
        EXPECT_EQ(CRequestParams(text).Item(name), value) << text;
    EXPECT_EQ(CRequestParams("a=1").Item("b"), "");
}

TEST(RequestParams, ListsByChainsLatestFirst) {
    // Chains: b 0, c 1, and a, l and w 10.
    const auto named = [](const char* name) { return Field(&CRequestParams::TEntry::name, name); };
    EXPECT_THAT(CRequestParams("a=1&b=2&c=3&l=4&w=5&B=6").Entries(),
                ElementsAre(named("b"), named("c"), named("w"), named("l"), named("a")));
    const std::string longName(70, 'n');
    EXPECT_EQ(CRequestParams(longName + "=1").Entries().at(0).name, std::string(63, 'n'));
}

} // namespace
