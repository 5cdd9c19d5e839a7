#include "probes/support/LoadedProbe.h"
#include "support/ScriptedPeer.h"

namespace {

TEST(PortProbe, JudgesGreetingAndAnswer) {
    const CScriptedPeer peer(CScriptedPeer::Answering("220 Ready\r\n", {"+OK " + std::string(300, 'x') + "\r\n"}),
                             9999);
    const std::pair<const char*, testing::Matcher<TPollOutcome>> cases[] = {
        {"", IsResult(EXT_STATUS_OK, "", "")},
        {R"(<greeting use=yes text="^220 \s ready">)", IsResult(EXT_STATUS_OK, "220", "220 Ready\r\n")},
        {R"(<greeting use=yes text="^554">)", IsResult(EXT_STATUS_FAILED, "220", "Failed to match the pattern.")},
        {R"(<greeting use=yes text="(">)",
         IsResult(EXT_STATUS_FAILED, "220", testing::StartsWith("REGEXP: col:1, error:"))},
        {R"(<greeting use=yes></greeting><request use=yes text="A\tB\r\n">)",
         IsResult(EXT_STATUS_OK, "+OK", testing::SizeIs(255))},
        // The command's reply takes the place of what the expression's error said.
        {R"(<greeting use=yes text="("></greeting><request use=yes text="C\r\n">)",
         IsResult(EXT_STATUS_FAILED, "+OK", testing::StartsWith("+OK xxx"))},
    };
    for (const auto& [settings, result] : cases)
        EXPECT_THAT(CLoadedProbe("portprobe", "", settings).Poll(), result) << settings;
    EXPECT_EQ(peer.Received(), "A\tB\r\nC\r\n");

    EXPECT_THAT(CLoadedProbe("portprobe").Poll({20s, 0s}),
                IsResult(EXT_STATUS_RTT_EXCEEDED, "", "RTT exceeded threshold value."));
}

} // namespace
