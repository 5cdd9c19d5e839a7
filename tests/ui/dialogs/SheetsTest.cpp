#include "logstore/DayFiles.h"
#include "platform/Files.h"
#include "station/fixture/TestStation.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "ui/dialogs/ConfigPorting.h"
#include "ui/dialogs/DeleteLogWizard.h"
#include "ui/dialogs/OptionSheet.h"
#include "ui/dialogs/PropertySheets.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWizard>

namespace fs = std::filesystem;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class Sheets : public Test, public CTestStation {
protected:
    Sheets() : CTestStation(ProgramFolder()) {}

    /// Runs the command, lets `edit` fill its dialog, and presses OK or Finish.
    void Edit(Command command, CTreeNode* node, const std::function<void(QDialog&)>& edit, int argument = -1) {
        User().OnDialog([&](QDialog& dialog) {
            edit(dialog);
            if (auto* wizard = qobject_cast<QWizard*>(&dialog))
                wizard->button(QWizard::FinishButton)->click();
            else
                dialog.accept();
        });
        App().Commands().Run(command, {node, argument});
    }

    void WriteDay(QDate day, int64_t size) {
        const TDayFiles files = DayFilesOf(LogFolder(), day);
        CreateFolders(LogFolder());
        WriteFileAtomically(files.data, std::string(static_cast<size_t>(size), 'x'));
        WriteFileAtomically(files.messages, "m");
    }
};

TEST(LogDays, ListsOnlyTheDayFilesAndGivesTheirSizes) {
    const CTemporaryFolder folder;
    for (const char* name : {"20260301.log", "20260301e.log", "20260301 (copy).log", "notes.log", "20260230.log",
                             "2026030.log", "20260302.LOG"})
        WriteFileAtomically(folder / name, "x");
    const std::vector<TLogDay> days = ListLogDays(folder.Path());
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, QDate(2026, 3, 1));

    const std::pair<int64_t, const char*> sizes[] = {
        {0, "0KB"}, {1'048'576, "1024KB"}, {1'048'577, "1MB"}, {2'097'152, "2MB"}};
    for (const auto& [size, text] : sizes)
        EXPECT_EQ(LogSizeText(size), text) << size;
}

TEST(LogDays, DeletesBothFilesOfADayButNotTheDayBeingWritten) {
    const CTemporaryFolder folder;
    const QDate today(2026, 3, 9);
    const QDate older(2026, 3, 1);
    const QDate half(2026, 3, 2);
    for (const QDate day : {today, older, half}) {
        WriteFileAtomically(DayFilesOf(folder.Path(), day).data, "d");
        WriteFileAtomically(DayFilesOf(folder.Path(), day).messages, "m");
    }
    // A day whose message file is missing is deleted all the same; one whose file cannot go is not.
    fs::remove(DayFilesOf(folder.Path(), half).messages);
    const QDate stuck(2026, 3, 3);
    WriteFileAtomically(DayFilesOf(folder.Path(), stuck).messages, "m");
    fs::create_directory(DayFilesOf(folder.Path(), stuck).data);
    WriteFileAtomically(DayFilesOf(folder.Path(), stuck).data / "x", "");
    const auto failed =
        DeleteLogDays(folder.Path(), {today, older, half, stuck}, [&](QDate day) { return day == today; });
    EXPECT_THAT(failed, ElementsAre(today, stuck));
    EXPECT_TRUE(fs::exists(DayFilesOf(folder.Path(), today).data) &&
                fs::exists(DayFilesOf(folder.Path(), today).messages));
    EXPECT_FALSE(fs::exists(DayFilesOf(folder.Path(), older).data) ||
                 fs::exists(DayFilesOf(folder.Path(), older).messages));
    EXPECT_FALSE(fs::exists(DayFilesOf(folder.Path(), half).data));
    EXPECT_FALSE(fs::exists(DayFilesOf(folder.Path(), stuck).messages));
}

