#pragma once

#include <string>

class CStationDoc;
class QWidget;

/// Copies the configuration into a folder that the user picks, and says how that went.
void RunExportConfiguration(CStationDoc& doc, QWidget* parent);

/// Merges the configuration file that the user picks into ours behind a progress dialog. True when something
/// may have been stored, so that the model is to be read again.
bool RunImportConfiguration(CStationDoc& doc, QWidget* parent);

/// The same for a file that is already chosen.
bool ImportConfigurationFile(CStationDoc& doc, const std::string& file, QWidget* parent);
