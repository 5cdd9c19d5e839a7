#include "station/fixture/TestStation.h"
#include "ui/alerting/AlertLogView.h"
#include "ui/alerting/MethodEditor.h"

#include <QListWidget>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

class Alerting : public testing::Test, public CTestStation {};

TEST_F(Alerting, OpensTheNotificationLogOnce) {
    Press(Qt::Key_N, Qt::ControlModifier);
    Trigger(Command::ShowAlertLog);
    EXPECT_EQ(Frame().Windows().Views<CAlertLogView>().size(), 1u);
    EXPECT_EQ(Frame().Windows().ActiveView()->windowTitle(), "Notification Log");
}

TEST_F(Alerting, MakesAndEditsANotificationGroupFromTheCommands) {
    User().OnDialog([](QDialog& sheet) {
        Type(sheet, "name", "Operators");
        Child<QTabWidget>(sheet).setCurrentIndex(kMethodWinPopup + 1);
        auto& popup = Child<CMethodEditor>(sheet, "winpopup");
        Click(popup, "use");
        Type(popup, "account", "pc1");
        Click(popup, "add");
        sheet.accept();
    });
    Trigger(Command::NewNotificationGroup);
    CNotificationNode* group = Doc().FindNotificationGroup("Operators");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Config().GetMethodIds(), std::vector{int(kMethodWinPopup)});

    User().OnDialog([](QDialog& sheet) {
        EXPECT_EQ(Child<QListWidget>(Child<CMethodEditor>(sheet, "winpopup"), "recipients").count(), 1);
        Type(sheet, "name", "Night");
        sheet.accept();
    });
    App().Commands().Run(Command::NotificationProperties, {group});
    EXPECT_EQ(group->Name(), "Night");
}

} // namespace
