#pragma once

class CStationApp;

// Each of these ties one area of the program to the station, before the model is loaded: it makes the area's
// objects, handles its commands and connects its steps at the start.

/// The icon and graph consoles, the log list and the log graphs.
void WireConsoles(CStationApp& station);

/// The senders, the alert log and the notification sheets.
void WireAlerting(CStationApp& station);

/// The wizards, the property sheets, the options, import and export.
void WireSetup(CStationApp& station);

/// The HTML views and their web server.
void WireHtmlViews(CStationApp& station);

/// Reports, their schedule, the summary and the export of logs.
void WireReports(CStationApp& station);

/// The check for updates.
void WireUpdates(CStationApp& station);
