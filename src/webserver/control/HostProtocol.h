#pragma once

#include <string_view>

// What the station and the program `webhost` agree on, beside CStatusRing.

constexpr const char* kStartOption = "-start";
constexpr const char* kStopOption = "-stop";

/// Stands for every local address.
constexpr const char* kAnyAddress = "none";

/// The CNamedLock that a host holds while it serves.
constexpr std::string_view kWebHostLockName = "QV_HTTP_EXITEVENT";

constexpr std::string_view kStartSucceeded = "Success to start HTTP 1.0 server";
constexpr std::string_view kStartFailed = "Fail to start HTTP 1.0 server";
