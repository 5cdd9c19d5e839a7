#pragma once

class CStationDoc;
class CWebServerHost;
class QWidget;

/// The web server that publishes the HTML views, and the list of views. Starting and stopping act at once;
/// OK stores the server's settings, and restarts a host that starts by itself when they changed.
void RunHtmlViewSheet(CStationDoc& doc, CWebServerHost& host, QWidget* parent);
