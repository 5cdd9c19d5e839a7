#pragma once

#include <functional>

class CAppEnv;
class CStationDoc;
class QWidget;

/// Exports the polling log of chosen services and days as tab-separated text, which it writes itself behind a
/// progress dialog, or as a spreadsheet, which the report runner writes in the background. `flushLog` writes
/// out the polls that are still cached first. The choices are remembered however the wizard ends.
void RunExportLogWizard(CAppEnv& env, const CStationDoc& doc, const std::function<void()>& flushLog, QWidget* parent);
