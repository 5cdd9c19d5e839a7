#include "ui/main/status/StatusLine.h"

#include "ui/main/status/KeyLocks.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

// In moves of the mouse.
constexpr int kDoneCountdown = 100;
constexpr int kTextCountdown = 200;

/// Tells the status line of every key the program gets, and of each return to it, when a lock key may have changed.
class CKeyWatch : public QObject {
public:
    CKeyWatch(CStatusLine& line) : QObject(&line), m_line(line) { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ApplicationActivate)
            m_line.UpdateIndicators();
        return false;
    }

private:
    CStatusLine& m_line;
};

} // namespace

CStatusLine::CStatusLine(QWidget* parent) : QStatusBar(parent), m_text(new QLabel(tr("Ready"))) {
    m_text->setTextFormat(Qt::PlainText);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setIndent(4);
    addWidget(m_text, 1);
    for (QLabel*& lock : m_locks) {
        lock = new QLabel;
        lock->setAlignment(Qt::AlignCenter);
        lock->setMinimumWidth(fontMetrics().horizontalAdvance("SCRL") + 2 * fontMetrics().averageCharWidth());
        addPermanentWidget(lock);
    }
    m_locks[0]->setObjectName("capsLock");
    m_locks[1]->setObjectName("numLock");
    m_locks[2]->setObjectName("scrollLock");
    m_keyWatch = new CKeyWatch(*this);
    UpdateIndicators();
}

void CStatusLine::UpdateIndicators() {
    const std::optional<TKeyLocks> locks = ReadKeyLocks();
    const bool on[] = {locks && locks->caps, locks && locks->num, locks && locks->scroll};
    const QString names[] = {tr("CAP"), tr("NUM"), tr("SCRL")};
    for (size_t i = 0; i < m_locks.size(); ++i) {
        m_locks[i]->setVisible(locks.has_value());
        m_locks[i]->setText(on[i] ? names[i] : QString());
    }
}

std::optional<std::array<QString, 3>> CStatusLine::Indicators() const {
    if (m_locks[0]->isHidden())
        return std::nullopt;
    return std::array{m_locks[0]->text(), m_locks[1]->text(), m_locks[2]->text()};
}

void CStatusLine::SetStatusText(const QString& text) {
    m_text->setText(text);
    m_countdown = 0;
}

void CStatusLine::ShowWork(const QString& text) {
    SetStatusText(text);
    repaint();
}

void CStatusLine::SetStatusDone() {
    m_text->setText(tr("Done"));
    m_countdown = kDoneCountdown;
}

void CStatusLine::StartCountdown() {
    m_countdown = kTextCountdown;
}

void CStatusLine::Watch(QWidget* widget) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

QString CStatusLine::Text() const {
    return m_text->text();
}

bool CStatusLine::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove && m_countdown > 0 && --m_countdown == 0)
        m_text->setText(tr("Ready"));
    return false;
}
