#pragma once

#include "alerting/AlertLogDb.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

class QStandardItemModel;
class QTreeView;

/// The window "Notification Log": the newest rows of the alert log, sortable, with commands to read them again,
/// delete the selected ones and export them all.
class CAlertLogView : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CAlertLogView)

public:
    explicit CAlertLogView(std::shared_ptr<CAlertLogDb> log, QWidget* parent = nullptr);

    void Refresh();
    void DeleteSelected();
    void Export();

    /// Without a dialog, for the tests and the Export command.
    void ExportTo(const QString& file);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill(const std::vector<TAlertLogRow>& rows);
    /// -1 keeps the order of the log.
    void SortBy(int column);
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<int> SelectedIds() const;

    std::shared_ptr<CAlertLogDb> m_log;
    QStandardItemModel* m_model;
    QTreeView* m_list;
    QAction* m_delete;
    bool m_loaded = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
