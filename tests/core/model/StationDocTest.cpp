#include "base/Text.h"
#include "base/XmlParser.h"
#include "core/fixture/TestCore.h"
#include "core/model/Captions.h"
#include "core/model/ServiceNode.h"
#include "support/Notices.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

std::string Label(const CTreeNode* node) {
    const auto* device = NodeCast<CDeviceNode>(node);
    return device ? device->Address() : node->Name();
}

class StationDoc : public Test, protected CTestCore {
protected:
    /// As in "Web{10.0.0.1=www[TEST,],}".
    std::string Tree() {
        std::string tree;
        for (const auto& [name, group] : Doc().ServerGroups()) {
            tree += name + '{';
            for (const CDeviceNode* device : group->Devices()) {
                tree += device->Address() + '=' + device->Name() + '[';
                for (const CServiceNode* service : device->Services())
                    tree += service->GetDisplayName() + ',';
                tree += "],";
            }
            tree += '}';
        }
        return tree;
    }

    void ExpectTreeAlsoAfterRestart(const std::string& tree) {
        EXPECT_EQ(Tree(), tree);
        Restart();
        EXPECT_EQ(Tree(), tree) << "after a restart";
    }

    void RecordSignals() {
        const auto hint = [this](const char* sign) {
            return [this, sign](const TViewHint& told) { m_signals.push_back(sign + Label(told.node)); };
        };
        const auto node = [this](const char* sign) {
            return [this, sign](CTreeNode* told) { m_signals.push_back(sign + Label(told)); };
        };
        QObject::connect(&Doc(), &CStationDoc::NodeAdded, hint("added "));
        QObject::connect(&Doc(), &CStationDoc::NodeChanged, hint("changed "));
        QObject::connect(&Doc(), &CStationDoc::DeviceMoved, hint("moved "));
        QObject::connect(&Doc(), &CStationDoc::NodeRemoving, node("removing "));
        QObject::connect(&Doc(), &CStationDoc::NodeRemoved, node("removed "));
        QObject::connect(&Doc(), &CStationDoc::Loaded, [this] { m_signals.emplace_back("loaded"); });
    }

    /// Makes the database refuse a kind of statement, such as "DELETE ON devices".
    void Refuse(const std::string& statement) {
        Env().Database().Execute("CREATE TRIGGER refuse BEFORE " + statement + " BEGIN SELECT RAISE(ABORT, 'no'); END");
    }

    CNoticeRecorder m_notices;
    std::vector<std::string> m_signals;
};

TEST_F(StationDoc, HostileTextsAreData) {
    const std::string address = "x');DROP TABLE devices;--\"><a b=\"&amp;";
    const int id = AddService(address, kTestProbe, "O'Neil").Id();
    ExpectTreeAlsoAfterRestart("O'Neil{" + address + "=[TEST,],}");
    EXPECT_EQ(
        ParseXml(Doc().FindService(id)->GetUiInstance()->GetConfig())->FindPath("isp/server")->GetAttribute("host"),
        address);
}

TEST_F(StationDoc, ALoadAnnouncesParentsFirstAndASecondOneOnlyWhatIsNew) {
    Notify(AddService("10.0.0.1"), "");
    Env().Database().InsertRow(TServiceRow{99, "ORPHAN", ""});
    Restart(false);
    RecordSignals();

    Doc().LoadAsync();
    ASSERT_TRUE(WaitUntil([&] { return !Doc().IsLoading(); }));
    EXPECT_THAT(std::exchange(m_signals, {}),
                ElementsAre("added Operators", "added Production", "added 10.0.0.1", "added TEST", "loaded"));

    Env().Database().Execute("INSERT INTO services (device_id, name) VALUES (1, 'GONE')");
    Doc().LoadAsync();
    ASSERT_TRUE(WaitUntil([&] { return !Doc().IsLoading(); }));
    EXPECT_THAT(m_signals, ElementsAre("added GONE", "loaded"));
    EXPECT_EQ(Doc().Services().rbegin()->second->GetUiInstance(), nullptr);
}

