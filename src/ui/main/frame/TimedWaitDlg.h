#pragma once

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

/// Stays up while monitoring starts or stops, for 130 seconds at most. The user cannot close it.
class CTimedWaitDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CTimedWaitDlg)

public:
    CTimedWaitDlg(const QString& status, const CClock& clock, QWidget* parent);

    /// Runs modally until `finished` says so. False when the time ran out first. `work`, when given, runs once
    /// the dialog is on show, so that the dialog stands while it runs.
    bool WaitUntil(const std::function<bool()>& finished, const std::function<void()>& work = {});

    void reject() override {}

private:
    const CClock& m_clock;
    QProgressBar* m_progress;
    QLabel* m_caption;
};
