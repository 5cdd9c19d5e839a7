#pragma once

#include "base/Dates.h"

#include <functional>

struct THtmlViewTick {
    TLocalTime time;
    bool last = false; ///< monitoring stops: every service is shown as not polled
};

/// The HTML views, as the job engine sees them.
class CHtmlViewSource {
public:
    virtual ~CHtmlViewSource() = default;

    /// Called on the user-interface thread at the end of each cycle, and when monitoring stops. It copies what
    /// the pages show out of the model, and returns the work for the HTML-view thread, or none. The end of
    /// monitoring waits for that work and does not cut it short.
    virtual std::function<void()> Prepare(const THtmlViewTick& tick) = 0;
};