TEST_F(StationDoc, AnAddressIsInAGroupOnce) {
    const TDeviceRow rows[] = {
        {"Web", "a", "10.0.0.1"}, {"Web", "b", "10.0.0.1"}, {"web", "c", "10.0.0.1"}, {"Web", "d", "10.0.0.2"}};
    const std::vector<CDeviceNode*> devices = Doc().AddDevices(rows);
    ASSERT_EQ(devices.size(), 4);
    EXPECT_EQ(devices[1], devices[0]);

    EXPECT_FALSE(Doc().UpdateDevice(*devices[3], {"Web", "e", "10.0.0.1"}));
    EXPECT_THAT(m_notices.Texts(), ElementsAre("10.0.0.1 already has added."));
    ExpectTreeAlsoAfterRestart("Web{10.0.0.1=a[],10.0.0.2=d[],}web{10.0.0.1=c[],}");
}

TEST_F(StationDoc, AMovedServerOutlivesItsOldGroup) {
    CDeviceNode& device = AddService("10.0.0.1", kTestProbe, "Old").Device();
    AddService("10.0.0.2", kTestProbe, "Old");
    RecordSignals();

    ASSERT_TRUE(Doc().UpdateDevice(device, {"New", "www", "10.0.0.9"}));
    ASSERT_TRUE(Doc().DeleteNode(*Doc().FindServerGroup("Old")));
    EXPECT_THAT(m_signals, ElementsAre("added New", "moved 10.0.0.9", "removing Old", "removing 10.0.0.2",
                                       "removing TEST", "removed TEST", "removed 10.0.0.2", "removed Old"));
    EXPECT_EQ(Env().Database().QueryId("SELECT count(*) FROM services"), 1);
    ExpectTreeAlsoAfterRestart("New{10.0.0.9=www[TEST,],}");
}

TEST_F(StationDoc, AGroupIsRenamedWithItsServersButNeverOntoAnother) {
    const TDeviceRow rows[] = {{"Web", "a", "10.0.0.7"}, {"Web", "b", "mx.example"}, {"Db", "c", "10.0.0.8"}};
    Doc().AddDevices(rows);
    CServerGroupNode& group = *Doc().FindServerGroup("Web");

    EXPECT_FALSE(Doc().UpdateServerGroup(group, {"WEB"}));
    EXPECT_FALSE(Doc().UpdateServerGroup(group, {"Db"}));
    EXPECT_THAT(m_notices.Texts(), ElementsAre("Db already has added."));
    EXPECT_TRUE(Doc().UpdateServerGroup(group, {"Mail", true, 5}));
    ExpectTreeAlsoAfterRestart("Db{10.0.0.8=c[],}Mail{10.0.0.7=Mail  7[],mx.example=b[],}");
    EXPECT_EQ(Doc().FindDevice(2)->IconType(), 5);
}

TEST_F(StationDoc, WithTheDatabaseLockedADeleteFailsAndTheNodeStays) {
    CServiceNode& service = AddService();
    RecordSignals();
    {
        const CLockedDatabase locked(Env().Database().File());
        EXPECT_FALSE(Doc().DeleteNode(service));
    }
    EXPECT_TRUE(service.IsAlive());
    EXPECT_THAT(m_signals, IsEmpty());
    EXPECT_THAT(m_notices.Texts(), ElementsAre(HasSubstr("locked")));
    ExpectTreeAlsoAfterRestart("Production{10.0.0.1=[TEST,],}");
}

TEST_F(StationDoc, ADeleteThatFailsHalfWayTakesNothing) {
    CDeviceNode& device = AddService().Device();
    Refuse("DELETE ON devices");
    EXPECT_FALSE(Doc().DeleteNode(device));
    EXPECT_FALSE(Doc().DeleteNode(device.Group()));
    ExpectTreeAlsoAfterRestart("Production{10.0.0.1=[TEST,],}");
}

