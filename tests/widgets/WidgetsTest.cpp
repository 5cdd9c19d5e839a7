#include "platform/Deadline.h"
#include "platform/Language.h"
#include "platform/Notice.h"
#include "platform/Secret.h"
#include "support/Waiting.h"
#include "support/Windows.h"
#include "widgets/HelpWindow.h"
#include "widgets/ProgressDialog.h"
#include "widgets/Sheet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

#include <gmock/gmock.h>

#include <thread>

namespace {

QWidget& HelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "helpWindow")
            return *window;
    }
    throw std::runtime_error("the help is not open");
}

TEST(Help, OpensTheFocusedTopicInTheLanguageOfTheRun) {
    InBothLanguages([] {
        std::string text;
        CFormDialog dialog("", nullptr, THelpTopic{"svc_common.htm#alert"});
        QTest::keyClick(dialog.Form().AddRow(BindText("text", text)), Qt::Key_F1);
        const auto& browser = Child<QTextBrowser>(HelpWindow());
        EXPECT_TRUE(browser.source().toString().endsWith(IsKorean() ? "VelmarKr/svc_common.htm#alert"
                                                                    : "VelmarEn/svc_common.htm#alert"));
        ExpectFits(HelpWindow(), "help");

        CHelpLauncher::ShowTopic({"../VelmarEn/svc_common.htm"});
        EXPECT_EQ(browser.source().fileName(), "index.htm");
        delete &HelpWindow();
    });
}

/// What Tab reaches, one press after another, from the focused control: names, or the texts of buttons.
std::vector<std::string> TabOrder(QDialog& dialog, QWidget& first, int presses) {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &dialog; }));
    first.setFocus();
    std::vector<std::string> reached;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        const auto* button = qobject_cast<const QAbstractButton*>(focused);
        reached.push_back((button ? button->text().remove('&') : focused->objectName()).toStdString());
    }
    return reached;
}

TEST(Dialogs, TabGoesThroughTheControlsBeforeTheButtons) {
    std::string first, second;
    CSheet sheet("", nullptr);
    auto* page = sheet.AddPage<CSheetPage>("Page", THelpTopic{"index.htm"});
    page->AddRow("First", BindText("first", first));
    page->AddRow("Second", BindText("second", second));
    EXPECT_THAT(TabOrder(sheet, Child<QTabBar>(sheet), 5),
                testing::ElementsAre("first", "second", "OK", "Cancel", "Help"));

    CFormDialog form("", nullptr);
    QLineEdit* start = form.Form().AddRow("First", BindText("first", first));
    form.Form().AddRow("Second", BindText("second", second));
    EXPECT_THAT(TabOrder(form, *start, 3), testing::ElementsAre("second", "OK", "Cancel"));
}

TEST(Form, ALabelBesideAControlNamesIt) {
    std::string name;
    int count = 0;
    const std::unique_ptr<QWidget> row(SideBySide({new QLabel("&Name :"), BindText("name", name), new QLabel("Count :"),
                                                   BindNumber("count", count, 0, 9), new QLabel("times")}));
    for (const auto& [control, text] : {std::pair{"name", "Name :"}, std::pair{"count", "Count :"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Child<QWidget>(*row, control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), text) << control;
    }
}

TEST(Form, TheFirstKeyReplacesAStoredSecret) {
    const std::pair<std::function<void(QLineEdit*)>, const char*> cases[] = {
        {[](QLineEdit*) {}, "stored"},
        {[](QLineEdit* edit) { QTest::keyClicks(edit, "a*b"); }, "a*b"},
        {[](QLineEdit* edit) { edit->selectAll(), QTest::keyClicks(edit, "*b"); }, "*b"},
        {[](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Backspace); }, ""},
    };
    for (const auto& [type, result] : cases) {
        CSecret secret = CSecret::FromPlain("stored");
        const std::unique_ptr<QLineEdit> edit(BindSecret("password", secret));
        EXPECT_EQ(edit->text(), "********");
        type(edit.get());
        EXPECT_EQ(secret.Reveal(), result);
    }
}

TEST(Progress, StopCutsTheWorkShortAndAFailureReachesTheCaller) {
    CUser user;
    InBothLanguages([&] {
        user.OnProgress([](QDialog& dialog) {
            ExpectFits(dialog, "progress");
            Click(dialog, "stop");
        });
        EXPECT_FALSE(RunWithProgress(nullptr, "Work", [](CProgress&) { CDeadline(200s).WaitAny({}); }));
    });
    EXPECT_THROW(RunWithProgress(nullptr, "Work", [](CProgress&) { throw std::runtime_error("failed"); }),
                 std::runtime_error);
}

TEST(Notices, AreShownAsPlainTextAndPassOnTheAnswer) {
    CUser user;
    bool accepted = false;
    user.Answer(QMessageBox::Yes);
    std::jthread([&] { PostNotice({"<b>Sure?", TNotice::Level::Warning, [&] { accepted = true; }}); }).join();
    EXPECT_TRUE(WaitUntil([&] { return accepted; }));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("<b>Sure?"));
}

} // namespace
