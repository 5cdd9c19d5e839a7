#include "tools/ping/window/PingWindow.h"

#include "platform/Files.h"
#include "support/Waiting.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QListWidget>

#include <fcntl.h>
#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

void SetKernelValue(const std::string& name, std::string_view value) {
    CFile("/proc/sys/net/ipv4/" + name, O_WRONLY).WriteAt(0, value);
}

std::vector<std::string> Replies(const QDialog& window) {
    const auto& list = Child<QListWidget>(window, "replies");
    std::vector<std::string> lines;
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(list.item(row)->text().toStdString());
    return lines;
}

/// Pings `host` until `lines` lines have come, then stops.
std::vector<std::string> PingUntil(CPingWindow& window, const QString& host, size_t lines) {
    Child<QComboBox>(window, "host").setEditText(host);
    Click(window, "start");
    EXPECT_TRUE(WaitUntil([&] { return Replies(window).size() >= lines || !window.IsRunning(); }));
    Click(window, "stop");
    return Replies(window);
}

TEST(PingUtil, ListsEachAnswerAndEachSilence) {
    CPingWindow window;
    window.show();
    const auto answered = PingUntil(window, "127.0.0.9", 3);
    EXPECT_THAT(answered.front(), StartsWith("Pinging 127.0.0.9 [127.0.0.9] with 32 bytes of data:"));
    EXPECT_THAT(answered.at(1), StartsWith("Reply from 127.0.0.9: bytes=32 time"));
    EXPECT_THAT(answered.at(2), HasSubstr("TTL="));
    EXPECT_FALSE(window.IsRunning());

    SetKernelValue("icmp_echo_ignore_all", "1");
    EXPECT_THAT(PingUntil(window, "127.0.0.9", 2), Contains("Reply from 127.0.0.9: Request time out"));
    SetKernelValue("icmp_echo_ignore_all", "0");

    const auto unknown = PingUntil(window, "no-such-host.invalid", 1);
    ASSERT_EQ(unknown.size(), 1);
    EXPECT_THAT(unknown.front(), testing::Not(StartsWith("Pinging")));
}

TEST(PingUtil, Fits) {
    InBothLanguages([] {
        CPingWindow window;
        window.show();
        PingUntil(window, "127.0.0.9", 3);
        ExpectFits(window, "ping-util");
    });
}

} // namespace
