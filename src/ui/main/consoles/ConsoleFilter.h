#pragma once

#include "core/model/ServiceNode.h"

#include <string>

// Which servers and services a console shows, and in which order. Nothing here draws.

/// The entries of the status combo, in their order.
enum class StatusFilter { All, MonitorOn, MonitorOff, Normal, Error };

/// The entries of the sort combo, in their order.
enum class SortOrder { ByServer, ByName, ByService };

/// What a console shows. The scope is a server group, a server or null for all; the caller keeps it alive.
struct TConsoleFilter {
    const CTreeNode* scope = nullptr;
    bool servers = true;
    bool services = true;
    std::string typeName; ///< of the services shown; empty for every type
    StatusFilter status = StatusFilter::All;
};

/// Within the scope: the server is the scope, or belongs to a group of that name, whatever its case.
bool IsInScope(const CDeviceNode& server, const CTreeNode* scope);

/// The type and status filters. Scope is checked apart.
bool PassesServer(const CDeviceNode& server, const TConsoleFilter& filter);
bool PassesService(const CServiceNode& service, const TConsoleFilter& filter);

/// Either a server or a service node, in scope and through the filters.
bool Passes(const CTreeNode& node, const TConsoleFilter& filter);

/// Negative, 0 or positive. Both are servers or services.
int CompareNodes(const CTreeNode& a, const CTreeNode& b, SortOrder order);