TEST_F(Sheets, TheDeleteLogWizardChecksTheDaysBeyondTheArchivePeriodByTheCalendar) {
    const int archive = Env().Options()->logging_archiveday;
    const QDate today = QDate::currentDate();
    WriteDay(today.addDays(-archive), 10);
    WriteDay(today.addDays(-archive - 1), 2'000'000);
    // A day without its message file is deleted without a word of failure.
    fs::remove(DayFilesOf(LogFolder(), today.addDays(-archive - 1)).messages);
    User().Answer(QMessageBox::Yes);
    User().OnDialog([&](QDialog& dialog) {
        auto& days = Child<QTreeWidget>(dialog, "days");
        ASSERT_EQ(days.topLevelItemCount(), 2);
        days.sortByColumn(0, Qt::AscendingOrder);
        const QTreeWidgetItem* old = days.topLevelItem(0);
        const QTreeWidgetItem* young = days.topLevelItem(1);
        EXPECT_EQ(old->checkState(0), Qt::Checked);
        EXPECT_EQ(old->text(1), "1MB");
        EXPECT_EQ(old->text(2), QString("archive period(%1days) passed.").arg(archive));
        EXPECT_EQ(young->checkState(0), Qt::Unchecked) << "exactly the archive period old";
        EXPECT_EQ(young->text(2), "");
        ExpectFits(dialog, "delete-log-days");
        Click(dialog, "delete");
        EXPECT_EQ(days.topLevelItemCount(), 1);
        dialog.accept();
    });
    Trigger(Command::DeleteLog);
    EXPECT_FALSE(fs::exists(DayFilesOf(LogFolder(), today.addDays(-archive - 1)).data));
    EXPECT_TRUE(fs::exists(DayFilesOf(LogFolder(), today.addDays(-archive)).data));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Are you sure you want to remove selected log files?"));
}

TEST_F(Sheets, TheDeleteLogListSortsByTheTextsOfAColumnAlsoOnARightClick) {
    const QDate today = QDate::currentDate();
    WriteDay(today.addDays(-2), 9 * 1024);
    WriteDay(today.addDays(-1), 10 * 1024);
    User().OnDialog([&](QDialog& dialog) {
        auto& days = Child<QTreeWidget>(dialog, "days");
        QHeaderView& header = *days.header();
        const auto sizes = [&] { return QStringList{days.topLevelItem(0)->text(1), days.topLevelItem(1)->text(1)}; };
        const auto rightClick = [&](int column) {
            emit header.customContextMenuRequested({header.sectionViewportPosition(column) + 5, 5});
        };
        days.sortByColumn(0, Qt::AscendingOrder);
        EXPECT_EQ(sizes(), QStringList({"9KB", "10KB"}));
        rightClick(1);
        EXPECT_EQ(sizes(), QStringList({"10KB", "9KB"})) << "by size as text, upwards as the header showed";
        days.sortByColumn(1, Qt::DescendingOrder);
        rightClick(0);
        EXPECT_EQ(sizes(), QStringList({"10KB", "9KB"})) << "by date, downwards";
        EXPECT_EQ(header.sortIndicatorSection(), 0);
        dialog.accept();
    });
    Trigger(Command::DeleteLog);
}

TEST_F(Sheets, TheOptionsRefuseAThresholdBeyondTheTimeoutAndStoreColoursInTheirOrders) {
    const std::pair<int, bool> thresholds[] = {{10'001, false}, {10'000, true}};
    for (const auto& [threshold, accepted] : thresholds) {
        Edit(
            Command::Options, nullptr,
            [&](QDialog& sheet) {
                Type(sheet, "timeout", "10");
                Type(sheet, "rttThreshold", QString::number(threshold));
            },
            0);
        EXPECT_EQ(Env().Options()->monitor_rttthreshold == threshold, accepted) << threshold;
    }
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("RTT(Round-Trip Time) threshold value must be smaller than Poll Timeout."));

    Edit(
        Command::Options, nullptr, [](QDialog& sheet) { Child<QTabWidget>(sheet).setCurrentIndex(4); }, 4);
    User().OnDialog([](QDialog& sheet) { EXPECT_EQ(Child<QTabWidget>(sheet).currentIndex(), 4); });
    Trigger(Command::Options);
}

