#include "alerting/MessageExpander.h"

#include "alerting/fixture/SenderWorld.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TMessageValues Values(const std::function<void(TAlert&)>& change = [](TAlert&) {}) {
    TAlert alert = ProductionAlert();
    change(alert);
    return TMessageValues::Of(alert);
}

TEST(MessageExpander, ReplacesEachVariable) {
    const std::pair<const char*, const char*> cases[] = {
        {"%5g|%d|%s|%3m|%w|%r|%c|%t", "Produ|10.0.0.1|HTTP/home|For|Protocol error|12|403|Down alert"},
        {"%0m.%99g", ".Production"},
        {"%G %g", "Production Production"},
        {"%m%m", "ForbiddenForbidden"},
        {"%3m %m", "For Forbidden"},
        {"%3d at %i", "10. at 10.0.0.1"},
        {"%5w %%g 100%", "%5w %Production 100%"},
        {"%99999999999999999999g", "Production"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(ExpandMessage(text, Values()), expanded) << text;
}

TEST(MessageExpander, FollowsTheAlert) {
    EXPECT_EQ(ExpandMessage("%d %w", Values([](TAlert& a) {
                                a.deviceName = "web";
                                a.result.status = 4;
                            })),
              "web Network error");
    EXPECT_EQ(ExpandMessage("[%w] %t", Values([](TAlert& a) {
                                a.result.status = 0;
                                a.result.decision = AlertDecision::Up;
                            })),
              "[] Up alert");
    // Widths count characters, not bytes.
    EXPECT_EQ(ExpandMessage("%2m", Values([](TAlert& a) { a.result.message = "서버 장애"; })), "서버");
}

TEST(MessageExpander, KeepsTheCutValueForTheRestOfATest) {
    const std::pair<const char*, const char*> cases[] = {
        {"%3g %g", "Tes Tes"},
        {"%g %3g %G", "Test Group Tes Tes"},
        {"%5m %3m %m", "This  Thi Thi"},
        {"%2d %s", "Lo HTTP"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(ExpandMessage(text, TMessageValues::Sample()), expanded) << text;
    EXPECT_THAT(ExpandWords("%3g %g \"%g\"", TMessageValues::Sample()), ElementsAre("Tes", "Tes", "Tes"));
    // In an alert each token takes the whole value again.
    EXPECT_EQ(ExpandMessage("%3g %g", Values()), "Pro Production");
}

TEST(MessageExpander, ScansTheStationsNamesButNeverThePeersText) {
    // A name is scanned by the variables after its own, so the group's %s shows the service.
    EXPECT_EQ(ExpandMessage("%g", Values([](TAlert& a) { a.groupName = "Web %s %g"; })), "Web HTTP/home %g");
    // A reply that holds its own variable, or a later one, stays as it came.
    EXPECT_EQ(ExpandMessage("%m|%c", Values([](TAlert& a) {
                                a.result.message = "%m %C3 %t";
                                a.result.code = "%m%i";
                            })),
              "%m %C3 %t|%m%i");
}

TEST(MessageExpander, ExpandsInsideTheWordsOfACommandLine) {
    const std::string reply = "%m\" ; $(touch x)\r\n.\r\nRCPT TO:<e@x>";
    const std::vector<std::string> words = ExpandWords("\"%g\" \"%d\" \"%s\" \"%w\" \"%r\" \"%c\" \"%m\" \"%i\" \"%t\"",
                                                       Values([&](TAlert& a) { a.result.message = reply; }));
    EXPECT_THAT(words, ElementsAre("Production", "10.0.0.1", "HTTP/home", "Protocol error", "12", "403", reply,
                                   "10.0.0.1", "Down alert"));
    EXPECT_THAT(SplitWords(" a  \"b c\"\t\"\" d\"e f\" "), ElementsAre("a", "b c", "", "de f"));
}

} // namespace
