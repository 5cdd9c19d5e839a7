#pragma once

class CStationDoc;
class QWidget;

/// Lists the report tasks that the station makes on their days, and adds, changes and deletes them: each
/// change is stored first and shown after, and one that cannot be stored is told.
void RunReportScheduleDialog(CStationDoc& doc, QWidget* parent);
