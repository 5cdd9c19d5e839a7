#include "ui/main/logs/LogListModel.h"

#include "base/Dates.h"
#include "core/model/ResultTexts.h"
#include "ui/common/ImageListStore.h"

void CLogListModel::Reset(std::vector<TLogRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_order);
}

int CLogListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CLogListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString CLogListModel::StatusText(const TLogRow& row) {
    return row.status == 0 ? row.message : StatusWord(row.status);
}

QString CLogListModel::TimeText(double time) {
    const TLocalTime local = DateToSystemTime(time);
    return local.date.toString(tr("MM/dd/yyyy")) + ' ' + local.time.toString("HH:mm:ss");
}

QVariant CLogListModel::data(const QModelIndex& index, int role) const {
    const TLogRow& row = At(index.row());
    if (role == Qt::DecorationRole && index.column() == kStatus)
        return CImageListStore::Instance().StatusIcon(row.status == 0 ? EXT_STATUS_ERROR : row.status);
    if (role == Qt::TextAlignmentRole && index.column() == kTime)
        return Qt::AlignCenter;
    if (role == Qt::TextAlignmentRole && index.column() == kRtt)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (row.status == 0)
        return index.column() == kStatus ? row.message : QString();
    switch (index.column()) {
    case kStatus:
        return StatusText(row);
    case kServer:
        return row.server;
    case kService:
        return row.service;
    case kRtt:
        return QString::number(row.rtt);
    case kTime:
        return TimeText(row.time);
    case kCode:
        return row.code;
    case kMessage:
        return row.message;
    default:
        return {};
    }
}

QVariant CLogListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QString titles[] = {tr("Status"), tr("Server"),     tr("Service"),      tr("RTT(ms)"),
                              tr("Time"),   tr("Reply code"), tr("Reply message")};
    return section >= 0 && section < kColumnCount ? titles[section] : QVariant();
}

void CLogListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumnCount)
        return;
    m_sortColumn = column;
    m_order = order;
    const auto less = [column](const TLogRow& a, const TLogRow& b) {
        switch (column) {
        case kStatus:
            return StatusText(a).localeAwareCompare(StatusText(b)) < 0;
        case kServer:
            return a.server.localeAwareCompare(b.server) < 0;
        case kService:
            return a.service.localeAwareCompare(b.service) < 0;
        case kRtt:
            return a.rtt < b.rtt;
        case kTime:
            return a.time < b.time;
        case kCode:
            return a.code.localeAwareCompare(b.code) < 0;
        default:
            return a.message.localeAwareCompare(b.message) < 0;
        }
    };
    emit layoutAboutToBeChanged();
    if (order == Qt::AscendingOrder)
        std::ranges::stable_sort(m_rows, less);
    else
        std::ranges::stable_sort(m_rows, [&](const TLogRow& a, const TLogRow& b) { return less(b, a); });
    emit layoutChanged();
}
