#include "updater/actions/UpdateAction.h"

#include "base/Text.h"
#include "platform/StopSignal.h"

namespace {
constexpr size_t kMaxProgressText = 127;
}

bool CUpdateAction::Execute(CUpdateObserver& observer) {
    m_stepsReported = 0;
    observer.Progress({ToQString(CutToBytes(m_startText.toStdString(), kMaxProgressText))});
    bool done = false;
    try {
        done = Perform(observer);
    } catch (const std::exception& error) {
        if (!observer.Cancel().IsRaised())
            observer.ShowFailure(error.what());
    }
    if (done || StepCount() == 1)
        ReportSteps(observer, StepCount());
    return done && (m_cancel == Cancel::Ignored || !observer.Cancel().IsRaised());
}

void CUpdateAction::ReportSteps(CUpdateObserver& observer, int stepsDone) {
    const int steps = std::min(stepsDone, StepCount()) - m_stepsReported;
    m_stepsReported += steps;
    observer.Progress({{}, steps});
}

void CUpdateAction::Fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}
