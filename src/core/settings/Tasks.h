#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// In characters; longer texts are cut when a task is loaded.
constexpr size_t kMaxTaskName = 50;
constexpr size_t kMaxTaskDescription = 256;

// The numbers of both enumerations are stored.
enum class ReportPeriod { Daily, Weekly, Monthly };
enum class ReportFormat { Html, Word, PowerPoint };

/// A report that the station makes by itself.
struct TReportTask {
    std::string name;
    std::string description;
    ReportPeriod rpttype = ReportPeriod::Daily;
    ReportFormat doctype = ReportFormat::Html;
    std::string idlist;

    bool operator==(const TReportTask&) const = default;
};

/// A selection of services that is published as web pages.
struct THtmlViewTask {
    std::string name;
    std::string description;
    std::string idlist;

    bool operator==(const THtmlViewTask&) const = default;
};

/// An id list holds service ids, each followed by ";". It ends at an entry that is too long for an id.
std::vector<int> ParseIdList(std::string_view idlist);
std::string FormatIdList(std::span<const int> serviceIds);
