#include "base/Text.h"
#include "base/XmlParser.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "station/fixture/TestStation.h"
#include "support/Daemons.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "ui/dialogs/ApplyAllWizard.h"
#include "ui/dialogs/DiscoveryScan.h"
#include "widgets/HelpWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWizard>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>

#include <thread>

using namespace testing;
using namespace std::chrono_literals;

namespace {

class Setup : public Test, public CTestStation {
protected:
    Setup() : CTestStation(ProgramFolder()) {}

    /// Runs the new-server wizard on the group over a.b.c.first to last, and finishes it when the scan has ended,
    /// unless `whileScanning` says otherwise. Returns how long the scan took.
    std::chrono::milliseconds AddServers(CServerGroupNode& group, const std::string& first, int last,
                                         const std::function<void(QWizard&)>& whileScanning = {}) {
        std::chrono::milliseconds took{};
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            Click(wizard, "method1");
            Type(wizard, "start", ToQString(first));
            Type(wizard, "end", QString::number(last));
            Click(*wizard.button(QWizard::NextButton));
            Click(*wizard.button(QWizard::NextButton));
            const CStopwatch watch;
            if (whileScanning)
                whileScanning(wizard);
            EXPECT_TRUE(WaitUntil([&] { return wizard.button(QWizard::FinishButton)->isEnabled(); }, 30s));
            took = std::chrono::duration_cast<std::chrono::milliseconds>(watch.Elapsed());
            EXPECT_TRUE(wizard.button(QWizard::BackButton)->isEnabled() &&
                        wizard.button(QWizard::CancelButton)->isEnabled())
                << "the scan has ended";
            ExpectFits(wizard, "new-server-found");
            Type(wizard, "name", "lab");
            Click(*wizard.button(QWizard::FinishButton));
        });
        App().Commands().Run(Command::NewServer, {&group});
        return took;
    }

    std::map<std::string, std::set<std::string>> ServicesByAddress() {
        std::map<std::string, std::set<std::string>> services;
        for (const auto& [id, device] : Doc().Devices()) {
            auto& types = services[device->Address()];
            for (const CServiceNode* service : device->Services())
                types.insert(service->Name());
        }
        return services;
    }
};

TEST(Discovery, ChoosesRangesAndProbeTimeOuts) {
    EXPECT_THAT(AddressRange("10.0.0.5", 5), ElementsAre("10.0.0.5"));
    EXPECT_THAT(AddressRange("10.0.0.5", 3), IsEmpty());
    EXPECT_THAT(AddressRange("10.0.0.250", 300), IsEmpty()) << "an end beyond 255 does not wrap round";
    using Range = std::pair<std::string, int>;
    EXPECT_EQ(SubnetRange("10.0.0.200", "255.255.255.128"), Range("10.0.0.129", 254));
    EXPECT_EQ(SubnetRange("10.0.0.70", "255.255.255.192"), Range("10.0.0.65", 126));
    for (const char* address : {"10.0.0.7", "10.0.0.255"}) {
        for (const char* mask : {"255.255.255.254", "255.255.255.255"}) {
            const auto [start, end] = SubnetRange(address, mask);
            EXPECT_THAT(AddressRange(start, end), IsEmpty()) << address << " " << mask;
        }
    }
    const std::pair<int, int> timeouts[] = {{1, 1500}, {9, 1500}, {10, 2000}, {349, 3000}, {350, 5000}};
    for (const auto& [rtt, timeout] : timeouts)
        EXPECT_EQ(CDiscoveryScan::ProbeTimeout(rtt).count(), timeout) << rtt;
}

TEST(Discovery, AnEmptyRangeFinishesAtOnce) {
    CDiscoveryScan scan({}, {}, {}, nullptr);
    bool finished = false;
    QObject::connect(&scan, &CDiscoveryScan::Finished, [&] { finished = true; });
    scan.Start();
    EXPECT_TRUE(WaitUntil([&] { return finished; }, 1s));
    EXPECT_FALSE(scan.IsRunning());
}