TEST_F(StationDoc, AnEditOfSeveralServicesIsStoredForAllOrUndone) {
    const std::array services{&AddService("10.0.0.1"), &AddService("10.0.0.2"), &AddService("10.0.0.3", "GONE")};
    const auto disable = [](CExtService& object) { object.SetEnabled(false); };
    RecordSignals();

    Refuse("UPDATE ON services WHEN new.id = 2");
    EXPECT_FALSE(Doc().EditServices(services, disable));
    EXPECT_TRUE(services[0]->GetUiInstance()->IsEnabled());
    EXPECT_EQ(Env().Database().ReadServiceConfig(1), services[0]->ConfigText());

    Env().Database().Execute("DROP TRIGGER refuse");
    EXPECT_TRUE(Doc().EditServices(services, disable));
    EXPECT_THAT(m_signals, ElementsAre("changed TEST", "changed TEST"));
    EXPECT_FALSE(services[1]->IsEnabled());
    Restart();
    EXPECT_FALSE(Doc().FindService(2)->IsEnabled());
}

TEST_F(StationDoc, SettingsThatCannotBeReadAreNeverOverwritten) {
    CServiceNode& service = AddService();
    ASSERT_TRUE(service.SaveConfig("</broken></text>"));
    EXPECT_FALSE(service.SaveFromInstance(*service.GetUiInstance()));
    Restart();
    EXPECT_EQ(Doc().FindService(1)->GetUiInstance(), nullptr);
    EXPECT_EQ(Env().Database().ReadServiceConfig(1), "</broken></text>");
}