TEST_F(Sheets, AnotherLogFolderIsToldWithThePreviousOneButTheSameFolderWrittenOtherwiseIsNot) {
    const fs::path previous = LogFolder();
    const fs::path other = HomeFolder() / "logs";
    CreateFolders(other);
    const std::pair<std::string, bool> cases[] = {
        {previous.string() + "/", false},
        {(previous / ".." / previous.filename()).string(), false},
        {other.string(), true},
    };
    for (const auto& [typed, told] : cases) {
        std::optional<fs::path> heard;
        User().OnDialog([&](QDialog& sheet) {
            Type(sheet, "logFolder", QString::fromStdString(typed));
            sheet.accept();
        });
        RunOptionSheet(Doc(), 2, &Frame(), [&](const fs::path& folder) { heard = folder; });
        EXPECT_EQ(heard.has_value(), told) << typed;
        if (heard) {
            EXPECT_EQ(fs::weakly_canonical(*heard), previous) << "the folder that the days are moved from";
        }
    }
}

TEST_F(Sheets, TheAlertOptionsNeedOneDownConditionAndKeepAnIntervalOutsideTheList) {
    Env().SetAlertDefaults({.alert_condition = kAlertOnRecentFailures,
                            .alert_interval = 45,
                            .alert_recentresult = 5,
                            .alert_recentfail = 3,
                            .alert_failsequence = 3});
    Edit(
        Command::Options, nullptr,
        [](QDialog& sheet) {
            EXPECT_EQ(Child<QComboBox>(sheet, "alertInterval").currentIndex(), -1);
            Child<QCheckBox>(sheet, "everyFailure").click();
            EXPECT_FALSE(Child<QCheckBox>(sheet, "recentFailures").isChecked()) << "every failure contains it";
            Child<QCheckBox>(sheet, "everyFailure").click();
        },
        1);
    EXPECT_EQ(Env().Options()->alert_condition, kAlertOnRecentFailures) << "refused, nothing stored";
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasSubstr("You must not select [DOWN alert]"),
                                                   "You must select one or more out of Alert conditions."));
    Edit(
        Command::Options, nullptr, [](QDialog& sheet) { Child<QCheckBox>(sheet, "recovery").click(); }, 1);
    EXPECT_EQ(Env().Options()->alert_condition, kAlertOnRecentFailures | kAlertOnRecovery);
    EXPECT_EQ(Env().Options()->alert_interval, 45);
}

TEST_F(Sheets, AGroupIsRenamedOnlyToAFreeNameAndCanNameItsServers) {
    AddService("10.0.0.3", "PING", "web");
    AddService("10.0.0.14", "PING", "web");
    AddService("10.0.1.1", "PING", "Mail");
    CServerGroupNode* web = Doc().FindServerGroup("web");
    Edit(Command::GroupProperties, web, [](QDialog& sheet) { Type(sheet, "groupName", "MAIL"); });
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasSubstr("already exists")));
    EXPECT_EQ(web->Name(), "web");

    Edit(Command::GroupProperties, web, [](QDialog& sheet) { Child<QCheckBox>(sheet, "renameServers").click(); });
    std::vector<std::string> names;
    for (const CDeviceNode* device : web->Devices())
        names.push_back(device->Name());
    EXPECT_THAT(names, ElementsAre("web  3", "web 14"));
}

TEST_F(Sheets, AServerMovesToATypedGroupButNotOntoAnAddressThatIsTaken) {
    CDeviceNode& moving = AddService("10.0.0.5", "PING", "Office").Device();
    AddService("10.0.0.5", "PING", "Lab");
    Edit(Command::ServerProperties, &moving, [](QDialog& sheet) {
        Child<QComboBox>(sheet, "group").setCurrentText("Lab");
        Type(sheet, "name", "kept");
    });
    EXPECT_EQ(moving.GroupName(), "Office");
    EXPECT_EQ(moving.Name(), "") << "the model is as it was";
    EXPECT_EQ(Env().Database().QueryId("SELECT count(*) FROM devices WHERE group_name = 'Office'"), 1);

    Edit(Command::ServerProperties, &moving, [](QDialog& sheet) {
        Child<QComboBox>(sheet, "group").setCurrentText("Branch");
        Type(sheet, "name", "moved");
    });
    EXPECT_EQ(moving.GroupName(), "Branch");
    EXPECT_EQ(moving.Name(), "moved");
}