/// Addresses and routes of the loopback device while it lives, so that a test leaves the network as it found it.
class CLoopbackNetwork {
public:
    /// Each entry is `ip`'s object ("addr" or "route") and its prefix.
    explicit CLoopbackNetwork(std::initializer_list<std::pair<std::string, std::string>> entries) : m_entries(entries) {
        for (const auto& [object, prefix] : m_entries)
            RunTool("ip", {object, "replace", prefix, "dev", "lo"});
    }
    ~CLoopbackNetwork() {
        for (const auto& [object, prefix] : m_entries) {
            try {
                RunTool("ip", {object, "del", prefix, "dev", "lo"});
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

/// One processor, as the scan sees it, while it lives: few workers, a slow scan.
class COneProcessor {
public:
    COneProcessor() {
        WriteFileAtomically(HomeFolder() / "online", "0\n");
        RunTool("mount", {"--bind", (HomeFolder() / "online").string(), kOnline});
    }
    ~COneProcessor() { umount2(kOnline, MNT_DETACH); }

private:
    static constexpr const char* kOnline = "/sys/devices/system/cpu/online";
};

TEST_F(Setup, TheNewServerWizardFindsTheHostsOfARangeAndTheirServicesOnce) {
    const CLoopbackNetwork network({{"addr", "10.20.30.5/32"}, {"addr", "10.20.30.6/32"}});
    const CNginx nginx(8081, "", "server { listen 10.20.30.5:80; }");
    const CFtpServer ftp("10.20.30.6");
    CServerGroupNode& group = Doc().AddServerGroup("Lab");

    AddServers(group, "10.20.30.1", 10);
    const std::map<std::string, std::set<std::string>> expected{
        {"10.20.30.5", {"HTTP", "PING"}},
        {"10.20.30.6", {"FTP", "PING"}},
    };
    EXPECT_EQ(ServicesByAddress(), expected);
    EXPECT_EQ(Doc().Devices().begin()->second->Name(), "lab  5");

    InstallLanguage(Language::Korean); // to look at the pages in both languages
    AddServers(group, "10.20.30.1", 10);
    EXPECT_EQ(ServicesByAddress(), expected) << "a second scan adds nothing";
    EXPECT_EQ(Doc().Services().size(), 4u);
}

TEST_F(Setup, AnEmptyStationMonitorsWhatTheWizardsFoundOnceF7IsPressed) {
    const CLoopbackNetwork network({{"addr", "10.20.30.5/32"}});
    const CNginx nginx(8081, "", "server { listen 10.20.30.5:80; }");
    User().OnDialog([](QDialog& wizard) {
        Type(wizard, "groupName", "Lab");
        dynamic_cast<QWizard&>(wizard).button(QWizard::FinishButton)->click();
    });
    Trigger(Command::NewServerGroup);
    CServerGroupNode* group = Doc().FindServerGroup("Lab");
    ASSERT_NE(group, nullptr);
    AddServers(*group, "10.20.30.4", 6);
    ASSERT_EQ(Doc().Services().size(), 2u);

    Press(Qt::Key_F7);
    RunCycle();
    for (const auto& [id, service] : Doc().Services())
        EXPECT_EQ(service->LastResult().status, EXT_STATUS_OK)
            << service->Name() << " " << service->LastResult().message;
}

TEST_F(Setup, TheNewServerWizardRefusesARangeThatRunsBackwardsOrBeyond255) {
    CServerGroupNode& group = Doc().AddServerGroup("Lab");
    for (const char* end : {"3", "300", ""}) {
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            Click(wizard, "method1");
            Type(wizard, "start", "10.0.0.5");
            Type(wizard, "end", end);
            wizard.next();
            EXPECT_EQ(wizard.currentId(), wizard.startId()) << end;
        });
        App().Commands().Run(Command::NewServer, {&group});
    }
    EXPECT_THAT(User().TakeMessages(), Each(Eq("Invalid IP boundaries.")));
    EXPECT_EQ(Env().LastIp1(), "") << "a refused range is not remembered";
}

TEST_F(Setup, StopEndsTheScanOfASilentSubnetAtOnce) {
    const CLoopbackNetwork network({{"route", "10.99.0.0/24"}});
    // On one processor the scan has so few workers that, unstopped, it would take half a minute: far longer than
    // a stopped one takes on a loaded machine.
    const COneProcessor processor;
    ASSERT_EQ(std::thread::hardware_concurrency(), 1U);
    CServerGroupNode& group = Doc().AddServerGroup("Lab");
    const auto took = AddServers(group, "10.99.0.1", 254, [](QWizard& wizard) {
        QTest::qWait(300);
        EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled()) << "the scan still runs";
        Click(wizard, "stop");
    });
    EXPECT_LT(took, 15s);
    EXPECT_THAT(Doc().Devices(), IsEmpty());
}

/// The address and status of each row of the hosts list, as they stand.
std::vector<std::string> HostRows(const QTreeWidget& hosts) {
    std::vector<std::string> rows;
    for (int i = 0; i < hosts.topLevelItemCount(); ++i)
        rows.push_back((hosts.topLevelItem(i)->text(0) + " " + hosts.topLevelItem(i)->text(1)).toStdString());
    return rows;
}

TEST_F(Setup, AScanShowsItsRowsAndProgressAndStopKeepsTheRowsFound) {
    const CLoopbackNetwork network({{"route", "10.99.0.0/24"}, {"addr", "10.99.0.3/32"}});
    const COneProcessor processor;
    CServerGroupNode& group = Doc().AddServerGroup("Lab");
    InBothLanguages([&] {
        AddServers(group, "10.99.0.1", 254, [](QWizard& wizard) {
            // Only what is on show counts: a person sees the rows, the progress and Stop, and no name yet.
            const auto* hosts = qobject_cast<QTreeWidget*>(Usable(wizard, "hosts"));
            ASSERT_NE(hosts, nullptr);
            EXPECT_EQ(hosts->topLevelItemCount(), 254);
            ASSERT_TRUE(WaitUntil([&] { return HostRows(*hosts)[2].starts_with("10.99.0.3 +"); }));
            const auto* progress = qobject_cast<QLabel*>(Usable(wizard, "progressText"));
            ASSERT_NE(progress, nullptr);
            EXPECT_FALSE(progress->text().isEmpty());
            EXPECT_FALSE(Child<QLineEdit>(wizard, "name").isVisible());
            // Stop is the one button to press while the scan runs.
            for (const QWizard::WizardButton which :
                 {QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton})
                EXPECT_FALSE(wizard.button(which)->isEnabled()) << which;
            ExpectFits(wizard, "new-server-scanning");
            Click(wizard, "stop");
            ASSERT_TRUE(WaitUntil([&] { return hosts->topLevelItemCount() == 1; }));
            for (const QWizard::WizardButton which :
                 {QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton})
                EXPECT_TRUE(wizard.button(which)->isEnabled()) << which;
            EXPECT_THAT(HostRows(*hosts), ElementsAre(StartsWith("10.99.0.3 +")));
            // Its services were still to be asked for, so it waits to be chosen.
            auto* list = qobject_cast<QTreeWidget*>(Usable(wizard, "hosts"));
            ASSERT_NE(list, nullptr);
            const QRect cell = list->visualRect(list->model()->index(0, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {cell.right() - 4, cell.center().y()});
            if (list->topLevelItem(0)->checkState(0) != Qt::Checked)
                QTest::keyClick(list, Qt::Key_Space);
            EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
        });
    });
    ASSERT_EQ(Doc().Devices().size(), 1U);
    EXPECT_EQ(Doc().Devices().begin()->second->Address(), "10.99.0.3");
}

/// Takes the effective capabilities from this thread, and so from the threads it starts, while it lives.
class CWithoutCapabilities {
public:
    CWithoutCapabilities() {
        EXPECT_EQ(syscall(SYS_capget, &m_header, m_saved), 0);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective = lowered[1].effective = 0;
        EXPECT_EQ(syscall(SYS_capset, &m_header, lowered), 0);
    }
    ~CWithoutCapabilities() { EXPECT_EQ(syscall(SYS_capset, &m_header, m_saved), 0); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

TEST_F(Setup, AScanThatMayNotPingSaysSo) {
    CServerGroupNode& group = Doc().AddServerGroup("Lab");
    {
        const CWithoutCapabilities lowered;
        AddServers(group, "127.0.0.1", 1);
    }
    EXPECT_THAT(User().TakeMessages(), ElementsAre("This user may not send ping requests, so no server could answer."));
    EXPECT_THAT(Doc().Devices(), IsEmpty());
}

/// The page and the part of it that the help window shows; empty without one.
QString ShownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<CHelpWindow*>(window) && window->isVisible()) {
            const QUrl source = window->findChild<QTextBrowser*>()->source();
            window->close();
            return source.fileName() + "#" + source.fragment();
        }
    }
    return {};
}

TEST_F(Setup, HelpOpensThePartOfTheStepShown) {
    const auto helpOfEachStep = [this](Command command, CTreeNode* node) {
        QStringList shown;
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            if (auto* properties = wizard.findChild<QTreeWidget*>("properties"))
                properties->topLevelItem(0)->setCheckState(0, Qt::Checked);
            if (wizard.findChild<QLineEdit*>("start")) {
                Type(wizard, "start", "10.0.0.5");
                Type(wizard, "end", "5");
            }
            for (int step = 0; step < static_cast<int>(wizard.pageIds().size()); ++step) {
                if (step > 0)
                    wizard.next();
                wizard.button(QWizard::HelpButton)->click();
                shown << ShownHelp();
            }
            wizard.reject();
        });
        App().Commands().Run(command, {node});
        return shown;
    };
    CServiceNode& service = AddService("10.0.0.1", "PING");
    EXPECT_EQ(helpOfEachStep(Command::NewServer, &service.Device().Group()),
              QStringList({"man_device.htm#step1", "man_device.htm#step2", "man_device.htm#step3"}));
    EXPECT_EQ(helpOfEachStep(Command::CopyProperties, &service),
              QStringList({"man_svcapplyall.htm#step1", "man_svcapplyall.htm#step2"}));
}

