#pragma once

#include "updater/actions/UpdateObserver.h"

#include <QCoreApplication>

/// One thing that installing an update does.
class CUpdateAction {
public:
    virtual ~CUpdateAction() = default;

    /// How far it moves the progress bar.
    virtual int StepCount() const { return 1; }

    /// False when it was cancelled, or when it failed and the user has been told.
    bool Execute(CUpdateObserver& observer);

    /// Called after the run, whether or not this action was reached.
    virtual void Cleanup() {}

protected:
    enum class Cancel { Heeded, Ignored };

    explicit CUpdateAction(QString startText, Cancel cancel = Cancel::Heeded)
        : m_startText(std::move(startText)), m_cancel(cancel) {}

    /// Throws what the user is to be told, or returns false when they know already.
    virtual bool Perform(CUpdateObserver& observer) = 0;

    /// Moves the progress bar by a part of StepCount. What is left of it follows at the end.
    void ReportSteps(CUpdateObserver& observer, int stepsDone);

    [[noreturn]] static void Fail(const QString& text);

private:
    QString m_startText;
    Cancel m_cancel;
    int m_stepsReported = 0;
};
