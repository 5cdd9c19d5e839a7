#pragma once

#include "contract/ExtService.h"

#include <QStringList>

#include <string>

constexpr int kEveryDay = 0;
constexpr int kSelectedDays = 1;
constexpr int kAllDay = 0;
constexpr int kDaysInWeek = 7;

struct TSchedule {
    int dayType = kEveryDay;
    int timeType = kAllDay;
    std::string dayMask = "FFFFFFF"; ///< Sunday first
    int startHour = 9;
    int endHour = 17; ///< exclusive

    bool IsMarked(size_t weekday) const { return weekday < dayMask.size() && dayMask[weekday] == 'T'; }
};

struct TNotificationChoice {
    int id = kNoNotification;
    std::string name;
};

struct TAlertRule {
    int conditions = kAlertOnEveryFailure;
    int recentResults = 5;
    int recentFailures = 3;
    int failSequence = 3;
};

/// The settings that services of every type have.
struct TCommonSettings {
    bool enabled = true;
    std::string subName;
    TSchedule schedule;
    TNotificationChoice notification;
    TAlertRule rule;
    int alertInterval = 0;
};

/// The alert intervals that can be chosen, in minutes.
constexpr int kAlertIntervals[] = {0, 30, 60, 360, kAlertOnlyOnce};

/// The place of an interval in kAlertIntervals, or -1.
int AlertIntervalIndex(int minutes);
QStringList AlertIntervalNames();

/// Sunday first.
QStringList WeekdayNames();
