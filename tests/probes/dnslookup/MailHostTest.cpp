#include "probes/dnslookup/library/MailHost.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "support/Daemons.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kZone =
    "host-record=web.test,127.0.0.9\nhost-record=brief.test,127.0.0.8,0\ncname=www.test,web.test\n"
    "mx-host=shop.test,www.test\nmx-host=direct.test,127.0.0.7\nmx-host=lost.test,gone.test\n";

std::string Find(int (*lookup)(const char*, TDnsLookupResult*), const char* name) {
    TDnsLookupResult result{};
    if (const int error = lookup(name, &result))
        return std::to_string(error);
    return fmt::format("{}", fmt::join(result.addresses, result.addresses + result.count, " "));
}

TEST(MailHost, FindsHostsAndMailServers) {
    const CNameServer dnsmasq(kZone);
    ASSERT_EQ(DC_Initialize(nullptr, "127.0.0.2", "127.0.0.1"), 1);
    const std::tuple<decltype(&DC_Lookup), const char*, const char*> cases[] = {
        {DC_LookupA, "www.test", "127.0.0.9"},     {DC_LookupMX, "shop.test", "127.0.0.9"},
        {DC_LookupMX, "direct.test", "127.0.0.7"}, {DC_LookupMX, "web.test", "9501"},
        {DC_Lookup, "web.test", "127.0.0.9"},      {DC_LookupMX, "lost.test", "9002"},
        {DC_Lookup, "gone.test", "9003"},          {DC_LookupA, "shop.test", "9501"},
    };
    for (const auto& [lookup, name, found] : cases)
        EXPECT_EQ(Find(lookup, name), found) << name;

    EXPECT_EQ(DC_SetNameServer(nullptr, ""), 0);
    DC_Uninitialize();
    EXPECT_EQ(Find(DC_LookupA, "web.test"), "127.0.0.9") << "from the system's name server";
}

TEST(MailHost, KeepsAnswersWhileTheyLive) {
    CNameServer dnsmasq(kZone);
    const fs::path victim = dnsmasq.WriteFile("victim", "kept");
    fs::create_symlink(victim, dnsmasq.Folder() / "cache.ixd");
    EXPECT_EQ(DC_Initialize("/missing/cache", "127.0.0.1", nullptr), 0);
    ASSERT_EQ(DC_Initialize((dnsmasq.Folder() / "cache").c_str(), "127.0.0.1", nullptr), 1);
    Find(DC_Lookup, "shop.test");
    EXPECT_EQ(Find(DC_LookupA, "brief.test"), "127.0.0.8");

    dnsmasq.Stop();
    EXPECT_EQ(Find(DC_LookupMX, "SHOP.test"), "127.0.0.9");
    EXPECT_TRUE(WaitUntil([] { return Find(DC_LookupA, "brief.test") == "10061"; }));
    EXPECT_EQ(fs::file_size(dnsmasq.Folder() / "cache.ixd"), 12U + 2 * 316);
    EXPECT_EQ(fs::status(dnsmasq.Folder() / "cache.ixd").permissions(), fs::perms{0600});
    EXPECT_EQ(ReadFile(victim), "kept");
    DC_Uninitialize();
}

} // namespace
