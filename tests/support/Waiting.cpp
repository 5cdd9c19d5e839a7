#include "support/Waiting.h"

#include "platform/Clock.h"

#include <QCoreApplication>

#include <thread>

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const CStopwatch watch; !condition(); std::this_thread::sleep_for(1ms)) {
        if (watch.Elapsed() > limit)
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
