#pragma once

#include <QDate>
#include <QTime>

#include <optional>

// Logs hold local wall-clock times as OLE dates: days since 30 December 1899, the time of day as the fraction.

/// What a calendar and a wall clock show, in no time zone.
struct TLocalTime {
    QDate date;
    QTime time;

    bool operator==(const TLocalTime&) const = default;
};

/// Ignores milliseconds. Nothing for a date that does not exist or lies after the year 9999.
std::optional<double> SystemTimeToDate(const TLocalTime& local);

/// Rounds to the second. A number outside the years 100 to 9999 gives an invalid date.
TLocalTime DateToSystemTime(double date);
