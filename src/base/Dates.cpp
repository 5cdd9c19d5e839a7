#include "base/Dates.h"

#include <cmath>

namespace {

constexpr qint64 kEpochJulianDay = 2415019; // 30 December 1899
constexpr int kSecondsPerDay = 86400;
constexpr double kBeforeYear100 = -657435;
constexpr double kYear10000 = 2958466;

} // namespace

std::optional<double> SystemTimeToDate(const TLocalTime& local) {
    const auto day =
        local.date.isValid() ? static_cast<double>(local.date.toJulianDay() - kEpochJulianDay) : kYear10000;
    if (day >= kYear10000 || !local.time.isValid())
        return std::nullopt;
    const int second = local.time.msecsSinceStartOfDay() / 1000;
    const double fraction = static_cast<double>(second) / kSecondsPerDay;
    return day >= 0 ? day + fraction : day - fraction;
}

TLocalTime DateToSystemTime(double date) {
    if (std::isnan(date) || date <= kBeforeYear100 || date >= kYear10000)
        return {};
    const double day = std::trunc(date);
    const auto second = static_cast<int>(std::lround(std::abs(date - day) * kSecondsPerDay));
    return {QDate::fromJulianDay(kEpochJulianDay + static_cast<qint64>(day) + second / kSecondsPerDay),
            QTime::fromMSecsSinceStartOfDay(second % kSecondsPerDay * 1000)};
}
