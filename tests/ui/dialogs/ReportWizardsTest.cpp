#include "core/settings/Options.h"
#include "platform/Files.h"
#include "station/fixture/TestStation.h"
#include "support/Sandbox.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWizard>

#include <filesystem>
#include <set>

using namespace testing;
namespace fs = std::filesystem;

namespace {

class ReportWizards : public Test, public CTestStation {
protected:
    ReportWizards() : CTestStation(ProgramFolder()) {}

    /// Checks every service of the wizard's selection tree.
    static void CheckEveryService(QWizard& wizard) {
        auto* tree = wizard.currentPage()->findChild<QTreeWidget*>();
        ASSERT_TRUE(tree);
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->childCount() == 0)
                (*it)->setCheckState(0, Qt::Checked);
    }
};

TEST_F(ReportWizards, TheReportWizardMakesAWeeklyHtmlReportOfTheCheckedServices) {
    AddService("10.0.0.1", "PING");
    AddService("10.0.0.2", "HTTP", "Shop");
    InBothLanguages([&] {
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            ExpectFits(wizard, "report-wizard-type");
            Click(wizard, "period1");
            Child<QCalendarWidget>(wizard, "startDate").setSelectedDate(QDate(2026, 3, 8));
            wizard.next();
            CheckEveryService(wizard);
            ExpectFits(wizard, "report-wizard-services");
            wizard.button(QWizard::FinishButton)->click();
        });
        App().Commands().Run(Command::ReportWizard, {});
    });
    const fs::path saved = Env().Options()->report_savefolder;
    for (const char* folder : {"Weekly_03082026_HTML", "Weekly_03082026_HTML (1)"}) {
        const std::string menu = ReadFile(saved / folder / "menucontents.js");
        EXPECT_THAT(menu, HasSubstr("gFld(\"Shop\"")) << folder;
        EXPECT_TRUE(fs::exists(saved / folder / "contents.htm")) << folder;
    }
    EXPECT_EQ(Env().ReportType(), 1) << "remembered for the next time";
    if (const char* shots = getenv("QUORVANE_SHOTS"))
        fs::copy(saved, fs::path(shots) / "reports",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// The selection tree as indented lines, "[x]" after a checked item and "[-]" after a partly checked one.
std::string TreeText(const QTreeWidget& tree) {
    std::string text;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        const Qt::CheckState state = (*it)->checkState(0);
        text += std::string(2 * depth, ' ') + (*it)->text(0).toStdString() +
                (state == Qt::Checked            ? " [x]"
                 : state == Qt::PartiallyChecked ? " [-]"
                                                 : "") +
                "\n";
    }
    return text;
}

TEST_F(ReportWizards, SortingByServiceListsTypesGroupsAndServicesInOrderAndKeepsTheChecks) {
    CDeviceNode* alpha = Doc().AddDevice({.groupName = "Production", .name = "alpha", .address = "10.0.0.9"});
    ASSERT_TRUE(Doc().CreateService(*alpha, "PING"));
    AddService("10.0.0.1", "PING");
    AddService("10.0.0.5", "HTTP", "Shop");
    AddService("10.0.0.6", "GONE", "Shop"); // no plug-in of that type is loaded
    User().OnDialog([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<QWizard&>(dialog);
        wizard.next();
        auto& tree = *wizard.currentPage()->findChild<QTreeWidget*>();
        tree.expandAll();
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if ((*it)->text(0) == "GONE" || (*it)->text(0) == "PING")
                if ((*it)->parent()->text(0) == "alpha (10.0.0.9)" || (*it)->parent()->text(0) == "10.0.0.6")
                    (*it)->setCheckState(0, Qt::Checked);
        Click(wizard, "sort1");
        EXPECT_EQ(TreeText(tree), "HTTP\n"
                                  "  Shop\n"
                                  "    10.0.0.5/HTTP\n"
                                  "PING [-]\n"
                                  "  Production [-]\n"
                                  "    10.0.0.1/PING\n"
                                  "    10.0.0.9/PING [x]\n");
        Click(wizard, "sort0");
        tree.expandAll();
        EXPECT_EQ(TreeText(tree), "Production [-]\n"
                                  "  alpha (10.0.0.9) [x]\n"
                                  "    PING [x]\n"
                                  "  10.0.0.1\n"
                                  "    PING\n"
                                  "Shop\n"
                                  "  10.0.0.5\n"
                                  "    HTTP\n"
                                  "  10.0.0.6\n"
                                  "    GONE\n");
        wizard.reject();
    });
    App().Commands().Run(Command::ReportWizard, {});
}

TEST_F(ReportWizards, TheExportWizardRefusesARelativeNameAndWritesTheText) {
    AddService("10.0.0.1", "PING");
    const CTemporaryFolder out;
    const std::string file = (out / "log.txt").string();
    InBothLanguages([&] {
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            CheckEveryService(wizard);
            ExpectFits(wizard, "export-log-services");
            wizard.next();
            Type(wizard, "file", "log.txt");
            wizard.next();
            EXPECT_EQ(wizard.currentId(), 1) << "a relative name is refused";
            EXPECT_THAT(User().TakeMessages(), SizeIs(1));
            Type(wizard, "file", QString::fromStdString(file));
            ExpectFits(wizard, "export-log-file");
            wizard.next();
            ExpectFits(wizard, "export-log-done");
            EXPECT_FALSE(Child<QLabel>(wizard, "completed").isHidden());
            Click(wizard, "open");
            wizard.button(QWizard::FinishButton)->click();
        });
        App().Commands().Run(Command::ExportLog, {});
    });
    EXPECT_THAT(ReadFile(file), StartsWith("Time\tServer\tService"));
    EXPECT_EQ(Env().ExportFile(), file);
}

