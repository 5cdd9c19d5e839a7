#include "station/fixture/TestStation.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWizard>

#include <map>
#include <set>

using testing::IsEmpty;

namespace {

/// An item of a menu, named by the path to it.
struct TItem {
    std::string path;
    QAction* action;
};

void Collect(const QWidget& menu, const std::string& path, std::vector<TItem>& items) {
    for (QAction* action : menu.actions()) {
        const std::string name = path + " > " + QString(action->text()).remove('&').toStdString();
        if (QMenu* inner = action->menu()) {
            emit inner->aboutToShow();
            Collect(*inner, name, items);
        } else if (!action->isSeparator() && action->isVisible()) {
            items.push_back({name, action});
        }
    }
}

/// The station with a service and a notification group, whose items are gone through with each kind of node
/// selected in each tree.
class EveryItem : public testing::Test, public CTestStation {
protected:
    EveryItem() {
        m_serviceId = AddService("10.0.0.1", kTestProbe, "Office").Id();
        Notify(*Doc().FindService(m_serviceId), R"(<method name="email" id="1" do="1"></method>)");
    }

    struct TSelection {
        std::string name;
        const CTreeNode* node;
        CTreeImpl* tree;
    };

    /// As the model stands now, which a restart makes anew.
    std::vector<TSelection> Selections() {
        const CServiceNode& service = *Doc().FindService(m_serviceId);
        return {{"network", nullptr, &Trees().ServerTree()},
                {"server group", &service.Device().Group(), nullptr},
                {"server", &service.Device(), nullptr},
                {"service", &service, nullptr},
                {"notifications", nullptr, &Trees().AlertTree()},
                {"notification group", Doc().FindNotificationGroup("Operators"), &Trees().AlertTree()}};
    }

    CWorkspaceBar& Trees() { return Frame().Workspace(); }

    /// Selects it, and calls `visit` with the items of the menus, the tool bars, the tray and the tree's context
    /// menu, which is open meanwhile.
    template <class Visit>
    void ForEachItem(const TSelection& selection, Visit visit) {
        const auto& [name, node, tree] = selection;
        Select(node, tree);
        std::vector<TItem> items;
        Collect(*Frame().menuBar(), "menu", items);
        for (const QToolBar* bar : Frame().findChildren<QToolBar*>())
            Collect(*bar, "tool bar", items);
        Collect(*Frame().Tray().contextMenu(), "tray", items);
        QMenu& context = OpenContextMenu(*Trees().ActiveTree().viewport());
        const QPointer open(&context);
        Collect(context, name + " menu", items);
        for (const TItem& item : items)
            visit(item, context);
        if (open)
            context.close();
    }

    int m_serviceId;
};

/// The item's command, or else its place without the selection that its context menu was opened on.
std::string Where(const TItem& item) {
    if (!item.action->objectName().isEmpty())
        return item.action->objectName().toStdString();
    const auto menu = item.path.find(" menu > ");
    return menu == std::string::npos ? item.path : "context menu" + item.path.substr(menu + 5);
}

TEST_F(EveryItem, CanBeChosenWhereItApplies) {
    std::map<std::string, bool> enabled;
    const auto walk = [&] {
        for (const TSelection& selection : Selections()) {
            ForEachItem(selection,
                        [&](const TItem& item, QMenu&) { enabled[Where(item)] |= item.action->isEnabled(); });
            // Also the commands that only a key reaches; ExportLog is the last of them.
            for (int command = 0; command <= static_cast<int>(Command::ExportLog); ++command) {
                const QAction* action = Frame().Commands().Action(static_cast<Command>(command));
                enabled[action->objectName().toStdString()] |= action->isEnabled();
            }
        }
    };
    walk();
    Press(Qt::Key_F7);
    ASSERT_TRUE(Engine().IsRunning());
    walk();
    Stop();

    std::vector<std::string> idle;
    for (const auto& [item, ever] : enabled) {
        if (!ever)
            idle.push_back(item);
    }
    EXPECT_THAT(idle, IsEmpty()) << "items that nothing carries out";
    for (const char* item : {"stopMonitoring", "serviceProperties", "notificationProperties", "new_sound"})
        EXPECT_TRUE(enabled.contains(item)) << item;
}

/// The page that F1 opens in the dialog, empty when no help window opens.
QUrl HelpPageOf(QWidget& dialog) {
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = dynamic_cast<CHelpWindow*>(window); help && help->isVisible()) {
            const QUrl page = Child<QTextBrowser>(*help).source();
            help->close();
            return page;
        }
    }
    return {};
}

/// F1 on each page of a dialog with a help button opens the page's own topic, and the place in it.
void ExpectHelpOnEachPage(QDialog& dialog, const std::string& item, std::set<std::string>& topics) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const auto* wizard = qobject_cast<QWizard*>(&dialog);
    const bool offersHelp =
        (buttons && buttons->button(QDialogButtonBox::Help)) || (wizard && wizard->testOption(QWizard::HaveHelpButton));
    auto* tabs = dialog.findChild<QTabWidget*>();
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        const QUrl url = HelpPageOf(dialog);
        const std::string where = item + ", page " + std::to_string(page);
        if (url.isEmpty() || url.fileName() == "index.htm") {
            EXPECT_FALSE(offersHelp) << where << ": no topic of its own";
            continue;
        }
        topics.insert(url.fileName().toStdString());
        QFile file(url.toLocalFile());
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << where;
        const QByteArray anchor = "name=\"" + url.fragment().toUtf8() + "\"";
        EXPECT_TRUE(!url.hasFragment() || file.readAll().contains(anchor))
            << where << ": " << url.toString().toStdString();
    }
}

TEST_F(EveryItem, OpensAWindowThatFitsAndHasItsHelp) {
    // These start another program, change the language of the next start, or end the station.
    const std::set<QString> elsewhere = {"pingUtility", "snmpUtility", "updater",     "english",
                                         "korean",      "exit",        "toggleWindow"};
    std::set<std::string> chosen, dialogs, topics;
    std::string current;
    User().OnAnyDialog([&](QDialog& dialog) {
        dialogs.insert(current);
        if (qobject_cast<QFileDialog*>(&dialog))
            return;
        ExpectFits(dialog, "item-" + current);
        ExpectHelpOnEachPage(dialog, current, topics);
    });
    InBothLanguages([&] {
        Restart();
        chosen.clear();
        for (const TSelection& selection : Selections()) {
            ForEachItem(selection, [&](const TItem& item, QMenu& context) {
                const std::string where = Where(item);
                if (!item.action->isEnabled() || elsewhere.contains(item.action->objectName()) ||
                    !chosen.insert(where).second)
                    return;
                current = where;
                if (context.isVisible())
                    context.hide();
                item.action->trigger();
                QCoreApplication::processEvents();
            });
            Stop();
        }
    });
    EXPECT_TRUE(dialogs.contains("options") && dialogs.contains("newServer") && dialogs.contains("serviceProperties"));
    EXPECT_GT(dialogs.size(), 20U);
    EXPECT_GT(topics.size(), 20U);
}

} // namespace
