#include "widgets/HelpLauncher.h"

#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

/// Takes the F1 that the focused child passes up, so the innermost widget with a topic wins, also over a menu.
class CHelpKeyFilter final : public QObject {
public:
    CHelpKeyFilter(QWidget* widget, std::function<THelpTopic()> topic) : QObject(widget), m_topic(std::move(topic)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        if (event->type() == QEvent::KeyPress)
            CHelpLauncher::ShowTopic(m_topic());
        event->accept();
        return true;
    }

private:
    std::function<THelpTopic()> m_topic;
};

} // namespace

void CHelpLauncher::ShowTopic(const THelpTopic& topic) {
    static QPointer<CHelpWindow> window;
    // Only a child of the modal dialog can be used while that is open.
    QWidget* owner = QApplication::activeModalWidget();
    if (window && window->parentWidget() != owner)
        delete window;
    if (!window) {
        window = new CHelpWindow(owner);
        window->PlaceOver(owner ? owner : QApplication::activeWindow());
    }
    window->Open(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

void CHelpLauncher::ShowContents() {
    ShowTopic({});
}

void CHelpLauncher::Attach(QWidget* widget, const THelpTopic& topic) {
    Attach(widget, [topic] { return topic; });
}

void CHelpLauncher::Attach(QWidget* widget, std::function<THelpTopic()> topic) {
    new CHelpKeyFilter(widget, std::move(topic));
}
