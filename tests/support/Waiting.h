#pragma once

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// Runs the event loop until the condition holds. False when that takes too long even for a loaded machine.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 30s);
