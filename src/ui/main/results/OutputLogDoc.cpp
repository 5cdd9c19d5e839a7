#include "ui/main/results/OutputLogDoc.h"

namespace {

constexpr std::chrono::milliseconds kBatchTime(100);

CResultsModel::Rows Failures(CResultsModel::Rows rows) {
    std::erase_if(rows, [](const auto& row) { return !IsFailing(row->result.status); });
    return rows;
}

} // namespace

COutputLogDoc::COutputLogDoc(CStationDoc& doc) : m_doc(doc) {
    m_batchTimer.setSingleShot(true);
    connect(&m_batchTimer, &QTimer::timeout, this, &COutputLogDoc::ShowNewRows);
    connect(&doc, &CStationDoc::PollResultApplied, this, &COutputLogDoc::AddResult);
    connect(&doc, &CStationDoc::MonitoringStopped, this, &COutputLogDoc::ShowNewRows);
}

void COutputLogDoc::SetNode(CTreeNode* node) {
    if (!node || node == m_selected.lock().get())
        return;
    ShowNewRows();
    m_selected = node->weak_from_this();
    m_pages[kSelectedAll].Replace(UnderSelection(m_pages[kAll].AllRows()));
    m_pages[kSelectedErrors].Replace(UnderSelection(m_pages[kErrors].AllRows()));
}

void COutputLogDoc::AddResult(const CServiceNode* service) {
    const CPollResult& result = service->LastResult();
    if (result.status < EXT_STATUS_OK || result.status > EXT_STATUS_CHANGED)
        return;
    m_newRows.push_back(std::make_shared<const TResultRow>(
        TResultRow{++m_serial, result, service->Device().NameOrAddress(), service->GetDisplayName()}));
    if (!m_batchTimer.isActive())
        m_batchTimer.start(kBatchTime);
}

void COutputLogDoc::ShowNewRows() {
    const CResultsModel::Rows rows = std::exchange(m_newRows, {});
    const CResultsModel::Rows selected = UnderSelection(rows);
    const int limit = m_doc.Env().PollListMax();
    m_pages[kAll].Append(rows, limit);
    m_pages[kErrors].Append(Failures(rows), limit);
    m_pages[kSelectedAll].Append(selected, limit);
    m_pages[kSelectedErrors].Append(Failures(selected), limit);
}

CResultsModel::Rows COutputLogDoc::UnderSelection(CResultsModel::Rows rows) const {
    const std::shared_ptr<CTreeNode> selected = m_selected.lock();
    std::erase_if(rows, [&](const auto& row) {
        const CServiceNode* service = selected ? m_doc.FindService(row->result.serviceId) : nullptr;
        const CTreeNode* node = selected.get();
        return !service || (node != service && node != &service->Device() && node != &service->Device().Group());
    });
    return rows;
}
