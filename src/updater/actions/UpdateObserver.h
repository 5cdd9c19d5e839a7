#pragma once

#include <QString>

class CStopSignal;

struct TProgressInfo {
    QString text; ///< empty while the same action goes on
    int steps = 0;
};

/// The user, as the actions of an update see them. It is called on the thread that installs, and may keep
/// that thread waiting.
class CUpdateObserver {
public:
    virtual ~CUpdateObserver() = default;

    virtual void Progress(const TProgressInfo& progress) = 0;
    virtual void ShowFailure(const QString& text) = 0;
    virtual bool AskToRetry(const QString& failure) = 0;

    /// Raised when the user has cancelled.
    virtual const CStopSignal& Cancel() const = 0;
};
