#include "ui/common/ImageListStore.h"

#include "base/Text.h"
#include "core/model/NotificationNode.h"
#include "core/model/ProbePlugin.h"
#include "core/model/ServiceNode.h"
#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyle>

namespace {

// A server's icon type is stored, so these lists never change their order. The plain shapes come first,
// then each of the first shapes with every badge.
constexpr const char* kShapes[] = {"tower",  "rack",   "desktop",  "cloud",  "laptop",
                                   "router", "switch", "firewall", "printer"};
constexpr const char* kBadges[] = {"web",   "mail",   "database", "files",       "names",
                                   "users", "secure", "terminal", "application", "transfer",
                                   "chart", "time",   "media",    "backup",      "star"};
constexpr int kShapeCount = std::size(kShapes);
constexpr int kBadgeCount = std::size(kBadges);
constexpr int kBadgedShapes = 4;
static_assert(kShapeCount + kBadgedShapes * kBadgeCount == CImageListStore::kServerIconCount);

constexpr const char* kOverlays[] = {"", "off", "normal", "error", "error-6", "error-11", "error-16"};

} // namespace

CImageListStore& CImageListStore::Instance() {
    static CImageListStore store;
    // No picture may outlive the application object.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { store = {}; }), true);
    return store;
}

QIcon CImageListStore::NodeIcon(const CTreeNode* node) {
    if (const auto* server = NodeCast<CDeviceNode>(node))
        return ServerIcon(server->IconType());
    if (const auto* service = NodeCast<CServiceNode>(node)) {
        if (!service->GetPlugin())
            return ProbeIcon(nullptr);
        return Named(service->IsEnabled() ? "tree/service-on" : "tree/service-off");
    }
    if (const auto* notification = NodeCast<CNotificationNode>(node))
        return MethodIcon(notification->Config().IsGroup() ? -1 : notification->Config().GetFirstMethodId());

    switch (node ? node->Type() : NodeType::NotificationRoot) {
    case NodeType::ServerGroup:
        return Named("tree/server-group");
    case NodeType::NotificationsFolder:
        return Named("tree/notifications");
    case NodeType::NoNotificationFolder:
        return Named("tree/no-notification");
    default:
        return Named("tree/root");
    }
}

QIcon CImageListStore::ServerIcon(int iconType) {
    const auto shape = [this](int index) { return Named(QString("servers/") + kShapes[index]); };
    if (iconType < 0 || iconType >= kServerIconCount)
        return shape(0);
    if (iconType < kShapeCount)
        return shape(iconType);
    const int badged = iconType - kShapeCount;
    return Marked(shape(badged / kBadgeCount), QString("badges/") + kBadges[badged % kBadgeCount],
                  Qt::AlignLeft | Qt::AlignTop);
}

QIcon CImageListStore::ProbeIcon(const CProbePlugin* plugin) {
    if (!plugin || !plugin->Info().pictures[0])
        return Named("tree/unknown-service");
    auto found = m_probes.find(plugin->TypeName());
    if (found == m_probes.end())
        found = m_probes.emplace(plugin->TypeName(), PictureFromSvg(plugin->Info().pictures[0])).first;
    return found->second;
}

QIcon CImageListStore::MethodIcon(int methodId) {
    if (methodId < 0 || methodId >= kMethodCount)
        return Named("tree/notification-group");
    return Named("methods/" + ToQString(kMethodNames[methodId]));
}

QIcon CImageListStore::StatusIcon(int status) {
    if (status == EXT_STATUS_FAILED)
        return Named("states/protocol-error");
    if (status == EXT_STATUS_CHANGED)
        return Named("states/fatal-error");
    return Named(IsFailing(status) ? "states/error" : "states/normal");
}

QIcon CImageListStore::WithOverlay(const QIcon& icon, Overlay overlay) {
    if (overlay == Overlay::None)
        return icon;
    return Marked(icon, QString("states/") + kOverlays[static_cast<int>(overlay)], Qt::AlignRight | Qt::AlignBottom);
}

QIcon CImageListStore::Named(const QString& name) {
    const auto [place, isNew] = m_named.try_emplace(name);
    if (isNew)
        place->second = Picture(name);
    return place->second;
}

QIcon CImageListStore::Marked(const QIcon& icon, const QString& mark, Qt::Alignment corner) {
    const auto [place, isNew] = m_marked.try_emplace({icon.cacheKey(), mark});
    if (!isNew)
        return place->second;

    for (const int size : {16, 20, 32, 40, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        icon.paint(&painter, pixmap.rect());
        Named(mark).paint(&painter, QStyle::alignedRect(Qt::LeftToRight, corner, pixmap.size() * 0.6, pixmap.rect()));
        painter.end();
        place->second.addPixmap(pixmap);
    }
    return place->second;
}
