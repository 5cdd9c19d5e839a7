#pragma once

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

class CServerGroupNode;
class CStationDoc;
class QWidget;

/// What the new-server wizard ends with: the hosts that were kept, each with the types found on it.
struct TNewServers {
    struct TEntry {
        std::string address;
        std::vector<std::string> types;
    };

    std::string name;
    std::string description;
    std::vector<TEntry> entries;
};

/// Chooses an address, a range or a subnet, the types to look for, and scans. None when it was cancelled.
std::optional<TNewServers> RunNewDeviceWizard(CStationDoc& doc, QWidget* parent);

/// Adds the servers to the group, and to each the services of the types that it lacks. Returns how many
/// servers could be stored.
int InsertNewServers(CStationDoc& doc, CServerGroupNode& group, const TNewServers& servers);
