#pragma once

#include "platform/Process.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// An X server with a session bus and its accessibility bus, on which a program is shown to be driven from
/// outside, as a user would: the steps of tests/support/Desktop.py find its widgets by role and text through
/// the accessibility bus, and click and type through the X server.
class CDesktop {
public:
    using TRows = std::vector<std::vector<std::string>>;

    /// Programs shown on it, and the steps, use that locale.
    explicit CDesktop(const std::string& locale = "C.UTF-8");
    ~CDesktop();
    CDesktop(const CDesktop&) = delete;
    CDesktop& operator=(const CDesktop&) = delete;

    /// The program, shown on this desktop and open to the accessibility bus.
    TCommand Show(TCommand command) const;

    /// Takes a step of Desktop.py and returns the rows that it printed, split at tabs. Throws, with what it
    /// said, when the step did not happen.
    TRows Do(const std::string& step, const std::vector<std::string>& arguments = {}) const;

private:
    std::unique_ptr<CProcess> m_display;
    std::unique_ptr<CProcess> m_bus;
    std::map<std::string, std::string> m_environment;
};
