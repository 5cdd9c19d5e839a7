#include "base/XmlParser.h"

#include <gmock/gmock.h>

namespace {

std::string Rewritten(std::string_view text) {
    const auto root = ParseXml(text);
    return root ? root->ToString() : "malformed";
}

TEST(Xml, ReadsItsDialect) {
    const std::pair<std::string, std::string> cases[] = {
        {"\r\n\t", ""},
        {"<a><b x=1></a>", "<a>\r\n\t<b x=\"1\">\r\n\t</b>\r\n</a>\r\n"}, // an outer end tag closes the inner element
        {"<a x =\"1 > 0\">", "<a x=\"1 &gt; 0\">\r\n</a>\r\n"},
        {"<a x=>", "<a x=\"\">\r\n</a>\r\n"},
        {"<a id=1 ID=2 id=3>", "<a ID=\"2\">\r\n</a>\r\n"},
        {"<a x=\"&quot;&dq;&apos;&amp;quot;\">", "<a x=\"&dq;&dq;'&amp;quot;\">\r\n</a>\r\n"},
        {"<a x='1 \"A > B\"'><b x=''></a>", "<a x=\"1 &dq;A &gt; B&dq;\">\r\n\t<b x=\"\">\r\n\t</b>\r\n</a>\r\n"},
        // An empty element holds none of the elements after it.
        {"<a><b/><c x=\"1\" /><d x=2></a>",
         "<a>\r\n\t<b>\r\n\t</b>\r\n\t<c x=\"1\">\r\n\t</c>\r\n\t<d x=\"2\">\r\n\t</d>\r\n</a>\r\n"},
        {"<!-- c -->", "&lt;!-- c --&gt;\r\n"},
        {"<a x=\"unfinished", "<a x=\"unfinished\">\r\n</a>\r\n"},
        {'<' + std::string(50, 'n') + '>',
         '<' + std::string(50, 'n') + ">\r\n\t&gt;\r\n</" + std::string(50, 'n') + ">\r\n"},
        {std::string(100000, 't'), std::string(100000, 't') + "\r\n"},
        {"<A></a>", "malformed"},
        {"</ROOT><a>", "malformed"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Rewritten(text), written) << text;
    EXPECT_EQ(ParseXml("<?xml version=\"1.0\"?><a>")->GetAttribute("VERSION"), "1.0");
}

TEST(Xml, WritesAttributesInTheStoredOrder) {
    EXPECT_EQ(Rewritten("<c basediv=1 recentresult=5 recentfail=3 failsequence=3 interval=0>"),
              "<c recentresult=\"5\" failsequence=\"3\" interval=\"0\" basediv=\"1\" recentfail=\"3\">\r\n</c>\r\n");
    EXPECT_EQ(Rewritten("<t type=0 start=9 end=17>"), "<t start=\"9\" end=\"17\" type=\"0\">\r\n</t>\r\n");
}

TEST(Xml, KeepsATypedValueThroughSaveAndLoad) {
    const std::string typed = "a&amp;b \"<it's>\"\r\n서울";
    CXmlNode root("ROOT");
    root.EnsurePath("isp/server").SetAttribute("url", typed);
    root.EnsurePath("ISP/Server").SetAttributeNum("port", -2.5);
    EXPECT_FALSE(root.EnsurePath("isp").SetAttribute("missing", "x", false));

    const auto loaded = ParseXml(root.ToString());
    EXPECT_EQ(loaded->FindPath("isp/server")->GetAttribute("url"), typed);
    EXPECT_EQ(loaded->FindPath("isp/server")->GetAttribute("port"), "-2");
    EXPECT_EQ(loaded->ToString(), root.ToString());
}

TEST(Xml, WritesWhatTheFormatAsksFor) {
    const auto root = ParseXml("<a x=1><b><c>t</c></b></a>");
    const CXmlNode& a = *root->GetChild(0);
    EXPECT_EQ(a.ToString({.self = true}), "<a x=\"1\">\r\n<b>\r\n\t<c>\r\n\t\tt\r\n\t</c>\r\n</b>\r\n</a>\r\n");
    EXPECT_EQ(a.ToString({.attributes = false}), "<b>\t<c>\t\tt\r\n\t</c>\r\n</b>\r\n");
    EXPECT_EQ(a.ToString({.tags = false}), "\t\tt\r\n");
}

TEST(Xml, EnumeratesAndRemovesChildren) {
    const auto root = ParseXml("<m n=1></m><x></x><M n=2></M>");
    int position = 0;
    const CXmlNode* first = root->FindChild("m", position);
    EXPECT_EQ(root->FindChild("m", position)->GetAttribute("n"), "2");
    EXPECT_EQ(root->FindChild("m", position), nullptr);
    EXPECT_EQ(position, -1);

    EXPECT_TRUE(root->RemoveChild(first));
    EXPECT_FALSE(root->RemoveChildAt(2));
    EXPECT_EQ(root->GetChild(0)->Name(), "x");
}

TEST(Xml, SurvivesEndlessNesting) {
    std::string text;
    for (int depth = 0; depth < 200000; ++depth)
        text += "<a>";
    EXPECT_EQ(ParseXml(text)->ToString({.tags = false}), "");
}

} // namespace
