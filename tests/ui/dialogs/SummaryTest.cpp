#include "core/model/DeviceNode.h"
#include "core/model/NotificationNode.h"
#include "core/model/ProbePlugin.h"
#include "core/model/ProbePluginRegistry.h"
#include "core/model/ServerGroupNode.h"
#include "core/model/ServiceNode.h"
#include "core/settings/AppEnv.h"
#include "core/settings/Options.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "reports/info/InfoPages.h"
#include "station/fixture/TestStation.h"
#include "support/Browser.h"
#include "ui/main/results/OutputLogDoc.h"
#include "ui/main/summary/SummaryView.h"
#include "ui/main/workspace/StationAlertView.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QUrlQuery>

#include <map>

using namespace testing;

namespace {

TEST(InfoLinks, AreTakenOnlyFromThePageWithDecodedAndCheckedValues) {
    struct TCase {
        const char* link;
        std::optional<TInfoLink::Kind> kind;
        int id;
        int page;
        std::string name;
    };
    const TCase cases[] = {
        {"display.html?category=InfoServer&id=12", TInfoLink::Kind::Server, 12, 0, ""},
        {"file:///home/u/display.html?category=InfoService&id=7&page=2", TInfoLink::Kind::Service, 7, 2, ""},
        {"display.html?category=InfoGroup&name=a%26b%2F%3Ci%3E%EC%9B%B9", TInfoLink::Kind::Group, 0, 0, "a&b/<i>웹"},
        {"display.html?category=InfoRoot&page=3", TInfoLink::Kind::Options, 0, 3, ""},
        {"display.html?category=InfoService&id=7&page=-3", TInfoLink::Kind::Service, 7, 0, ""},
        {"display.html?category=InfoService&id=3", TInfoLink::Kind::Service, 3, 3, ""}, // the id stands for the page
        {"display.html?category=InfoNotiGroup&id=5", TInfoLink::Kind::Notification, 5, 5, ""},
        {"display.html?category=InfoNotiGroup&id=12", TInfoLink::Kind::Notification, 12, 0, ""},
        {"display.html?category=InfoNotiGroup&id=4&page=9", TInfoLink::Kind::Notification, 4, 0, ""},
        {"display.html?category=InfoNotiGroup&id=4&page=7", TInfoLink::Kind::Notification, 4, 7, ""},
        {"display.html?category=InfoRoot&page=99", TInfoLink::Kind::Options, 0, 0, ""},
        {"display.html?category=InfoServer&id=-4", std::nullopt, 0, 0, ""},
        {"display.html?category=InfoServer&id=0", std::nullopt, 0, 0, ""},
        {"display.html?category=InfoServer&id=12x", std::nullopt, 0, 0, ""},
        {"display.html?category=InfoServer", std::nullopt, 0, 0, ""},
        {"display.html?id=12", std::nullopt, 0, 0, ""},
        {"other.html?category=InfoServer&id=12", std::nullopt, 0, 0, ""},
        {"http://example.invalid/display.htmlx?category=InfoServer&id=12", std::nullopt, 0, 0, ""},
    };
    for (const auto& [link, kind, id, page, name] : cases) {
        const auto parsed = ParseInfoLink(QUrl(QString::fromUtf8(link)));
        ASSERT_EQ(parsed.has_value(), kind.has_value()) << link;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->kind, *kind) << link;
        EXPECT_EQ(parsed->id, id) << link;
        EXPECT_EQ(parsed->page, page) << link;
        EXPECT_EQ(parsed->name, name) << link;
    }
}

/// The parameters of a page by name, as the template reads them.
std::map<std::string, std::string> ParamsOf(const std::optional<TInfoPage>& page) {
    std::map<std::string, std::string> params;
    if (!page)
        return params;
    const QUrlQuery query(QString::fromStdString(page->params.ToQueryString()).replace('+', QStringLiteral("%20")));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        params[name.toStdString()] = value.toStdString();
    return params;
}

class Summary : public Test, public CTestStation {
protected:
    Summary() : CTestStation(ProgramFolder()) {}

    CSummaryView& View() {
        App().Commands().Run(Command::ShowSummary, {});
        auto* view = Frame().Windows().Find<CSummaryView>();
        EXPECT_TRUE(view);
        return *view;
    }

