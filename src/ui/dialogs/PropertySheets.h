#pragma once

class CDeviceNode;
class CServerGroupNode;
class CServiceNode;
class CStationDoc;
class QWidget;

// The property sheets of the nodes. Each returns whether it stored a change; the focus goes back where it was.

bool EditGroupProperties(CStationDoc& doc, CServerGroupNode& group, QWidget* parent);
bool EditDeviceProperties(CStationDoc& doc, CDeviceNode& device, QWidget* parent);

/// The probe's own sheet, opened at a page.
bool EditServiceProperties(CStationDoc& doc, CServiceNode& service, int page, QWidget* parent);

/// The picture chosen among the server icons, starting at `current`; -1 when none was.
int PickServerIcon(int current, QWidget* parent);
