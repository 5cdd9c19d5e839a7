#include "widgets/Sheet.h"

#include "widgets/Messages.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, std::function<THelpTopic()> topic) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (topic) {
        buttons->addButton(QDialogButtonBox::Help);
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, [topic] { CHelpLauncher::ShowTopic(topic()); });
        CHelpLauncher::Attach(dialog, std::move(topic));
    }
    return buttons;
}

void FitDialog(QDialog* dialog, int characters) {
    if (dialog->testAttribute(Qt::WA_Resized))
        return;
    const QSize hint = dialog->sizeHint();
    const int width = std::max(hint.width(), dialog->fontMetrics().horizontalAdvance('x') * characters);
    dialog->resize(width, dialog->hasHeightForWidth() ? dialog->heightForWidth(width) : hint.height());
}

namespace {

/// The controls are made after the buttons, so Tab would reach the buttons first. A widget that joins a window
/// comes last in its order, so the buttons join again.
void PutButtonsLast(QDialog& dialog, QDialogButtonBox& buttons) {
    dialog.layout()->removeWidget(&buttons);
    buttons.setParent(nullptr);
    dialog.layout()->addWidget(&buttons);
}

} // namespace

CSheetPage::CSheetPage(const QString& title, THelpTopic topic) : m_topic(std::move(topic)) {
    setWindowTitle(title);
}

bool CSheetPage::Refuse(const QString& reason, QWidget* control) {
    if (auto* sheet = dynamic_cast<CSheet*>(window()))
        sheet->SelectPage(this);
    ShowWarning(this, reason);
    if (control)
        control->setFocus();
    return false;
}

CSheet::CSheet(const QString& title, QWidget* parent, Style style) : QDialog(parent), m_tabs(new QTabWidget) {
    setWindowTitle(title);
    m_tabs->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    if (style == Style::IconBar) {
        constexpr int kIconSize = 32;
        m_bar = new QListWidget;
        m_bar->setObjectName("pageBar");
        m_bar->setViewMode(QListView::IconMode);
        m_bar->setFlow(QListView::TopToBottom);
        m_bar->setMovement(QListView::Static);
        m_bar->setWrapping(false);
        m_bar->setWordWrap(true);
        m_bar->setIconSize({kIconSize, kIconSize});
        const QSize cell(kIconSize * 4, kIconSize + fontMetrics().height() * 2 + kIconSize / 2);
        m_bar->setGridSize(cell);
        m_bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_bar->setFixedWidth(cell.width() + m_bar->frameWidth() * 2 + m_bar->verticalScrollBar()->sizeHint().width());
        m_bar->setMinimumHeight(cell.height() * 5);
        m_tabs->tabBar()->hide();
        m_tabs->setDocumentMode(true);
        connect(m_bar, &QListWidget::currentRowChanged, m_tabs, &QTabWidget::setCurrentIndex);
        connect(m_tabs, &QTabWidget::currentChanged, m_bar, [this](int index) { m_bar->setCurrentRow(index); });
        auto* pages = new QHBoxLayout;
        pages->addWidget(m_bar);
        pages->addWidget(m_tabs, 1);
        layout->addLayout(pages);
    } else {
        layout->addWidget(m_tabs);
    }
    m_buttons = MakeDialogButtons(this, [this] { return m_pages[m_tabs->currentIndex()]->Topic(); });
    layout->addWidget(m_buttons);
    // A page that was hidden until now may still hold heights of its wrapped notes measured before it was shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        for (QLayout* rows : m_tabs->widget(index)->findChildren<QLayout*>())
            rows->invalidate();
    });
}

void CSheet::SelectPage(int index) {
    m_tabs->setCurrentIndex(index);
}

void CSheet::SelectPage(CSheetPage* page) {
    m_tabs->setCurrentWidget(page);
}

void CSheet::OfferOnlyClose() {
    const bool help = m_buttons->button(QDialogButtonBox::Help) != nullptr;
    m_buttons->setStandardButtons(QDialogButtonBox::Close |
                                  (help ? QDialogButtonBox::Help : QDialogButtonBox::NoButton));
}

CSheetPage* CSheet::CurrentPage() const {
    return m_pages.empty() ? nullptr : m_pages[m_tabs->currentIndex()];
}

void CSheet::SetPageIcon(CSheetPage* page, const QIcon& icon) {
    const int index = m_tabs->indexOf(page);
    if (index < 0)
        return;
    m_tabs->setTabIcon(index, icon);
    if (m_bar)
        m_bar->item(index)->setIcon(icon);
}

void CSheet::accept() {
    for (CSheetPage* page : m_pages) {
        if (!page->OnApply()) {
            SelectPage(page);
            return;
        }
    }
    if (Commit())
        QDialog::accept();
}

void CSheet::setVisible(bool visible) {
    if (visible) {
        PutButtonsLast(*this, *m_buttons);
        FitDialog(this);
    }
    QDialog::setVisible(visible);
    // The focus starts on the page, on the control that asked for it or else the first, not in the bar of pages.
    CSheetPage* page = CurrentPage();
    if (!visible || !m_bar || !page || (focusWidget() && focusWidget() != m_bar))
        return;
    QWidget* first = page->focusWidget();
    for (QWidget* next = page->nextInFocusChain(); !first && next != page && page->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->isVisibleTo(page) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            first = next;
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void CSheet::Insert(CSheetPage* page) {
    m_pages.push_back(page);
    m_tabs->addTab(page, page->windowTitle());
    if (m_bar)
        m_bar->addItem(new QListWidgetItem(page->windowTitle()));
    if (m_bar)
        m_bar->item(m_bar->count() - 1)->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

CFormDialog::CFormDialog(const QString& title, QWidget* parent, const THelpTopic& topic)
    : QDialog(parent),
      m_form(new CForm),
      m_buttons(topic.path.isEmpty() ? MakeDialogButtons(this) : MakeDialogButtons(this, [topic] { return topic; })) {
    setWindowTitle(title);
    m_form->layout()->setContentsMargins({});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(m_buttons);
}

void CFormDialog::setVisible(bool visible) {
    constexpr int kCharacters = 56;
    if (visible) {
        PutButtonsLast(*this, *m_buttons);
        FitDialog(this, kCharacters);
    }
    QDialog::setVisible(visible);
}
