#pragma once

#include <QSettings>

constexpr const char* kVendorName = "Hlv";
constexpr const char* kProductName = "Quorvane Network Monitor";
constexpr const char* kStationProfile = "Quorvane Network Monitor 4.1";

/// One section of a program's per-user profile. Make one where it is needed, on any thread.
class CProfile : public QSettings {
public:
    explicit CProfile(const QString& section = "Settings", const QString& program = kStationProfile)
        : QSettings(kVendorName, program) {
        beginGroup(section);
    }
};
