#pragma once

#include "core/model/ServiceNode.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

/// One record of a day file, as the log list shows it.
struct TLogRow {
    int status = 0; ///< 0 for a row that tells of a failed read
    QString server;
    QString service;
    uint32_t rtt = 0;
    double time = 0;
    QString code;
    QString message;
    std::weak_ptr<CTreeNode> node; ///< the service
};

/// The rows of the log list. It sorts the response time as a number and the time as a time.
class CLogListModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(CLogListModel)

public:
    enum Column { kStatus, kServer, kService, kRtt, kTime, kCode, kMessage, kColumnCount };

    void Reset(std::vector<TLogRow> rows);
    const TLogRow& At(int row) const { return m_rows.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    /// -1 while the rows stand in the order of the file.
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_order; }

    static QString StatusText(const TLogRow& row);
    static QString TimeText(double time);

private:
    std::vector<TLogRow> m_rows;
    int m_sortColumn = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
