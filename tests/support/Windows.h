#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// The child of that type and object name; without a name, the first of that type.
template <typename T>
T& Child(const QObject& parent, const QString& name = {}) {
    if (T* child = parent.findChild<T*>(name))
        return *child;
    throw std::runtime_error("no child named " + name.toStdString());
}

/// The shown child of that name, when a person could act on it: enabled, in a window on show. Else the test fails
/// and it returns null.
QWidget* Usable(const QWidget& parent, const QString& name);

/// Replaces the text of a line edit, a text box or a spin box through the keyboard, as a person could.
void Type(const QWidget& parent, const QString& name, const QString& text);
void Click(const QWidget& parent, const QString& name);
void Click(QAbstractButton& button);

/// Clicks the heading of a column, as a person does.
void ClickHeading(QHeaderView& header, int section, Qt::MouseButton button = Qt::LeftButton);

/// Plays the user for the dialogs that open while it lives. A message box is recorded; a question gets the next
/// preset answer, or else OK or No. A progress dialog is left to end by itself. Any other modal dialog goes to
/// the next handler, and is cancelled when that leaves it open; one that has no handler fails the test.
class CUser : public QObject {
public:
    using Handler = std::function<void(QDialog&)>;

    CUser();
    ~CUser() override;

    void Answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    void OnDialog(Handler handler) { m_handlers.push_back(std::move(handler)); }

    /// For the dialogs that no handler of OnDialog is waiting for.
    void OnAnyDialog(Handler handler) { m_anyDialog = std::move(handler); }

    /// For the next progress dialog, e.g. to click "stop".
    void OnProgress(Handler handler) { m_onProgress = std::move(handler); }

    /// The texts of the message boxes since the last call.
    std::vector<std::string> TakeMessages();

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Handle(QDialog& dialog);
    void HandleBox(QMessageBox& box);

    std::deque<QMessageBox::StandardButton> m_answers;
    std::deque<Handler> m_handlers;
    Handler m_onProgress;
    Handler m_anyDialog;
    std::vector<std::string> m_messages;
};

void InBothLanguages(const std::function<void()>& action);

/// Shows the window, and fails the test when a text in it is clipped; it looks at each of its tabs. When
/// QUORVANE_SHOTS names a folder it also leaves pictures there.
void ExpectFits(QWidget& window, const std::string& name);
