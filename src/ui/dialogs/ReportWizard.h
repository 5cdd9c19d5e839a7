#pragma once

#include "core/settings/Tasks.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class CAppEnv;
class CServiceNode;
class CStationDoc;
class QWidget;

/// What the operator chose for one report.
struct TReportChoice {
    ReportPeriod type = ReportPeriod::Daily;
    ReportFormat format = ReportFormat::Html;
    QDate start;
    std::vector<CServiceNode*> services;
    std::vector<std::pair<QString, QString>> labels; ///< the server and group label of each service
};

/// Asks for the period, its first day, the document type and the services of a report, starting from the
/// choices of the last time, and remembers them on Finish.
std::optional<TReportChoice> RunReportWizard(CAppEnv& env, const CStationDoc& doc, QWidget* parent);
