#include "support/Windows.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

bool IsClipped(const QWidget& widget) {
    // A spin box or a date field shows its value whole, beside its buttons.
    if (qobject_cast<const QAbstractSpinBox*>(&widget)) {
        const auto* edit = widget.findChild<QLineEdit*>();
        return edit && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4;
    }
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return !label->text().isEmpty() && label->heightForWidth(label->width()) > label->height();
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const bool hasText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
    return hasText && widget.sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
           widget.minimumSizeHint().width() > widget.width();
}

/// The texts of the shown items of a list, in icon or list mode, that are cut: a line that does not fit its item,
/// or, where the view wraps, a word.
std::vector<QString> ClippedItems(const QListView& view) {
    std::vector<QString> clipped;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return clipped;
    const QFontMetrics metrics(view.font());
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, view.modelColumn(), view.rootIndex());
        const QRect item = view.visualRect(index);
        if (view.isRowHidden(row) || !item.intersects(view.viewport()->rect()))
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QStringList parts =
            text.split(view.wordWrap() ? QRegularExpression("\\s+") : QRegularExpression("\n"), Qt::SkipEmptyParts);
        int widest = 0;
        for (const QString& part : parts)
            widest = std::max(widest, metrics.horizontalAdvance(part));
        const bool beside = view.viewMode() == QListView::ListMode && index.data(Qt::DecorationRole).isValid();
        const int room = item.width() - margins - (beside ? view.iconSize().width() + margins : 0);
        if (widest > room)
            clipped.push_back(text);
    }
    return clipped;
}

void Inspect(QWidget& window, const std::string& name) {
    QApplication::processEvents();
    QApplication::processEvents();
    for (const QWidget* widget : window.findChildren<QWidget*>())
        EXPECT_FALSE(widget->isVisible() && IsClipped(*widget))
            << name << ": " << widget->property("text").toString().toStdString();
    for (const QListView* view : window.findChildren<QListView*>()) {
        if (view->isVisible())
            for (const QString& text : ClippedItems(*view))
                ADD_FAILURE() << name << ": item " << text.toStdString();
    }

    if (const char* folder = getenv("QUORVANE_SHOTS")) {
        CreateFolders(folder);
        window.grab().save(ToQString(fmt::format("{}/{}-{}.png", folder, name, IsKorean() ? "ko" : "en")));
    }
}

} // namespace

namespace {

/// Fails the test, naming the control, unless a person could act on it.
bool IsUsable(const QWidget& control, const std::string& name) {
    if (!control.window()->isVisible())
        ADD_FAILURE() << name << ": its window is not on show";
    else if (!control.isVisible())
        ADD_FAILURE() << name << ": not on show";
    else if (!control.isEnabled())
        ADD_FAILURE() << name << ": not enabled";
    else
        return true;
    return false;
}

void ClickAt(QWidget& widget, QPoint place) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, place);
}

/// Turns to the page of a sheet that holds the control, as a person does: by its tab, or in its icon bar.
void GoToPageOf(QWidget& control) {
    for (QWidget* child = &control; child && child->parentWidget(); child = child->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget());
        const int page = tabs ? tabs->indexOf(child) : -1;
        if (page < 0 || page == tabs->currentIndex())
            continue;
        if (tabs->tabBar()->isVisible()) {
            ClickAt(*tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
            continue;
        }
        for (QListWidget* bar : tabs->window()->findChildren<QListWidget*>()) {
            if (bar->isVisible() && bar->count() == tabs->count()) {
                bar->scrollToItem(bar->item(page));
                ClickAt(*bar->viewport(), bar->visualItemRect(bar->item(page)).center());
                break;
            }
        }
    }
}

} // namespace

QWidget* Usable(const QWidget& parent, const QString& name) {
    const QList<QWidget*> named = parent.findChildren<QWidget*>(name);
    if (named.isEmpty())
        throw std::runtime_error("no child named " + name.toStdString());
    auto shown = std::ranges::find_if(named, &QWidget::isVisible);
    if (shown == named.end() && parent.window()->isVisible()) {
        GoToPageOf(*named.front());
        shown = std::ranges::find_if(named, &QWidget::isVisible);
    }
    QWidget* control = shown != named.end() ? *shown : named.front();
    return IsUsable(*control, name.toStdString()) ? control : nullptr;
}

void Type(const QWidget& parent, const QString& name, const QString& text) {
    QWidget* usable = Usable(parent, name);
    if (!usable)
        return;
    QWidget& control = *usable;
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, c == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(&control, &key);
    }
}

void Click(QAbstractButton& button) {
    if (IsUsable(button, button.text().toStdString()))
        button.click();
}

void ClickHeading(QHeaderView& header, int section, Qt::MouseButton button) {
    if (!IsUsable(header, "heading " + std::to_string(section)))
        return;
    const QPoint middle(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
    QTest::mouseClick(header.viewport(), button, {}, middle);
}

void Click(const QWidget& parent, const QString& name) {
    auto* button = qobject_cast<QAbstractButton*>(Usable(parent, name));
    if (button)
        button->click();
    else if (!parent.findChild<QAbstractButton*>(name))
        throw std::runtime_error("no button named " + name.toStdString());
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