TEST_F(ReportWizards, TheExportWizardComesUpWithTheServicesOfTheItemItIsOpenedFor) {
    CServiceNode& first = AddService("10.0.0.1", "PING");
    CServiceNode& second = AddService("10.0.0.1", "HTTP");
    AddService("10.0.0.2", "PING");
    ASSERT_EQ(&first.Device(), &second.Device());
    const std::pair<CTreeNode*, std::set<int>> cases[] = {
        {&first.Device(), {first.Id(), second.Id()}},
        {&second, {second.Id()}},
        {nullptr, {}}, // the workspace's top item
    };
    for (const auto& [node, expected] : cases) {
        User().OnDialog([&](QDialog& dialog) {
            std::set<int> checked;
            for (QTreeWidgetItemIterator it(&Child<QTreeWidget>(dialog)); *it; ++it)
                if ((*it)->childCount() == 0 && (*it)->checkState(0) == Qt::Checked)
                    checked.insert((*it)->data(0, Qt::UserRole).toInt());
            EXPECT_EQ(checked, expected);
            dialog.reject();
        });
        App().Commands().Run(Command::ExportLog, {node});
    }
}

TEST_F(ReportWizards, F1OpensTheTopicOfThePageShown) {
    AddService("10.0.0.1", "PING");
    const auto topicAfterF1 = [](QWizard& wizard) {
        QTest::keyClick(wizard.currentPage(), Qt::Key_F1);
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<const CHelpWindow*>(window)) {
                const QUrl source = Child<QTextBrowser>(*window).source();
                return source.fileName() + '#' + source.fragment();
            }
        return QString();
    };
    const std::pair<Command, QStringList> cases[] = {
        {Command::ReportWizard, {"rpt_main.htm#first", "rpt_main.htm#second"}},
        {Command::ExportLog, {"exp_main.htm#first", "exp_main.htm#second"}},
    };
    for (const auto& [command, topics] : cases) {
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            for (const QString& topic : topics) {
                if (wizard.currentPage()->findChild<QTreeWidget*>())
                    CheckEveryService(wizard);
                EXPECT_EQ(topicAfterF1(wizard), topic);
                wizard.next();
            }
            dialog.reject();
        });
        App().Commands().Run(command, {});
    }
}

TEST_F(ReportWizards, TheTaskListNamesTheTypesOfEachTaskAndNoneItDoesNotKnow) {
    ASSERT_GT(Doc().AddReportTask({"week", "d", ReportPeriod::Weekly, ReportFormat::PowerPoint, "1;"}), 0);
    ASSERT_GT(Doc().AddReportTask({"odd", "", static_cast<ReportPeriod>(5), static_cast<ReportFormat>(-1), "1;"}), 0);
    User().OnDialog([&](QDialog& sheet) {
        const auto& tasks = Child<QTreeWidget>(sheet, "tasks");
        ASSERT_EQ(tasks.topLevelItemCount(), 2);
        std::vector<QStringList> rows;
        for (int row = 0; row < 2; ++row) {
            const QTreeWidgetItem* item = tasks.topLevelItem(row);
            rows.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
        }
        EXPECT_THAT(rows,
                    UnorderedElementsAre(QStringList{"week", "Weekly", "Ppt", "d"}, QStringList{"odd", "", "", ""}));
        sheet.reject();
    });
    App().Commands().Run(Command::ReportScheduling, {});
}

TEST_F(ReportWizards, ATaskNeedsANameOfItsOwnWhoseCaseCounts) {
    const int service = AddService("10.0.0.1", "PING").Id();
    ASSERT_GT(Doc().AddReportTask({"Bob's", "", ReportPeriod::Daily, ReportFormat::Html, "1;"}), 0);
    InBothLanguages([&] {
        const size_t before = Doc().ReportTasks().size();
        User().OnDialog([&](QDialog& sheet) {
            ExpectFits(sheet, "report-schedule");
            Click(sheet, "add");
            sheet.accept();
        });
        User().OnDialog([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            Type(wizard, "name", "Bob's");
            wizard.next();
            EXPECT_EQ(wizard.currentId(), 0) << "the name is taken";
            EXPECT_THAT(User().TakeMessages(), SizeIs(1));
            Type(wizard, "name", "bob's " + QString::number(before));
            wizard.next();
            Click(wizard, "period2");
            Click(wizard, "format1");
            ExpectFits(wizard, "report-task-type");
            wizard.next();
            CheckEveryService(wizard);
            wizard.button(QWizard::FinishButton)->click();
        });
        App().Commands().Run(Command::ReportScheduling, {});
        EXPECT_EQ(Doc().ReportTasks().size(), before + 1);
    });
    const TReportTask& added = Doc().ReportTasks().rbegin()->second;
    EXPECT_EQ(added.rpttype, ReportPeriod::Monthly);
    EXPECT_EQ(added.doctype, ReportFormat::Word);
    EXPECT_EQ(added.idlist, std::to_string(service) + ";");
}

} // namespace
