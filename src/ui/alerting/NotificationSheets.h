#pragma once

#include "alerting/AlertSender.h"

class CNotificationNode;
class CStationDoc;
class QWidget;

/// What the notification sheets work with.
struct TSheetContext {
    CStationDoc& doc;
    TSenderContext senders;
    QWidget* parent = nullptr;
};

/// Runs the sheet of a notification group at `page` (0 the general page, 1 to 7 the methods); a null `group`
/// makes a new one. Returns the group when OK stored it, else null.
CNotificationNode* EditNotificationGroup(const TSheetContext& context, CNotificationNode* group, int page = 0);

/// The same for a notification of one method. For an existing one the method is its first.
CNotificationNode* EditNotification(const TSheetContext& context, CNotificationNode* notification, int methodId);
