#pragma once

// The exports of renewlib.so, which tells the station whether an update is offered. They may be called on any
// thread, and wait for the update server until that thread's stop signal is raised.

/// All 0 when there is no date.
struct TUpdateDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const TUpdateDate&) const = default;
};

extern "C" {

/// 0, or an error number. The local number is also given when the server fails, or no address is set.
[[gnu::visibility("default")]] int GetRenewoInfo(int* localNo, int* remoteNo);

/// The dates are given only with the result 0.
[[gnu::visibility("default")]] int GetRenewoInfoEx(int* localNo, int* remoteNo, TUpdateDate* localDate,
                                                   TUpdateDate* remoteDate);
}