    /// The links of the page as it was written.
    static std::vector<QString> Links(const CSummaryView& view) {
        std::vector<QString> links;
        const QString page = QString::fromStdString(ReadFile(view.PageFile()));
        for (const auto& match : QRegularExpression(R"re(href="(display.html[^"]+)")re").globalMatch(page))
            links.push_back(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        return links;
    }

    /// What the first page of the selection reads in the Monitoring results bar.
    QString SelectedResultsTab() {
        const auto* dock = Frame().findChild<QDockWidget*>("results");
        const auto* pages = dock ? dock->findChild<QTabWidget*>() : nullptr;
        EXPECT_TRUE(pages && pages->isVisible()) << "the results bar is on show";
        return pages ? pages->tabText(COutputLogDoc::kSelectedAll) : QString();
    }

    /// Leaves a picture of the page, which must name no file that is not there.
    static void LookAt(CSummaryView& view, const std::string& name) {
        EXPECT_THAT(MissingFiles(view.PageFile()), IsEmpty()) << name;
        ExpectFits(view, name);
    }

    /// Follows each link and returns the window title of the dialog that it opened.
    std::vector<std::string> Follow(CSummaryView& view) {
        std::vector<std::string> opened;
        for (const QString& link : Links(view)) {
            User().OnDialog([&](QDialog& dialog) {
                opened.push_back(dialog.objectName().toStdString());
                dialog.reject();
            });
            const size_t before = opened.size();
            emit view.anchorClicked(QUrl(link));
            EXPECT_EQ(opened.size(), before + 1) << link.toStdString();
        }
        return opened;
    }
};

TEST_F(Summary, EachLinkOfAPageOpensTheSettingsOfItsItem) {
    CServiceNode& service = AddService("10.0.0.1", "PING", "a&b/<i>웹");
    CServiceNode& unloaded = AddService("10.0.0.1", "NOSUCH", "a&b/<i>웹");
    CSummaryView& view = View();
    InBothLanguages([&] {
        view.Show(&service.Device().Group(), "a&b/<i>웹");
        EXPECT_THAT(ReadFile(view.PageFile()), HasSubstr("a&amp;b/&lt;i&gt;웹"));
        EXPECT_THAT(Follow(view), SizeIs(1));
        LookAt(view, "summary-group");
        view.Show(&service.Device(), "10.0.0.1");
        EXPECT_THAT(Follow(view), SizeIs(1));
        LookAt(view, "summary-server");
        view.Show(&service, "PING");
        EXPECT_THAT(ReadFile(view.PageFile()),
                    AllOf(HasSubstr("<td>a&amp;b/&lt;i&gt;웹</td>"), HasSubstr("<br>"), Not(HasSubstr("&lt;br&gt;"))))
            << "a row's line breaks stay markup, and names are text";
        EXPECT_THAT(Follow(view), SizeIs(3));
        LookAt(view, "summary-service");
        view.Show(&unloaded, "NOSUCH");
        EXPECT_THAT(Follow(view), IsEmpty()) << "a service without its plug-in has no settings to open";
        LookAt(view, "summary-svcerr");
        view.Show(nullptr, "Quorvane");
        const std::string root = ReadFile(view.PageFile());
        const size_t dns = root.find(">DNS</th>");
        const size_t ping =
            root.find(fmt::format(">PING</th><td>{}</td>", Doc().Plugins().Find("PING")->Info().description));
        EXPECT_TRUE(dns != std::string::npos && ping != std::string::npos && dns < ping)
            << "the service types, by name";
        EXPECT_THAT(Follow(view), SizeIs(7));
        LookAt(view, "summary-root");
    });
}

TEST_F(Summary, ANotificationShowsTheRecipientsOfItsMethodsAndLinksToItsProperties) {
    CServiceNode& service = AddService("10.0.0.1", "PING");
    // The second recipient is empty: the third keeps its number.
    CNotificationNode& group = Notify(service, R"(<method name="EMAIL" do="1"><to value="a@example.invalid"></to>)"
                                               R"(<to value=""></to><to value="c&lt;@example.invalid"></to></method>)"
                                               R"(<method name="sound" do="0" div="beep"></method>)"
                                               R"(<method name="Sound" do="1" div="WAV" wavpath="/a.wav"></method>)");
    CSummaryView& view = View();
    view.Show(&group, "Operators");
    const std::string page = ReadFile(view.PageFile());
    EXPECT_THAT(page, HasSubstr("a@example.invalid<br>c&lt;@example.invalid"));
    EXPECT_THAT(page, HasSubstr("Used<br>wav file /a.wav")) << "of two elements of a method, the later counts";
    EXPECT_THAT(Follow(view), SizeIs(1));
    LookAt(view, "summary-notification");

    // A single notification links to the sheet of its one method.
    CNotificationNode* single = Doc().AddNotificationGroup(
        {"Pager", R"(<notifications group="no"><method id="2" name="sms" do="1"><to phone="010-1234"></to></method>)"
                  R"(</notifications>)"});
    ASSERT_TRUE(single);
    view.Show(single, "Pager");
    EXPECT_THAT(ReadFile(view.PageFile()), HasSubstr("methodid=2"));
    EXPECT_THAT(Follow(view), SizeIs(1));
    LookAt(view, "summary-single-notification");
}

TEST_F(Summary, ShowsWhatASheetStoredAsSoonAsItClosesAndTheTreeMovesTheService) {
    CServiceNode& service = AddService("10.0.0.1", "PING", "Web");
    for (const char* group : {"Operators", "야간 당번"})
        ASSERT_TRUE(Doc().AddNotificationGroup({group, "<notifications></notifications>"}));
    CSummaryView& view = View();
    const auto ok = [this](Command command, const std::function<void(QDialog&)>& edit) {
        User().OnDialog([&](QDialog& sheet) {
            edit(sheet);
            sheet.accept();
        });
        Trigger(command);
        QCoreApplication::processEvents();
    };
    InBothLanguages([&] {
        const QString name = IsKorean() ? "웹1" : "web1";
        const QString description = IsKorean() ? "매장 앞" : "Shop front";
        const QString subName = IsKorean() ? "관문" : "gateway";
        const QString group = IsKorean() ? "야간 당번" : "Operators";
        Select(&service.Device());
        ok(Command::ServerProperties, [&](QDialog& sheet) {
            Type(sheet, "name", name);
            Type(sheet, "description", description);
        });
        EXPECT_TRUE(view.toPlainText().contains(name) && view.toPlainText().contains(description))
            << view.toPlainText().toStdString();
        EXPECT_TRUE(view.windowTitle().endsWith("Web/" + name)) << view.windowTitle().toStdString();
        EXPECT_EQ(SelectedResultsTab(), name + ':' + (IsKorean() ? "전체" : "All"));

        Select(&service);
        ok(Command::ServiceProperties, [&](QDialog& sheet) {
            Type(sheet, "subName", subName);
            Child<QComboBox>(sheet, "notification").setCurrentText(group);
        });
        EXPECT_TRUE(view.toPlainText().contains(subName) && view.toPlainText().contains(group))
            << view.toPlainText().toStdString();
        EXPECT_TRUE(SelectedResultsTab().startsWith(name + '/')) << SelectedResultsTab().toStdString();
        LookAt(view, "summary-after-sheet");
        const CNodeTreeModel& tree = Frame().Workspace().AlertTree().Model();
        ASSERT_TRUE(tree.ParentOf(&service));
        EXPECT_EQ(QString::fromStdString(tree.ParentOf(&service)->Name()), group);
        EXPECT_FALSE(tree.Contains(Doc().FindServerGroup("Web"))) << "no service of it is without notification";
    });
}

TEST_F(Summary, TheProgramSettingsGiveTheirValuesInTheFormsOfThePage) {
    struct TCase {
        TAlertOptions alert;
        std::string condition;
        std::string interval;
    };
    const TCase cases[] = {
        {{.alert_condition = 0, .alert_interval = 45}, "", ""},
        {{.alert_condition = 9, .alert_interval = -1}, "DOWN alert.\nUP alert.", "Alert only once"},
        {{.alert_condition = 6,
          .alert_interval = 360,
          .alert_recentresult = 5,
          .alert_recentfail = 3,
          .alert_failsequence = 4},
         "DOWN alert after Service was down 3 of 5 times recently.\nDOWN alert after Service was down 4 times "
         "sequentially.",
         "Alert at 6 hour interval"},
    };
    TGraphOptions graph;
    graph.graph_linecolor = 255; // red, as the graph keeps colours
    ASSERT_TRUE(Env().SetGraphSettings(graph));
    TReportOptions report = *Env().Options();
    report.report_chartcolor = 255; // blue, as reports keep colours
    ASSERT_TRUE(Env().SetReportSettings(report));
    for (const auto& [alert, condition, interval] : cases) {
        ASSERT_TRUE(Env().SetAlertDefaults(alert));
        const auto params = ParamsOf(InfoPageOf(nullptr, Env(), Doc().Plugins(), "Quorvane"));
        EXPECT_EQ(params.at("_Condition"), condition);
        EXPECT_EQ(params.at("_AlertInterval"), interval);
        EXPECT_EQ(params.at("_LineColor"), "#ff0000");
        EXPECT_EQ(params.at("_ColorChart"), "#0000ff");
        EXPECT_EQ(params.at("PING"), Doc().Plugins().Find("PING")->Info().description) << "one for each plug-in";
    }
}

TEST_F(Summary, AServiceGivesItsRowsCountedOneTooHighOrOnlyWhereItIsWhenItsPluginIsMissing) {
    CServiceNode& loaded = AddService("10.0.0.1", "PING", "Web");
    CServiceNode& missing = AddService("10.0.0.1", "NOSUCH", "Web");
    const auto full = ParamsOf(InfoPageOf(&loaded, Env(), Doc().Plugins(), "PING"));
    const std::vector<TInfoRow> schedule = loaded.GetUiInstance()->GetScheduleInfo();
    ASSERT_FALSE(schedule.empty());
    EXPECT_EQ(full.at("ScheduleCount"), std::to_string(schedule.size() + 1));
    EXPECT_EQ(full.at("ScheduleName1"), schedule[0].label);
    EXPECT_FALSE(full.contains(fmt::format("ScheduleName{}", schedule.size() + 1)));
    EXPECT_EQ(full.at("MonitorValue"), "ON");

    EXPECT_EQ(InfoPageOf(&missing, Env(), Doc().Plugins(), "NOSUCH")->templateName, "InfoSvcerr.lum");
    std::vector<std::string> names;
    for (const auto& [name, value] : ParamsOf(InfoPageOf(&missing, Env(), Doc().Plugins(), "NOSUCH")))
        names.push_back(name);
    EXPECT_THAT(names, UnorderedElementsAre("_DBID", "_Title", "_PluginName", "_GroupName", "_DeviceName"));
}

TEST_F(Summary, AProbesRowsAreEscapedOnce) {
    CServiceNode& service = AddService("10.0.0.1", "PING");
    SetAttribute(service, "alert/notification", "name", "Doesn't <accept> & more");
    CSummaryView& view = View();
    InBothLanguages([&] {
        view.Show(&service, "PING");
        EXPECT_THAT(ReadFile(view.PageFile()), HasSubstr("<td>Doesn't &lt;accept&gt; &amp; more</td>"));
        LookAt(view, "summary-escaped-once");
    });
}

TEST_F(Summary, F1OpensItsHelpPage) {
    CSummaryView& view = View();
    view.setFocus();
    Press(Qt::Key_F1);
    QString page;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<const CHelpWindow*>(window))
            page = Child<QTextBrowser>(*window).source().fileName();
    EXPECT_EQ(page, "ui_summary.htm");
}

TEST_F(Summary, TheNotificationRootDescribesEachDeliveryMethodInTheLanguageOfTheRun) {
    // The senders are made in the language of the run, and the page lists the names of its own language: the two
    // must meet, or the rows are missing.
    InBothLanguages([this] {
        Restart();
        CSummaryView& view = View();
        CTreeNode root(NodeType::NotificationRoot, "");
        view.Show(&root, "Notifications");
        const std::string page = ReadFile(view.PageFile());
        EXPECT_THAT(page,
                    HasSubstr(IsKorean() ? "&nbsp;전자 메일</th><td>Quorvane은 표준 SMTP 프로토콜로 메시지를 보냅니다."
                                         : "&nbsp;E-mail</th><td>Quorvane sends messages by using the standard "
                                           "SMTP protocol."));
        EXPECT_EQ(QString::fromStdString(page).count(QStringLiteral("<tr><th")), 7) << "one row for each method";
        LookAt(view, "summary-notifications");
    });
}

} // namespace
