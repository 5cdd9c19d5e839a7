#include "core/fixture/TestCore.h"
#include "core/porting/DataPorting.h"
#include "core/porting/SettingsRewrite.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace testing;
using namespace std::chrono_literals;

namespace {

const fs::path kFixtures = JET_FIXTURES;

class Porting : public Test {
protected:
    Porting() { ResetHome(); }

    CTestCore& Station() { return *m_station; }
    CStationDoc& Doc() { return m_station->Doc(); }

    TImportResult Import(const fs::path& file) {
        CDataPorting porting(m_station->Env().Database());
        porting.Open(file);
        porting.GetRecordCount();
        CProgress progress;
        TImportResult result = porting.Run(progress);
        Doc().Load();
        return result;
    }

    int Count(const char* table) {
        return m_station->Env().Database().QueryId(fmt::format("SELECT count(*) FROM {}", table));
    }

    /// The service of that type, in the server of that address.
    const CServiceNode* Find(std::string_view address, std::string_view type) {
        for (const auto& [id, service] : Doc().Services()) {
            if (service->Device().Address() == address && service->Name() == type)
                return service.get();
        }
        return nullptr;
    }

    /// Group, server and type of every service, with the name of its notification group.
    std::multiset<std::tuple<std::string, std::string, std::string, std::string>> Tree() {
        std::multiset<std::tuple<std::string, std::string, std::string, std::string>> tree;
        for (const auto& [id, service] : Doc().Services())
            tree.emplace(service->Device().GroupName(), service->Device().Address(), service->Name(),
                         NotificationName(service.get()));
        return tree;
    }

    std::string NotificationName(const CServiceNode* service) {
        const CNotificationNode* group = Doc().FindNotificationGroup(service->NotificationId());
        return group ? group->Name() : "?";
    }

