#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <functional>

/// A function that any thread can have called from the event loop of the thread that made this object. Nothing
/// travels with the call, so data is passed under a lock of our own, which TSan sees as it does not see Qt's.
class CQueuedCall : private QObject {
public:
    explicit CQueuedCall(std::function<void()> function) : m_function(std::move(function)) {}

    /// Calls that are still pending at destruction are dropped.
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

private:
    void customEvent(QEvent*) override { m_function(); }

    std::function<void()> m_function;
};
