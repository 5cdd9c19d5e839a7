#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "support/Notices.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

TEST(PluginRegistry, OrdersTheGoodAndNamesTheBroken) {
    const CTemporaryFolder folder;
    fs::copy(TEST_PROBES "/bare", folder.Path());
    WriteFileAtomically(folder / "h_text_probe.so", "not a library");
    WriteFileAtomically(folder / "libother.so", "not a plug-in");

    // Plug-ins that fault are caught also where the program that tries them is missing or cannot be started.
    for (const fs::path& checker : {fs::path(), folder / "missing", folder / "h_text_probe.so"}) {
        SCOPED_TRACE(checker);
        const CNoticeRecorder notices;
        const CProbePluginRegistry registry(folder.Path(), checker);
        std::vector<std::string_view> types;
        for (const auto& plugin : registry.Plugins())
            types.push_back(plugin->TypeName());
        const std::string wordy(49, 'W'); // the character that reached the end of its field is left out
        ASSERT_THAT(types, ElementsAre("DNS", "icmp", "PING", "ping", wordy));
        EXPECT_THAT(notices.Texts(), ElementsAre("Failed to load the following plugin dll.\n\n"
                                                 "f_throwing_probe.so\ng_lacking_probe.so\nh_text_probe.so\n"
                                                 "i_crashing_probe.so\nj_faulting_probe.so\n"));
        const TExtServiceInfo& info = registry.Find(wordy)->Info();
        EXPECT_EQ(info.description, std::string(199, 'W'));
        EXPECT_EQ(info.valueName, std::string(99, 'W'));
        EXPECT_EQ(info.valueUnit, std::string(99, 'W'));

        EXPECT_EQ(registry.Find("Ping")->Path().filename(), "b_ping_probe.so");
        EXPECT_EQ(registry.Find("PIN"), nullptr);
        EXPECT_EQ(registry.DefaultPlugin(), registry.Find("ICMP"));
        EXPECT_EQ(registry.Find("icmp")->Version(), "1.2.3.4");
        EXPECT_EQ(registry.Find("dns")->Version(), "0.0.0.0");
        EXPECT_EQ(registry.Find("dns")->CreateService(), nullptr) << "it throws";
    }
}

TEST(PluginRegistry, NamesAPlugInWhoseFirstCallsHangAsHanging) {
    for (const fs::path& checker : {fs::path(), fs::path(TEST_PROBES "/hanging/missing")}) {
        SCOPED_TRACE(checker);
        const CNoticeRecorder notices;
        testing::internal::CaptureStderr();
        const CProbePluginRegistry registry(TEST_PROBES "/hanging", checker, std::chrono::milliseconds(500));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("hangingprobe.so: its first calls hang"));
        EXPECT_THAT(registry.Plugins(), IsEmpty());
        EXPECT_THAT(notices.Texts(), ElementsAre("Failed to load the following plugin dll.\n\nhangingprobe.so\n"));
    }
}

TEST(PluginRegistry, AServiceObjectMayOutliveIt) {
    const auto object = CProbePluginRegistry(TEST_PROBES "/scripted").Find(kTestProbe)->CreateService();
    EXPECT_EQ(object->Poll({}).status, EXT_STATUS_OK);
}

} // namespace
