#include "ui/main/frame/TimedWaitDlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr CClock::Duration kLongestWait = 130s;
constexpr auto kTick = 25ms;
constexpr int kFull = 1001;

/// The bar runs up in these steps at the end, so that even a short wait is seen as one and not as a flicker.
constexpr int kClosingStep = 70;

} // namespace

CTimedWaitDlg::CTimedWaitDlg(const QString& status, const CClock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_clock(clock),
      m_progress(new QProgressBar),
      m_caption(new QLabel(tr("Remainings"))) {
    setObjectName("timedWait");
    setCursor(Qt::WaitCursor);
    m_progress->setRange(0, kFull);
    m_progress->setValue(1);
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(fontMetrics().averageCharWidth() * 45);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(status));
    layout->addWidget(m_progress);
    layout->addWidget(m_caption);
}

bool CTimedWaitDlg::WaitUntil(const std::function<bool()>& finished, const std::function<void()>& work) {
    const auto start = m_clock.Steady();
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        const auto waited = m_clock.Steady() - start;
        if (finished()) {
            m_caption->setText(tr("Done"));
            if (m_progress->value() == kFull)
                accept();
            m_progress->setValue(std::min(m_progress->value() + kClosingStep, kFull));
        } else if (waited >= kLongestWait) {
            done(Rejected);
        } else {
            m_progress->setValue(1 + static_cast<int>((kFull - 1) * waited / kLongestWait));
        }
    });
    ticker.start(kTick);
    if (work)
        QTimer::singleShot(0, this, work);
    return exec() == Accepted;
}
