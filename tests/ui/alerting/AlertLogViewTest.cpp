#include "ui/alerting/AlertLogView.h"

#include "alerting/fixture/SenderWorld.h"
#include "platform/Files.h"
#include "support/Windows.h"

#include <QAction>
#include <QHeaderView>
#include <QTreeView>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AlertLogView : public testing::Test, protected CSenderWorld {
protected:
    AlertLogView() {
        const std::tuple<const char*, const char*, int, const char*> rows[] = {
            {"Production/web/HTTP", "2025/3/7 9:5:3", 0, "Success. Recipient:a@test Down alert"},
            {"Production/db/MySQL", "2025/3/10 9:5:3", 1, "Failure: Recipient:b@test 550\tNo such\r\nuser Down alert"},
            {"Lab/printer/Ping", "2025/3/8 23:0:0", 0, "Success. Recipient:pc1 Up alert"},
        };
        for (const auto& [service, date, failed, text] : rows)
            m_log->Insert({.serviceinfo = service,
                           .alertdate = CAlertLogDb::ParseStoredDate(date),
                           .alertname = "E-mail",
                           .alertret = failed,
                           .logmsg = text});
    }

    static std::vector<std::string> Column(const CAlertLogView& view, int column) {
        const QAbstractItemModel& model = *Child<QTreeView>(view, "rows").model();
        std::vector<std::string> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.index(row, column).data().toString().toStdString());
        return texts;
    }

    std::shared_ptr<CAlertLogDb> m_log = std::make_shared<CAlertLogDb>(Folder() / "log.bin");
    CUser m_user;
};

TEST_F(AlertLogView, ShowsTheRowsAndSortsTheDatesByTime) {
    CAlertLogView view(m_log);
    view.Refresh();
    ExpectFits(view, "alert-log");
    EXPECT_THAT(Column(view, 2), ElementsAre("Production/web/HTTP", "Production/db/MySQL", "Lab/printer/Ping"));
    QHeaderView& heading = *Child<QTreeView>(view, "rows").header();
    ClickHeading(heading, 0);
    EXPECT_THAT(Column(view, 0), ElementsAre("03/07/2025 09:05:03", "03/08/2025 23:00:00", "03/10/2025 09:05:03"));
    ClickHeading(heading, 0);
    EXPECT_EQ(Column(view, 2).front(), "Production/db/MySQL") << "a second click turns the order round";
    ClickHeading(heading, 2);
    EXPECT_THAT(Column(view, 2), ElementsAre("Lab/printer/Ping", "Production/db/MySQL", "Production/web/HTTP"))
        << "another column starts ascending";
    ClickHeading(heading, 2);
    ClickHeading(heading, 0, Qt::RightButton);
    EXPECT_THAT(Column(view, 0), ElementsAre("03/10/2025 09:05:03", "03/08/2025 23:00:00", "03/07/2025 09:05:03"))
        << "the right button sorts in the direction the header shows";
    EXPECT_EQ(heading.sortIndicatorSection(), 0);
    ExpectFits(view, "alert-log-sorted");
}

TEST_F(AlertLogView, FitsInBothLanguages) {
    InBothLanguages([&] {
        CAlertLogView view(m_log);
        view.resize(900, 300);
        view.Refresh();
        ExpectFits(view, "alert-log");
    });
}

TEST_F(AlertLogView, DeletesTheSelectedRows) {
    CAlertLogView view(m_log);
    view.Refresh();
    auto& list = Child<QTreeView>(view, "rows");
    EXPECT_FALSE(view.findChild<QAction*>("delete")->isEnabled());
    list.selectionModel()->select(list.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Another window has deleted one of them already.
    CAlertLogView other(m_log);
    other.Refresh();
    auto& otherList = Child<QTreeView>(other, "rows");
    otherList.selectionModel()->select(otherList.model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_user.Answer(QMessageBox::Yes);
    other.DeleteSelected();
    m_user.Answer(QMessageBox::Yes);
    view.DeleteSelected();
    EXPECT_THAT(Column(view, 2), ElementsAre("Production/db/MySQL"));
    EXPECT_THAT(RowTexts(), ElementsAre(HasSubstr("b@test")));
}

TEST_F(AlertLogView, ExportsEveryRowAsTabSeparatedText) {
    CAlertLogView view(m_log);
    const auto file = Folder() / "log.xls";
    view.ExportTo(QString::fromStdString(file.string()));
    EXPECT_EQ(ReadFile(file),
              "Date\tNotification type\tService\tResult\r\n"
              "03/07/2025 09:05:03\tE-mail\tProduction/web/HTTP\tSuccess. Recipient:a@test Down alert\r\n"
              "03/10/2025 09:05:03\tE-mail\tProduction/db/MySQL\tFailure: Recipient:b@test 550 No such  "
              "user Down alert\r\n"
              "03/08/2025 23:00:00\tE-mail\tLab/printer/Ping\tSuccess. Recipient:pc1 Up alert\r\n");
    view.ExportTo(QString::fromStdString((Folder() / "missing" / "log.xls").string()));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre("Failed to create an exported file! (Code: 2)"));
}

TEST_F(AlertLogView, TellsWhatItCannotRead) {
    CAlertLogView view(std::make_shared<CAlertLogDb>(Folder() / "missing.bin"));
    view.Refresh();
    EXPECT_THAT(Column(view, 0), ElementsAre("Cannot read alert log."));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr("cannot be read")));

    m_log->Delete(1), m_log->Delete(2), m_log->Delete(3);
    CAlertLogView(m_log).ExportTo(QString::fromStdString((Folder() / "empty.xls").string()));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre("There is no notification log to export."));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "empty.xls"));
}

} // namespace
