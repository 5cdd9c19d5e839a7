#pragma once

#include <functional>

class CAppEnv;
class CStationDoc;
class CTreeNode;
class QWidget;

/// Exports the polling log of chosen services and days as tab-separated text, which it writes itself behind a
/// progress dialog, or as a spreadsheet, which the report runner writes in the background. `flushLog` writes
/// out the polls that are still cached first. The services of `selected` (a group, a server or a service) come up
/// checked. The choices are remembered however the wizard ends.
void RunExportLogWizard(CAppEnv& env, const CStationDoc& doc, const CTreeNode* selected,
                        const std::function<void()>& flushLog, QWidget* parent);
