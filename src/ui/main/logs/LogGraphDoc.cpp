#include "ui/main/logs/LogGraphDoc.h"

#include "base/Text.h"
#include "core/model/ResultTexts.h"
#include "core/model/ServiceNode.h"

CServiceNode* CLogGraphDoc::Node() const {
    const auto node = m_node.lock();
    return node && node->IsAlive() ? NodeCast<CServiceNode>(node.get()) : nullptr;
}

void CLogGraphDoc::SetNode(CServiceNode& service) {
    m_node = service.weak_from_this();
    SetService(service.Id());
    RemoveAll();
    const CDeviceNode& server = service.Device();
    m_title = Fill(tr("LogGraph - %1/%2/%3"), server.GroupName(), server.NameOrAddress(), service.GetDisplayName());

    // A missing plug-in gives the labels of a response time.
    const TValueLabels labels = GetValueLabels(&service);
    const CProbePlugin* plugin = service.GetPlugin();
    if (plugin && EqualsNoCase(plugin->TypeName(), "vbs"))
        m_graphTitle = labels.name;
    else
        m_graphTitle = Fill(tr("%1 Graph"), labels.name);
    m_axisLabel = labels.unit;
    const int bound = plugin ? plugin->Info().graphScale : 0;
    m_probeFixedMax = bound > 0;
    m_graphMax = bound > 0 ? bound : kDefaultBound;
}