TEST_F(Setup, TheNewServiceWizardAddsTheServiceOfItsSheetOnlyAfterOk) {
    CDeviceNode& device = AddService("10.0.0.1", "PING").Device();
    const auto addPing = [&](bool ok) {
        User().OnDialog([](QDialog& wizard) {
            auto& types = Child<QTreeWidget>(wizard, "types");
            const QList<QTreeWidgetItem*> ping = types.findItems("PING", Qt::MatchExactly);
            ASSERT_EQ(ping.size(), 1);
            types.setCurrentItem(ping.front());
            emit types.itemDoubleClicked(ping.front(), 0);
        });
        User().OnDialog([ok](QDialog& sheet) {
            Type(sheet, "subName", "gateway");
            ok ? sheet.accept() : sheet.reject();
        });
        App().Commands().Run(Command::NewService, {&device});
    };
    addPing(false);
    EXPECT_EQ(device.Services().size(), 1u) << "a cancelled sheet adds nothing";
    addPing(true);
    ASSERT_EQ(device.Services().size(), 2u);
    const CServiceNode& added = *device.Services().back();
    EXPECT_EQ(added.Name(), "PING");
    EXPECT_EQ(added.SubName(), "gateway");
    EXPECT_EQ(Env().Database().ReadServiceConfig(added.Id()), added.ConfigText());
}