TEST_F(StationDoc, DeletingANotificationGroupFreesItsServices) {
    CServiceNode& service = AddService();
    CNotificationNode& group = Notify(service, "");
    ASSERT_TRUE(Doc().UpdateNotificationGroup(group, {"Night", R"(<notifications desc="it's &dq;late&dq;">)"}));
    Restart();
    ASSERT_EQ(Doc().FindService(1)->NotificationId(), 1);
    EXPECT_EQ(Doc().FindNotificationGroup("NIGHT")->Config().GetDescription(), "it's \"late\"");

    EXPECT_FALSE(Doc().DeleteNode(*Doc().FindNotificationGroup("disabled")));
    EXPECT_TRUE(Doc().DeleteNode(*Doc().FindNotificationGroup(1)));
    Restart();
    EXPECT_THAT(Doc().GetNotificationNames(), ElementsAre(Pair(kNoNotification, "Disabled")));
    EXPECT_EQ(Doc().FindService(1)->NotificationId(), kNoNotification);
    EXPECT_EQ(Doc().FindService(1)->GetUiInstance()->GetNotificationName(), "");
}

TEST_F(StationDoc, TasksAreKept) {
    const TReportTask report{"Bob's", "", ReportPeriod::Monthly, ReportFormat::Word, "1;2;"};
    const int reportId = Doc().AddReportTask({});
    EXPECT_TRUE(Doc().UpdateReportTask(reportId, report));
    EXPECT_TRUE(Doc().DeleteReportTask(Doc().AddReportTask({})));
    const int viewId = Doc().AddHtmlViewTask({});
    EXPECT_TRUE(Doc().UpdateHtmlViewTask(viewId, {QString(60, u'웹').toStdString(), "wall", "3;"}));
    EXPECT_TRUE(Doc().DeleteHtmlViewTask(Doc().AddHtmlViewTask({})));

    Restart();
    EXPECT_THAT(Doc().ReportTasks(), ElementsAre(Pair(reportId, report)));
    EXPECT_THAT(Doc().HtmlViewTasks(),
                ElementsAre(Pair(viewId, THtmlViewTask{QString(50, u'웹').toStdString(), "wall", "3;"})));
}

TEST_F(StationDoc, CaptionsDoWithoutMissingNames) {
    CServiceNode& service = AddService("ip", kTestProbe, "G");
    const struct {
        const char* name;
        const char* subName;
        const char* captions; ///< for each style: server, service, their two labels, the graph
    } cases[] = {
        {"n", "s", "n (ip)|TEST/s|n|s|s; n|TEST|ip|n s|n/s; ip|s|G n|n|n/TEST; ||G ip|ip s|ip/s; |||ip|ip/TEST; "},
        {"n", "",
         "n (ip)|TEST|n|n|n/TEST; n|TEST|ip|n|n/TEST; ip|TEST|G n|n|n/TEST; |TEST|G ip|ip|ip/TEST; "
         "|TEST||ip|ip/TEST; "},
        {"", "s",
         "ip|TEST/s|ip|s|s; ip|TEST|ip|ip s|ip/s; ip|s|G ip|ip|ip/TEST; ip||ip|ip s|ip/s; ip||ip|ip|ip/TEST; "},
        {"", "",
         "ip|TEST|ip|ip|ip/TEST; ip|TEST|ip|ip|ip/TEST; ip|TEST|G ip|ip|ip/TEST; ip|TEST|ip|ip|ip/TEST; "
         "ip|TEST|ip|ip|ip/TEST; "},
    };
    for (const auto& [name, subName, expected] : cases) {
        Doc().UpdateDevice(service.Device(), {"G", name, "ip"});
        SetAttribute(service, "poll", "subname", subName);
        std::string captions;
        for (int style = 0; style <= 4; ++style) {
            const TTitleOptions styles{style, style, style, style, style};
            captions +=
                fmt::format("{}|{}|{}|{}|{}; ", FormatDeviceCaption(styles, service.Device()),
                            FormatServiceCaption(styles, service), FormatDeviceLabel(styles, service.Device(), true),
                            FormatServiceLabel(styles, service, true), GetGraphTitle(styles, service));
        }
        EXPECT_EQ(captions, expected);
    }
}

// Stored files and older programs read this text as it stands, odd forms included.
TEST(DefaultServiceConfig, HoldsTheAlertDefaultsAndTheAddressInTheirPlaces) {
    const TAlertOptions alerts{.alert_condition = 1,
                               .alert_interval = 30,
                               .alert_recentresult = 5,
                               .alert_recentfail = 3,
                               .alert_failsequence = 4};
    const std::string text = DefaultServiceConfig(alerts, "10.1.1.5");
    const std::vector<std::string> lines = Split(text, '\n');
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(text.size(), 346u + 6 + 8) << "346 characters besides the six digits and the address";
    EXPECT_EQ(lines[0], "<poll fpoll=\"1\" subname=>");
    EXPECT_EQ(lines[4], "\t<day type=\"0\" dayofweek=\"FFFFFFF\"></day>");
    EXPECT_EQ(lines[5], "\t<time type =\"0\" start=\"9\" end=\"17\"></time>");
    EXPECT_EQ(lines[11], "\t<condition basediv=\"1\" recentresult=\"5\" recentfail=\"3\" failsequence=\"4\" "
                         "interval=\"30\"></condition>");
    EXPECT_EQ(lines[15], "\t<server host=\"10.1.1.5\">");
    EXPECT_EQ(lines[17], "</isp>");
}

TEST(NotifyGroupConfig, ReadsItsMethodsOrGivesDefaults) {
    const struct {
        const char* text;
        bool isGroup;
        std::vector<int> methods;
    } cases[] = {
        {"", true, {}},
        {R"(<notifications group="no"><method id="4"></method></notifications></a></b>)", true, {}},
        {R"(<notifications group="no"><method id="4"></method></notifications>)", false, {4}},
        {R"(<NOTIFICATIONS group="No"><method id="6"></method><method></method></NOTIFICATIONS>)", true, {6, 0}},
    };
    for (const auto& [text, isGroup, methods] : cases) {
        const CNotifyGroupConfig config(text);
        EXPECT_EQ(config.IsGroup(), isGroup) << text;
        EXPECT_EQ(config.GetMethodIds(), methods) << text;
        EXPECT_EQ(config.GetFirstMethodId(), methods.empty() ? -1 : methods[0]) << text;
    }
}

} // namespace
