#include "probes/sharedpages/CommonSettings.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(CommonSettings)
};

} // namespace

int AlertIntervalIndex(int minutes) {
    const auto* found = std::ranges::find(kAlertIntervals, minutes);
    return found == std::end(kAlertIntervals) ? -1 : static_cast<int>(found - kAlertIntervals);
}

QStringList AlertIntervalNames() {
    return {TTexts::tr("Alert when detects DOWN"), TTexts::tr("Alert at 30 minutes interval"),
            TTexts::tr("Alert at an hour interval"), TTexts::tr("Alert at 6 hours interval"),
            TTexts::tr("Alert only once")};
}

QStringList WeekdayNames() {
    return {TTexts::tr("Sun"), TTexts::tr("Mon"), TTexts::tr("Tue"), TTexts::tr("Wed"),
            TTexts::tr("Thu"), TTexts::tr("Fri"), TTexts::tr("Sat")};
}