TEST_F(Sheets, ScanningAServerChecksTheTypesThatAnswerAndMarksThoseItHas) {
    const CNginx nginx;
    CDeviceNode& device = AddService("127.0.0.1", "PING").Device();
    Edit(Command::ScanServices, &device, [](QDialog& dialog) {
        auto& wizard = dynamic_cast<QWizard&>(dialog);
        ASSERT_TRUE(WaitUntil([&] { return wizard.button(QWizard::FinishButton)->isEnabled(); }, 10s));
        auto& types = Child<QTreeWidget>(wizard, "types");
        std::map<std::string, std::pair<std::string, bool>> rows;
        for (int i = 0; i < types.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = types.topLevelItem(i);
            rows[row->text(0).toStdString()] = {row->text(1).toStdString(), row->checkState(0) == Qt::Checked};
        }
        using Row = std::pair<std::string, bool>;
        EXPECT_EQ(rows["HTTP"], Row("+ Available", true));
        EXPECT_EQ(rows["FTP"], Row("- No response", false));
        EXPECT_EQ(rows["PING"], Row("! Already added.", false));
    });
    std::vector<std::string> types;
    for (const CServiceNode* service : device.Services())
        types.push_back(service->Name());
    EXPECT_THAT(types, ElementsAre("PING", "HTTP"));
}

TEST_F(Sheets, AnImportOfOurOwnOrAGarbageFileIsRefusedAndSaysWhy) {
    AddService("10.0.0.1", "PING");
    EXPECT_FALSE(ImportConfigurationFile(Doc(), Env().Database().File().string(), &Frame()));
    WriteFileAtomically(HomeFolder() / "garbage.bin", std::string(4096, '\x01'));
    EXPECT_FALSE(ImportConfigurationFile(Doc(), (HomeFolder() / "garbage.bin").string(), &Frame()));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("This configuration file is in use. Cannot Import.",
                                                   HasSubstr("it is no configuration file.")));
    EXPECT_EQ(Env().Database().QueryId("SELECT count(*) FROM services"), 1);
}

TEST_F(Sheets, TheExportCommandWritesTheFileAndSaysThatItsPasswordsCanBeRead) {
    AddService("10.0.0.1", "PING");
    const fs::path folder = HomeFolder() / "exported";
    fs::create_directory(folder);
    User().OnDialog([&](QDialog& dialog) {
        auto& folders = dynamic_cast<QFileDialog&>(dialog);
        folders.selectFile(QString::fromStdString(folder.string()));
        static_cast<QDialog&>(folders).accept();
    });
    Trigger(Command::Export);
    EXPECT_TRUE(fs::exists(folder / "monitor.bin"));
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Exporting completed.\n\nAnyone who has the file can read the passwords in it. Keep it "
                            "where only you can reach it."));
}

TEST_F(Sheets, TheImportCommandMergesAJetFileAndReadsTheModelAgain) {
    const fs::path file = fs::path(JET_FIXTURES) / "monitor-4.0.bin";
    if (!fs::exists(file))
        GTEST_SKIP() << "no Jet files in " << file.parent_path();
    User().OnDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog&>(files).accept();
    });
    Trigger(Command::Import);
    ASSERT_TRUE(WaitUntil([this] { return !Doc().IsLoading() && Doc().Services().size() == 3; }));
    EXPECT_NE(Doc().FindServerGroup("서울"), nullptr);
    EXPECT_THAT(User().TakeMessages(), IsEmpty());
}

