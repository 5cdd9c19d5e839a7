#pragma once

#include "core/model/TreeNode.h"
#include "ui/main/logs/LogSeriesStore.h"

#include <QCoreApplication>
#include <QString>

class CServiceNode;

/// The polling log of one service as a log graph shows it: the days read so far, and the names and bound of
/// its value.
class CLogGraphDoc : public CLogSeriesStore {
    Q_DECLARE_TR_FUNCTIONS(CLogGraphDoc)

public:
    static constexpr int kDefaultBound = 50;

    explicit CLogGraphDoc(TLogSource source) : CLogSeriesStore(std::move(source)) {}

    /// Null until SetNode, and once the service is gone.
    CServiceNode* Node() const;
    void SetNode(CServiceNode& service);

    const QString& Title() const { return m_title; }
    const QString& GraphTitle() const { return m_graphTitle; }
    const QString& AxisLabel() const { return m_axisLabel; }
    int GraphMax() const { return m_graphMax; }
    bool IsMaxFixed() const { return m_probeFixedMax; }

private:
    std::weak_ptr<CTreeNode> m_node;
    QString m_title;
    QString m_graphTitle;
    QString m_axisLabel;
    int m_graphMax = kDefaultBound;
    bool m_probeFixedMax = false;
};