TEST_F(Setup, AServiceSheetThatTurnsOnEveryFailureForgetsTheFailuresCounted) {
    CServiceNode& service = AddService("10.0.0.1", "PING");
    SetAttribute(service, "alert/condition", "basediv", std::to_string(kAlertOnFailSequence | kAlertOnRecovery));
    for (int i = 0; i < 3; ++i)
        service.AlertState().Record(EXT_STATUS_ERROR);
    const auto edit = [&](const std::function<void(QDialog&)>& change) {
        User().OnDialog([&](QDialog& sheet) {
            change(sheet);
            sheet.accept();
        });
        App().Commands().Run(Command::ServiceProperties, {&service});
    };

    edit([](QDialog& sheet) { Type(sheet, "subName", "gateway"); });
    EXPECT_EQ(service.SubName(), "gateway");
    EXPECT_EQ(service.AlertState().ConsecutiveFailures(), 3) << "the rule of every failure stayed off";

    edit([](QDialog& sheet) { Click(sheet, "everyFailure"); });
    User().TakeMessages();
    EXPECT_EQ(service.GetUiInstance()->GetAlertConditions() & kAlertOnEveryFailure, kAlertOnEveryFailure);
    EXPECT_EQ(service.AlertState().ConsecutiveFailures(), 0);
    EXPECT_THAT(Env().Database().ReadServiceConfig(service.Id()).value(), HasSubstr("gateway"));
}

