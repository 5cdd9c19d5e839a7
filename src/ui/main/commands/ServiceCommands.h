#pragma once

#include <QCoreApplication>

#include <span>
#include <vector>

class CExtService;
class CServiceNode;
class CStationDoc;
class CStatusLine;
class QMenu;

/// What the trees and the consoles do to many services at once. They are named by id, as a menu may outlive them.
class CServiceCommands {
    Q_DECLARE_TR_FUNCTIONS(CServiceCommands)

public:
    CServiceCommands(CStationDoc& doc, CStatusLine& statusLine) : m_doc(doc), m_statusLine(statusLine) {}

    // Both return how many services they have changed.
    int SetMonitoring(std::span<const int> serviceIds, bool on);
    int AssignNotification(std::span<const int> serviceIds, int notificationId);

    /// Adds the submenus "Monitoring" and "Notifications". With `only`, the one service that was chosen itself,
    /// they mark its present settings. `changed` is told the notification's id, if one was assigned, and the count.
    void AddMenus(QMenu& menu, const std::vector<int>& serviceIds, const CServiceNode* only,
                  const std::function<void(std::optional<int>, int)>& changed = {});

private:
    std::vector<CServiceNode*> Select(std::span<const int> serviceIds,
                                      const std::function<bool(const CServiceNode&)>& wanted) const;
    int Edit(const std::vector<CServiceNode*>& services, const QString& status,
             const std::function<void(CExtService&)>& edit);

    CStationDoc& m_doc;
    CStatusLine& m_statusLine;
};

/// A name as the text of a menu item or a tab, where "&" would mark a key.
inline QString WithoutMnemonic(QString name) {
    return name.replace('&', "&&");
}
