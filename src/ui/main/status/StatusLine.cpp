#include "ui/main/status/StatusLine.h"

#include <QEvent>
#include <QLabel>

namespace {

// In moves of the mouse.
constexpr int kDoneCountdown = 100;
constexpr int kTextCountdown = 200;

} // namespace

CStatusLine::CStatusLine(QWidget* parent) : QStatusBar(parent), m_text(new QLabel(tr("Ready"))) {
    m_text->setTextFormat(Qt::PlainText);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setIndent(4);
    addWidget(m_text, 1);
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
