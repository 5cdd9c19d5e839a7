#include "support/Windows.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

bool IsClipped(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return !label->text().isEmpty() && label->heightForWidth(label->width()) > label->height();
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const bool hasText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
    return hasText && widget.sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
           widget.minimumSizeHint().width() > widget.width();
}

void Inspect(QWidget& window, const std::string& name) {
    QApplication::processEvents();
    QApplication::processEvents();
    for (const QWidget* widget : window.findChildren<QWidget*>())
        EXPECT_FALSE(widget->isVisible() && IsClipped(*widget))
            << name << ": " << widget->property("text").toString().toStdString();

    if (const char* folder = getenv("QUORVANE_SHOTS")) {
        CreateFolders(folder);
        window.grab().save(ToQString(fmt::format("{}/{}-{}.png", folder, name, IsKorean() ? "ko" : "en")));
    }
}

} // namespace

void Type(const QWidget& parent, const QString& name, const QString& text) {
    auto& control = Child<QWidget>(parent, name);
    EXPECT_TRUE(control.isEnabled()) << name.toStdString();
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, c == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(&control, &key);
    }
}

void Click(const QWidget& parent, const QString& name) {
    auto& button = Child<QAbstractButton>(parent, name);
    EXPECT_TRUE(button.isEnabled()) << name.toStdString();
    button.click();
}

CUser::CUser() {
    qApp->installEventFilter(this);
}

CUser::~CUser() {
    EXPECT_TRUE(m_handlers.empty()) << "an expected dialog did not open";
    EXPECT_TRUE(m_answers.empty()) << "an expected question was not asked";
}

std::vector<std::string> CUser::TakeMessages() {
    return std::exchange(m_messages, {});
}

bool CUser::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (const QPointer dialog = qobject_cast<QDialog*>(object)) {
        QTimer::singleShot(0, this, [this, dialog] {
            if (dialog && dialog->isVisible())
                Handle(*dialog);
        });
    }
    return false;
}

void CUser::Handle(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        return HandleBox(*box);
    if (dialog.objectName() == "progressDialog") {
        if (const Handler handler = std::exchange(m_onProgress, {}))
            handler(dialog);
        return;
    }
    if (!dialog.isModal() || dialog.objectName() == "timedWait")
        return;

    const QPointer alive(&dialog);
    try {
        if (m_handlers.empty() && !m_anyDialog)
            throw std::runtime_error("nobody expected it");
        Handler handler = m_anyDialog;
        if (!m_handlers.empty()) {
            handler = std::move(m_handlers.front());
            m_handlers.pop_front();
        }
        handler(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "dialog " << (alive ? dialog.windowTitle().toStdString() : "") << ": " << error.what();
    }
    if (alive && dialog.isVisible())
        dialog.reject();
}

void CUser::HandleBox(QMessageBox& box) {
    m_messages.push_back(box.text().toStdString());
    QMessageBox::StandardButton answer = box.button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    if (box.buttons().size() > 1 && !m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (QAbstractButton* button = box.button(answer))
        button->click();
    else
        box.reject();
}

void InBothLanguages(const std::function<void()>& action) {
    for (const Language language : {Language::Korean, Language::English}) {
        InstallLanguage(language);
        action();
    }
}

void ExpectFits(QWidget& window, const std::string& name) {
    window.show();
    auto* tabs = qobject_cast<QDialog*>(&window) ? window.findChild<QTabWidget*>() : nullptr;
    if (!tabs)
        return Inspect(window, name);
    const int current = tabs->currentIndex();
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        Inspect(window, fmt::format("{}-{}", name, index));
    }
    tabs->setCurrentIndex(current);
}