    std::unique_ptr<CTestCore> m_station = std::make_unique<CTestCore>(ProgramFolder());
};

TEST_F(Porting, ImportsEachJetFileWithItsNamesItsLongSettingsAndItsNotifications) {
    if (!fs::exists(kFixtures / "monitor-4.0.bin"))
        GTEST_SKIP() << "no Jet files in " << kFixtures;
    const std::tuple<const char*, const char*, int> cases[] = {
        {"monitor-4.0.bin", "Windows Disk", 0},
        {"monitor-3.0.bin", "Windows Disk", 0},
        {"monitor-2.5.bin", nullptr, 1},
    };
    for (const auto& [file, third, dropped] : cases) {
        m_station = std::make_unique<CTestCore>(ProgramFolder());
        const TImportResult result = Import(kFixtures / file);
        EXPECT_EQ(result.dropped, dropped) << file;
        EXPECT_THAT(result.failures, IsEmpty()) << file;
        ASSERT_NE(Doc().FindServerGroup("서울"), nullptr) << file;
        ASSERT_NE(Doc().FindServerGroup("O'Neil's"), nullptr) << file;
        const CServiceNode* http = Find("127.0.0.4", "HTTP");
        const CServiceNode* ping = Find("127.0.0.9", "PING");
        ASSERT_TRUE(http && ping) << file;
        EXPECT_EQ(http->Device().Name(), "web");
        EXPECT_EQ(ping->Device().Name(), "") << "a name that equals the address is dropped";
        EXPECT_EQ(http->SubName(), "home") << file;
        EXPECT_EQ(NotificationName(http), "ops") << file;
        EXPECT_EQ(NotificationName(ping), "desk") << file;

        const std::string& settings = http->ConfigText();
        const size_t url = settings.find("url=\"");
        ASSERT_NE(url, std::string::npos) << file;
        EXPECT_EQ(settings.find('"', url + 5) - url - 5, 6017u) << file;
        if (third) {
            EXPECT_NE(Find("127.0.0.9", third), nullptr) << file;
        }
        EXPECT_EQ(Doc().Services().size(), third ? 3u : 2u) << file;
    }
}

TEST_F(Porting, ASecondImportAddsTheServicesAgainButNotTheServers) {
    if (!fs::exists(kFixtures / "monitor-4.0.bin"))
        GTEST_SKIP() << "no Jet files in " << kFixtures;
    EXPECT_EQ(Import(kFixtures / "monitor-4.0.bin").servers, 2);
    const TImportResult again = Import(kFixtures / "monitor-4.0.bin");
    EXPECT_EQ(again.servers, 0);
    EXPECT_EQ(again.services, 3);
    EXPECT_EQ(Doc().Devices().size(), 2u);
    EXPECT_EQ(Doc().Services().size(), 6u);
    // Each import's services name that import's groups.
    std::set<int> groups;
    for (const auto& [id, service] : Doc().Services())
        groups.insert(service->NotificationId());
    EXPECT_EQ(groups.size(), 5u);
}

TEST_F(Porting, AGarbageOrCutFileImportsNothingAndSaysSo) {
    Station().AddService("10.0.0.1");
    const fs::path ours = Station().Env().Database().File();
    const fs::path folder = HomeFolder();
    std::vector<std::pair<std::string, std::string>> files{
        {"garbage.bin", std::string(8192, '\x5a')},
        {"empty.bin", ""},
        {"cut-ours.bin", ReadFile(ours).substr(0, 2048)},
    };
    if (fs::exists(kFixtures / "monitor-4.0.bin")) {
        const std::string jet = ReadFile(kFixtures / "monitor-4.0.bin");
        files.emplace_back("cut-jet.bin", jet.substr(0, 4096));
        files.emplace_back("cut-jet-late.bin", jet.substr(0, jet.size() / 2));
    }
    for (const auto& [name, bytes] : files) {
        WriteFileAtomically(folder / name, bytes);
        EXPECT_THROW(Import(folder / name), CImportError) << name;
        EXPECT_EQ(Count("devices"), 1) << name;
        EXPECT_EQ(Count("services"), 1) << name;
        EXPECT_EQ(Count("notifications"), 0) << name;
    }
    EXPECT_THROW(Import(folder / "missing.bin"), CImportError);
}

TEST_F(Porting, AnExportMovesTheTreeAndItsWorkingPasswordsToAnotherHome) {
    CNginx nginx(80, R"(location / { auth_basic "x"; auth_basic_user_file @DIR@/users; })");
    nginx.WriteFile("users", "watcher:{PLAIN}s3cret\n");
    CServiceNode& http = Station().AddService("127.0.0.1", "HTTP", "Web");
    Station().SetAttribute(http, "isp/server", "user", "watcher");
    Station().SetAttribute(http, "isp/server", "pass", CSecret::FromPlain("s3cret").Stored());
    Station().SetAttribute(http, "isp/requests/request", "url", nginx.Url("/"));
    CServiceNode& ping = Station().AddService("127.0.0.2", "PING", "서울");
    Station().Notify(ping, "<method id=\"3\" do=\"1\" div=\"beep\"></method>");
    ASSERT_THAT(http.GetUiInstance()->Poll({5s, 5s}).status, EXT_STATUS_OK);
    const auto tree = Tree();

    const fs::path exported = HomeFolder() / "exported.bin";
    ExportConfiguration(Station().Env().Database(), exported);
    struct stat info {};
    ASSERT_EQ(stat(exported.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(exported).find("s3cret"), std::string::npos) << "the password is not in the clear";
    EXPECT_THROW(ExportConfiguration(Station().Env().Database(), Station().Env().Database().File()), CSystemError);

    const std::string keep = ReadFile(exported);
    m_station.reset();
    ResetHome(); // another user's key
    WriteFileAtomically(HomeFolder() / "moved.bin", keep);
    m_station = std::make_unique<CTestCore>(ProgramFolder());
    Import(HomeFolder() / "moved.bin");

    EXPECT_EQ(Tree(), tree);
    const CServiceNode* moved = Find("127.0.0.1", "HTTP");
    ASSERT_NE(moved, nullptr);
    EXPECT_THAT(moved->ConfigText(), HasSubstr(std::string(CSecret::kSealedPrefix)));
    EXPECT_EQ(const_cast<CServiceNode*>(moved)->GetUiInstance()->Poll({5s, 5s}).status, EXT_STATUS_OK);
}

TEST_F(Porting, AServiceNamingAGroupThatTheFileLacksIsLeftWithoutOne) {
    CServiceNode& ping = Station().AddService("127.0.0.2", "PING");
    Station().SetAttribute(ping, "alert/notification", "id", "2");
    const fs::path exported = HomeFolder() / "exported.bin";
    ExportConfiguration(Station().Env().Database(), exported);
    const std::string keep = ReadFile(exported);
    m_station.reset();
    ResetHome();
    WriteFileAtomically(HomeFolder() / "moved.bin", keep);
    m_station = std::make_unique<CTestCore>(ProgramFolder());
    // Here the same id names a group of ours that has nothing to do with that service.
    for (const char* name : {"night", "desk"})
        ASSERT_NE(Doc().AddNotificationGroup({name, "<notifications></notifications>"}), nullptr);
    ASSERT_NE(Doc().FindNotificationGroup(2), nullptr);

    Import(HomeFolder() / "moved.bin");
    const CServiceNode* moved = Find("127.0.0.2", "PING");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->NotificationId(), kNoNotification);
}

TEST(SettingsRewrite, TurnsOlderTextsIntoThePresentForms) {
    const TOldService25 unknown{.type = "Gopher", .subName = "a\"b", .settings = "<isp><x></x></isp>", .groupId = 7};
    EXPECT_EQ(ConvertSettings25(unknown),
              fmt::format(fmt::runtime(kSettingsHead25), "", "a&dq;b", 7, "", "1", "5", "3", "3", "0"));
    const TOldService25 ping{.type = "ping", .settings = "<isp><server host=\"h\" port=\"7\"></server></isp>"};
    EXPECT_THAT(ConvertSettings25(ping), AllOf(HasSubstr("host=\"h\""), Not(HasSubstr("port="))));

    EXPECT_THAT(
        ConvertSettings30("<alert use=\"1\"><group id=\"3\" name=\"ops\"></group></alert>"),
        AllOf(HasSubstr("<notification"), HasSubstr("id=\"3\""), Not(HasSubstr("<group")), Not(HasSubstr("use="))));
    EXPECT_THAT(ConvertGroup25("<mnggroup name=\"n\"><m id=\"4\" parameter=\"$server $state\" basediv=\"1\"></m>"
                               "<m id=\"2\" parameter=\"$server\"></m></mnggroup>"),
                AllOf(HasSubstr("\"%d %w\""), HasSubstr("\"$server\""), Not(HasSubstr("basediv"))));
    EXPECT_EQ(RenameGroupElements("<mnggroup a=\"1\"><m name=\"beep\"></m></mnggroup>"),
              "<notifications a=\"1\"><m name=\"sound\"></m></notifications>");
    EXPECT_EQ(RenameServiceType("port"), "TCP PORT");
    EXPECT_EQ(RenameServiceType("WMI Disk"), "Windows Disk");
    EXPECT_EQ(RenameServiceType("wmi disk"), "wmi disk");
}

} // namespace
