#pragma once

#include "core/model/StationDoc.h"
#include "ui/common/ImageListStore.h"
#include "ui/main/status/RttGraphSeries.h"

#include <unordered_map>

enum class NodeState { NoResult, Off, Normal, Error };

/// The live state of a server or a service.
struct TConsoleStatusEntry {
    NodeState state = NodeState::NoResult;

    /// Failures in a row; for a server the most among its services.
    int errorCount = 0;

    /// That of the failure which began the error state; EXT_STATUS_OK in any other.
    int status = EXT_STATUS_OK;

    /// Only a service has one.
    std::optional<CRttGraphSeries> series;
};

/// Turns poll results into the state and the mini graph of each node. It is connected to the document before
/// any view, so a view that handles one of the document's signals finds it up to date.
class CConsoleStatusData : public QObject {
public:
    explicit CConsoleStatusData(CStationDoc& doc);

    /// Null for a node that is neither a server nor a service. Valid until the node's NodeRemoved.
    const TConsoleStatusEntry* Find(const CTreeNode* node) const;

    static Overlay GetStatusImage(const TConsoleStatusEntry& entry);

    QSize CellSize() const { return m_style.CellSize(); }

    /// Draws the service's mini graph, as the options now say, with its corner at `origin`.
    void DrawGraph(QPainter& painter, QPoint origin, CServiceNode& service, const QColor& background) const;

private:
    void AddNode(const TViewHint& hint);
    void RefreshNode(const TViewHint& hint);
    void ApplyGraphSettings();
    void ResetForStart();
    void ApplyPollResult(const CServiceNode* service);
    void RecomputeServerStates();

    CStationDoc& m_doc;
    CRttGraphStyle m_style;
    std::unordered_map<const CTreeNode*, TConsoleStatusEntry> m_entries;
};
