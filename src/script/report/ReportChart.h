#pragma once

#include "logstore/PollingLog.h"
#include "script/objects/ScriptObject.h"
#include "script/objects/ScriptObjects.h"

#include <QDate>

#include <filesystem>
#include <string>
#include <vector>

class CScriptEngine;

/// One service's polls over a report period, with the figures that a report shows of them.
struct TChartSeries {
    struct TPoint {
        double time = 0; ///< OLE date
        int value = 0;
        bool failed = false;
    };

    double begin = 0; ///< OLE date of the first day's midnight
    double end = 0;   ///< that of the day after the last
    int days = 0;
    std::vector<TPoint> points;
    int64_t polls = 0;
    int64_t failures = 0;
    int least = 0;
    int greatest = 0;
    double mean = 0;                   ///< of the polls that succeeded
    std::vector<TLogTrouble> troubles; ///< what of the days could not be read; the figures leave it out

    /// In percent; negative without polls.
    double Availability() const;
};

/// The days of a period: 1, 7, or the days of the start's month. Stepped by the calendar.
int PeriodDays(int periodType, QDate start);

/// Reads the service's records of every day of the period from the log folder.
TChartSeries LoadChartSeries(const std::filesystem::path& logFolder, int serviceId, QDate start, int periodType);

/// How a graph is drawn. Colours are 0xRRGGBB.
struct TChartStyle {
    std::string valueName;
    std::string unit;
    int bound = 0; ///< the top of the value axis; 0 follows the values
    uint32_t chartColor = 0xffffff;
    uint32_t plotAreaColor = 0xffffff;
    uint32_t lineColor = 0x2f6fd0; ///< of the values
    uint32_t textColor = 0x44546a;
    int symbolIndex = 7; ///< 1 to 9, as the report options number them
    int symbolSize = 5;
    int periodType = 0;
};

/// Draws the series as a PNG: the line of values, broken where nothing was polled, and each failure marked on
/// the base line. Throws a CSystemError when the file cannot be written.
void DrawChart(const TChartSeries& series, const TChartStyle& style, const std::filesystem::path& pngFile);

/// Quorvane.ReportChart: Load(logFolder, serviceId, "YYYY-MM-DD", periodType) reads a service's period;
/// Polls, Failures, Availability (Empty without polls), Least, Mean and Greatest tell its figures, and Unread
/// names each file that could not be read, a line each, with its day and what is wrong; Draw(file,
/// valueName, unit, bound, chart, plot area, line and text colours, symbol 1 to 9, symbol size) writes its graph.
class CReportChart final : public CScriptObject {
public:
    static constexpr std::u16string_view kProgId = u"Quorvane.ReportChart";

    CReportChart();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    TChartSeries m_series;
    int m_periodType = 0;
};

/// The ProgIDs of the report's chart and document, for the engine's CreateObject.
TProgIdTable ReportObjectTable();