/// Each attribute of a settings text by its element's path.
std::map<std::string, std::string> Flatten(const std::string& settings) {
    std::map<std::string, std::string> values;
    std::function<void(const CXmlNode&, const std::string&)> walk = [&](const CXmlNode& node, const std::string& path) {
        for (const TXmlAttr& attribute : node.Attributes())
            values[path + "@" + attribute.name] = attribute.value;
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.GetChild(i)->IsElement())
                walk(*node.GetChild(i), path + "/" + ::ToLower(node.GetChild(i)->Name()));
        }
    };
    walk(*ParseXml(settings), "");
    return values;
}

TEST_F(Setup, CopyingTheAlertIntervalChangesNothingElse) {
    CServiceNode& source = AddService("10.0.0.1", "PING");
    SetAttribute(source, "alert/condition", "interval", "360");
    SetAttribute(source, "alert/condition", "recentfail", "7");
    SetAttribute(source, "poll", "fpoll", "0");
    CServiceNode& http = AddService("10.0.0.2", "HTTP");
    SetAttribute(http, "isp/requests/request", "url", "http://10.0.0.2/x");
    CServiceNode& ping = AddService("10.0.0.3", "PING");
    const std::vector<CServiceNode*> targets{&http, &ping};
    std::vector<std::map<std::string, std::string>> before;
    for (CServiceNode* target : targets) {
        // As a probe's sheet stores them, with its own defaults written out.
        ASSERT_TRUE(target->SaveConfig(target->GetUiInstance()->GetConfig()));
        before.push_back(Flatten(target->ConfigText()));
    }

    const TCommonGroups interval{.interval = true};
    EXPECT_EQ(ApplyCommonSettings(Doc(), source.ConfigText(), interval, targets, &Frame()), 2);
    for (size_t i = 0; i < targets.size(); ++i) {
        std::map<std::string, std::string> after =
            Flatten(Env().Database().ReadServiceConfig(targets[i]->Id()).value());
        EXPECT_EQ(after["/alert/condition@interval"], "360");
        after["/alert/condition@interval"] = before[i]["/alert/condition@interval"];
        EXPECT_EQ(after, before[i]) << targets[i]->Name();
    }
    EXPECT_EQ(TCommonTexts(*ping.GetUiInstance()).interval, "Alert at 6 hour interval");
}

TEST_F(Setup, NamesTheConditionsOfTheSourceWithTheFailuresFirst) {
    CServiceNode& source = AddService("10.0.0.1", "PING");
    SetAttribute(source, "alert/condition", "basediv", "10");
    SetAttribute(source, "alert/condition", "recentresult", "5");
    SetAttribute(source, "alert/condition", "recentfail", "3");
    EXPECT_EQ(TCommonTexts(*source.GetUiInstance()).condition,
              "DOWN alert after Service was down (3 of 5) times recently, UP alert");
}

} // namespace
