#include "ui/main/consoles/ConsoleFilter.h"

#include "base/Text.h"

namespace {

bool IsMonitored(const CServiceNode& service) {
    return service.IsEnabled();
}

bool IsNormal(const CServiceNode& service) {
    return service.LastResult().status == EXT_STATUS_OK;
}

bool IsInError(const CServiceNode& service) {
    return IsFailing(service.LastResult().status);
}

bool PassesStatus(const CServiceNode& service, StatusFilter filter) {
    switch (filter) {
    case StatusFilter::All:
        return true;
    case StatusFilter::MonitorOn:
        return IsMonitored(service);
    case StatusFilter::MonitorOff:
        return !IsMonitored(service);
    case StatusFilter::Normal:
        return IsNormal(service);
    case StatusFilter::Error:
        return IsInError(service);
    }
    return false;
}

const CDeviceNode& ServerOf(const CTreeNode& node) {
    if (const auto* service = NodeCast<CServiceNode>(&node))
        return service->Device();
    return static_cast<const CDeviceNode&>(node);
}

int CompareGroups(const CDeviceNode& a, const CDeviceNode& b) {
    return CompareNoCase(a.GroupName(), b.GroupName());
}

int CompareServers(const CTreeNode& a, const CTreeNode& b) {
    if (const int order = CompareNoCase(ServerOf(a).NameOrAddress(), ServerOf(b).NameOrAddress()))
        return order;
    // A server comes before its own services.
    return static_cast<int>(a.Type()) - static_cast<int>(b.Type());
}

int CompareServices(const CTreeNode& a, const CTreeNode& b) {
    const auto* first = NodeCast<CServiceNode>(&a);
    const auto* second = NodeCast<CServiceNode>(&b);
    if (!first || !second)
        return 0;
    if (const int order = CompareNoCase(first->Name(), second->Name()))
        return order;
    return CompareNoCase(first->SubName(), second->SubName());
}

} // namespace

bool IsInScope(const CDeviceNode& server, const CTreeNode* scope) {
    if (!scope)
        return true;
    if (scope->Type() == NodeType::ServerGroup)
        return EqualsNoCase(server.GroupName(), scope->Name());
    return scope == &server;
}

bool PassesServer(const CDeviceNode& server, const TConsoleFilter& filter) {
    if (!filter.servers)
        return false;
    const auto& services = server.Services();
    const auto any = [&](auto wanted) { return std::ranges::any_of(services, [&](auto* s) { return wanted(*s); }); };
    switch (filter.status) {
    case StatusFilter::All:
        return true;
    case StatusFilter::MonitorOn:
        return any(IsMonitored);
    case StatusFilter::MonitorOff:
        return any([](const CServiceNode& s) { return !IsMonitored(s); });
    case StatusFilter::Normal:
        return !services.empty() && std::ranges::all_of(services, [](auto* s) { return IsNormal(*s); });
    case StatusFilter::Error:
        return any(IsInError);
    }
    return false;
}

bool PassesService(const CServiceNode& service, const TConsoleFilter& filter) {
    return filter.services && (filter.typeName.empty() || EqualsNoCase(service.Name(), filter.typeName)) &&
           PassesStatus(service, filter.status);
}

bool Passes(const CTreeNode& node, const TConsoleFilter& filter) {
    if (const auto* service = NodeCast<CServiceNode>(&node))
        return IsInScope(service->Device(), filter.scope) && PassesService(*service, filter);
    if (const auto* server = NodeCast<CDeviceNode>(&node))
        return IsInScope(*server, filter.scope) && PassesServer(*server, filter);
    return false;
}

int CompareNodes(const CTreeNode& a, const CTreeNode& b, SortOrder order) {
    if (a.Type() != b.Type()) {
        if (order == SortOrder::ByServer)
            return a.Type() == NodeType::Device ? -1 : 1;
        if (order == SortOrder::ByService)
            return a.Type() == NodeType::Service ? -1 : 1;
    }
    const auto group = [&] { return CompareGroups(ServerOf(a), ServerOf(b)); };
    const auto server = [&] { return CompareServers(a, b); };
    const auto service = [&] { return CompareServices(a, b); };
    switch (order) {
    case SortOrder::ByServer:
        if (const int result = group())
            return result;
        if (const int result = server())
            return result;
        return service();
    case SortOrder::ByName:
        if (const int result = server())
            return result;
        return service();
    case SortOrder::ByService:
        if (const int result = service())
            return result;
        return server();
    }
    return 0;
}
