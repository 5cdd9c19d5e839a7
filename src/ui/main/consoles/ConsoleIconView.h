#pragma once

#include "ui/main/consoles/ConsoleFrame.h"

#include <QAbstractListModel>
#include <QListView>
#include <QTimer>

/// The servers and services of an icon console, with their marks of state. The nodes stay valid because the
/// view takes each out before it leaves the model.
class CConsoleIconModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit CConsoleIconModel(const TConsoleContext& context) : m_context(context) {}

    void Reset(std::vector<CTreeNode*> nodes);
    void Remove(const CTreeNode* node);

    /// Asks the views to draw the items again; with `errorsOnly` only those of nodes in error.
    void Refresh(bool errorsOnly);

    CTreeNode* NodeAt(int row) const { return m_nodes.at(static_cast<size_t>(row)); }
    std::optional<int> RowOf(const CTreeNode* node) const;
    const std::vector<CTreeNode*>& Nodes() const { return m_nodes; }

    void SetOneLine(bool oneLine) { m_oneLine = oneLine; }
    void SetMarksShown(bool shown) { m_marksShown = shown; }
    void SetTipsShown(bool shown) { m_tipsShown = shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// What the tip of a node says about its last result.
    QString Tip(const CTreeNode& node) const;

private:
    bool IsInError(const CTreeNode& node) const;

    const TConsoleContext& m_context;
    std::vector<CTreeNode*> m_nodes;
    std::unordered_map<const CTreeNode*, int> m_rows;
    bool m_oneLine = false;
    bool m_marksShown = true;
    bool m_tipsShown = false;
};

/// The servers and services that pass the frame's filters, as large or small icons, with blinking marks of
/// failure, tips with the last result and a menu of commands for the selection.
class CConsoleIconView : public QListView, public CConsoleView {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kBlinkPeriod{1000};

    explicit CConsoleIconView(CConsoleFrame& frame);

    QWidget& Widget() override { return *this; }
    QString ViewName() const override { return tr("Icon"); }
    QStringList FixedServiceEntries() const override { return {tr("All"), tr("Server"), tr("Service")}; }
    void Rebuild(int state) override;
    int State() const override { return currentIndex().row(); }

    const CConsoleIconModel& Items() const { return m_model; }
    bool IsBlinking() const { return m_blink.isActive(); }
    bool AreMarksShown() const { return m_marksShown; }
    void SetLargeIcons(bool large);

    /// Carries out the command for the selected items, as its menu does.
    void Open(const QModelIndex& index);
    void DeleteSelected();
    /// Gives every selected server the icon that the user picks, starting at that of `clicked`.
    void ChangeIconOfSelected(const CDeviceNode& clicked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Connect();
    void AddButtons();
    void ApplyOptions();
    void RebuildSoon();
    void UpdateNode(CTreeNode* node);
    void StartBlink();
    void StopBlink();
    void Blink();
    void ToggleBlink(bool on);
    std::vector<CTreeNode*> SelectedNodes() const;
    void FillMenu(QMenu& menu, const std::vector<CTreeNode*>& selected);

    CConsoleFrame& m_frame;
    const TConsoleContext& m_context;
    CConsoleIconModel m_model;
    QTimer m_blink;
    QTimer m_rebuild;
    bool m_blinkEnabled = false;
    bool m_marksShown = true;
    bool m_large = true;
    QAction* m_blinkButton = nullptr;
    QAction* m_largeButton = nullptr;
    QAction* m_smallButton = nullptr;
};