TEST_F(Sheets, TheTargetsKeepTheirChecksWhenSortedByServiceWhereAnUnknownTypeIsLeftOut) {
    CServiceNode& source = AddService("10.0.0.1", "PING");
    CServiceNode& http = AddService("10.0.0.2", "HTTP");
    AddService("10.0.0.3", "Gopher");
    SetAttribute(source, "alert/condition", "interval", "30");
    Edit(Command::CopyProperties, &source, [&](QDialog& dialog) {
        auto& wizard = dynamic_cast<QWizard&>(dialog);
        Child<QTreeWidget>(wizard, "properties").topLevelItem(4)->setCheckState(0, Qt::Checked);
        wizard.next();
        auto& targets = Child<QTreeWidget>(wizard, "services");
        QTreeWidgetItem* found = nullptr;
        for (QTreeWidgetItemIterator item(&targets); *item; ++item) {
            if ((*item)->data(0, Qt::UserRole).toInt() == http.Id())
                found = *item;
        }
        ASSERT_NE(found, nullptr);
        found->setCheckState(0, Qt::Checked);
        Click(wizard, "sort1");
        QStringList tops;
        for (int i = 0; i < targets.topLevelItemCount(); ++i)
            tops << targets.topLevelItem(i)->text(0);
        EXPECT_THAT(tops, ElementsAre("HTTP", "PING")) << "no plug-in, no place";
        EXPECT_EQ(targets.topLevelItem(0)->child(0)->child(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(targets.topLevelItem(0)->child(0)->child(0)->text(0).left(9), "10.0.0.2/");
    });
    EXPECT_THAT(Env().Database().ReadServiceConfig(http.Id()).value(), HasSubstr("interval=\"30\""));
}

TEST_F(Sheets, TheServicesStepGoesOnOnlyWithAServiceChecked) {
    CServiceNode& source = AddService("10.0.0.1", "PING");
    CServiceNode& http = AddService("10.0.0.2", "HTTP");
    SetAttribute(source, "alert/condition", "interval", "30");
    Edit(Command::CopyProperties, &source, [&](QDialog& dialog) {
        auto& wizard = dynamic_cast<QWizard&>(dialog);
        Child<QTreeWidget>(wizard, "properties").topLevelItem(4)->setCheckState(0, Qt::Checked);
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Select any services."));
        EXPECT_TRUE(wizard.isVisible());
        for (QTreeWidgetItemIterator item(&Child<QTreeWidget>(wizard, "services")); *item; ++item) {
            if ((*item)->data(0, Qt::UserRole).toInt() == http.Id())
                (*item)->setCheckState(0, Qt::Checked);
        }
    });
    EXPECT_THAT(Env().Database().ReadServiceConfig(http.Id()).value(), HasSubstr("interval=\"30\""));
}

TEST_F(Sheets, EveryWindowFitsInBothLanguages) {
    AddService("10.0.0.1", "PING", "Office");
    InBothLanguages([this] {
        Restart();
        CServiceNode* service = Doc().Services().begin()->second.get();
        CDeviceNode* device = &service->Device();
        const std::pair<Command, CTreeNode*> windows[] = {
            {Command::NewServerGroup, nullptr},  {Command::GroupProperties, &device->Group()},
            {Command::ServerProperties, device}, {Command::NewService, device},
            {Command::Options, nullptr},         {Command::DeleteLog, nullptr},
            {Command::CopyProperties, service},  {Command::NewServer, &device->Group()},
            {Command::ScanServices, device},
        };
        for (const auto& [command, node] : windows) {
            const std::string name = Frame().Commands().Action(command)->objectName().toStdString();
            User().OnDialog([&](QDialog& dialog) {
                ExpectFits(dialog, name);
                auto* wizard = qobject_cast<QWizard*>(&dialog);
                if (!wizard || command == Command::NewServer)
                    return;
                if (auto* properties = dialog.findChild<QTreeWidget*>("properties"))
                    properties->topLevelItem(4)->setCheckState(0, Qt::Checked);
                for (int page = 1; page < static_cast<int>(wizard->pageIds().size()); ++page) {
                    wizard->next();
                    ExpectFits(dialog, fmt::format("{}-{}", name, page));
                }
            });
            App().Commands().Run(command, {node});
        }
        User().OnDialog([](QDialog& picker) { ExpectFits(picker, "icon-picker"); });
        PickServerIcon(3, &Frame());
    });
}

} // namespace
