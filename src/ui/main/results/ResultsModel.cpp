#include "ui/main/results/ResultsModel.h"

#include "base/Text.h"
#include "core/model/ResultTexts.h"
#include "ui/common/ImageListStore.h"
#include "widgets/Messages.h"

namespace {

int AlignmentOf(int column) {
    const bool centred = column == CResultsModel::kNumber || column == CResultsModel::kTime;
    return static_cast<int>((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace

std::optional<int> CResultsModel::Neighbour(uint64_t serial, int step) const {
    const auto row = step < 0 ? std::ranges::lower_bound(m_rows, serial, {}, &TResultRow::serial) - m_rows.begin() - 1
                              : std::ranges::upper_bound(m_rows, serial, {}, &TResultRow::serial) - m_rows.begin();
    return row >= 0 && row < rowCount() ? std::optional(static_cast<int>(row)) : std::nullopt;
}

void CResultsModel::Append(const Rows& rows, int limit) {
    if (rows.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    endInsertRows();

    const int excess = rowCount() - limit;
    if (m_held || excess <= 0)
        return;
    beginRemoveRows({}, 0, excess - 1);
    m_rows.erase(m_rows.begin(), m_rows.begin() + excess);
    m_trimmed += excess;
    endRemoveRows();
}

void CResultsModel::Replace(Rows rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_trimmed = 0;
    endResetModel();
}

int CResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(index.column());
    if (role == Qt::DecorationRole && index.column() == kStatus)
        return CImageListStore::Instance().StatusIcon(At(index.row()).result.status);
    if (role == Qt::ToolTipRole && index.column() == kMessage)
        return PlainToolTip(Text(index.row(), kMessage));
    return {};
}

QVariant CResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return AlignmentOf(section);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList titles = {tr("No."),      tr("Time"),   tr("Server"),     tr("Service"),
                                tr("RTT (ms)"), tr("Status"), tr("Reply code"), tr("Reply message")};
    return titles.value(section);
}

QString CResultsModel::Text(int row, int column) const {
    const TResultRow& shown = At(row);
    switch (column) {
    case kNumber:
        return QString::number(m_trimmed + row + 1);
    case kTime:
        return FormatPollTime(shown.result.pollTime);
    case kServer:
        return ToQString(shown.server);
    case kService:
        return ToQString(shown.service);
    case kRtt:
        return QString::number(shown.result.rtt);
    case kStatus:
        return StatusWord(shown.result.status);
    case kCode:
        return ToQString(shown.result.code);
    default:
        return ToQString(shown.result.message);
    }
}
