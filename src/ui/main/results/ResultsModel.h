#pragma once

#include "core/model/PollResult.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <deque>
#include <memory>

/// A result, with the names that its service had at the time.
struct TResultRow {
    uint64_t serial = 0; ///< grows with every result, and is the same on every page
    CPollResult result;
    std::string server;
    std::string service;
};

/// The rows of one page of results, oldest first.
class CResultsModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(CResultsModel)

public:
    using Rows = std::deque<std::shared_ptr<const TResultRow>>;

    enum Column { kNumber, kTime, kServer, kService, kRtt, kStatus, kCode, kMessage, kColumnCount };

    const Rows& AllRows() const { return m_rows; }
    const TResultRow& At(int row) const { return *m_rows[static_cast<size_t>(row)]; }

    /// The row above (-1) or below (1) the one with that serial, which may have been trimmed away.
    std::optional<int> Neighbour(uint64_t serial, int step) const;

    /// Then drops the oldest rows beyond `limit`, unless the page is held.
    void Append(const Rows& rows, int limit);

    /// Numbers them from 1.
    void Replace(Rows rows);

    bool IsHeld() const { return m_held; }
    void SetHeld(bool held) { m_held = held; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(int row, int column) const;

    Rows m_rows;
    qint64 m_trimmed = 0;
    bool m_held = false;
};
