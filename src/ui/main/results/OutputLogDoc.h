#pragma once

#include "core/model/StationDoc.h"
#include "ui/main/results/ResultsModel.h"

#include <QTimer>

/// Keeps the newest results in four pages: all and the failures, each also for the selected node alone.
class COutputLogDoc : public QObject {
public:
    enum Page { kAll, kErrors, kSelectedAll, kSelectedErrors, kPageCount };

    explicit COutputLogDoc(CStationDoc& doc);

    CResultsModel& Model(int page) { return m_pages[page]; }

    /// Refills the last two pages for a server group, a server or a service.
    void SetNode(CTreeNode* node);
    /// The node that the last two pages follow; null before one was set or once it is gone.
    std::shared_ptr<CTreeNode> Selected() const { return m_selected.lock(); }

private:
    void AddResult(const CServiceNode* service);
    void ShowNewRows();
    CResultsModel::Rows UnderSelection(CResultsModel::Rows rows) const;

    CStationDoc& m_doc;
    CResultsModel m_pages[kPageCount];
    std::weak_ptr<CTreeNode> m_selected;
    uint64_t m_serial = 0;

    /// Results arrive by the thousand, so the lists take them in batches.
    CResultsModel::Rows m_newRows;
    QTimer m_batchTimer;
};
