#pragma once

#include "ui/main/consoles/ConsoleFrame.h"
#include "ui/main/consoles/GraphCellLayout.h"

#include <QAbstractScrollArea>
#include <QTimer>

/// One mini graph for each service that passes the frame's filters, in rows that wrap at the window's width.
/// The selection moves with the keys and the mouse; a double click finds the service in the tree.
class CConsoleGraphView : public QAbstractScrollArea, public CConsoleView {
    Q_OBJECT

public:
    explicit CConsoleGraphView(CConsoleFrame& frame);

    QWidget& Widget() override { return *this; }
    QString ViewName() const override { return tr("Graph"); }
    QStringList FixedServiceEntries() const override { return {tr("All")}; }
    void Rebuild(int state) override;
    int State() const override { return static_cast<int>(m_selected); }

    /// In display order.
    const std::vector<CServiceNode*>& Cells() const { return m_cells; }
    const CGraphCellLayout& Layout() const { return m_layout; }
    size_t Selected() const { return m_selected; }
    void SetSelection(size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Connect();
    void Refill(const CTreeNode* keep);
    void RefillSoon();
    void RemoveCell(const CTreeNode* node);
    void Lay();
    void RedrawCell(const CServiceNode* service);
    QRect OnScreen(size_t index) const;
    void EnsureVisible(size_t index, int margin);
    std::optional<size_t> HitTest(QPoint point) const;
    void Move(CellMove move);

    CConsoleFrame& m_frame;
    const TConsoleContext& m_context;
    std::vector<CServiceNode*> m_cells;
    std::unordered_map<const CTreeNode*, size_t> m_indexOf;
    CGraphCellLayout m_layout;
    size_t m_selected = 0;

    /// Gathers the changes of a load or a cycle into one refill.
    QTimer m_refill;
};
