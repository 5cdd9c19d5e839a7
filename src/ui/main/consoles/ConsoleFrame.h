#pragma once

#include "ui/main/consoles/ConsoleFilter.h"
#include "ui/main/consoles/NavHistory.h"
#include "widgets/HelpLauncher.h"

#include <QComboBox>
#include <QToolBar>
#include <QWidget>

#include <functional>

class CCommands;
class CConsoleFrame;
class CConsoleStatusData;
class CServiceCommands;
class CStationDoc;
class CStatusLine;
class CWorkspaceBar;

/// What the consoles work with.
struct TConsoleContext {
    CStationDoc& doc;
    const CConsoleStatusData& status;
    CCommands& commands;
    CServiceCommands& serviceCommands;
    CWorkspaceBar& workspace;
    CStatusLine& statusLine;
    /// Asks the user for a server icon, starting at the given one; -1 when the user cancels.
    std::function<int(int current, QWidget* parent)> pickServerIcon;
};

/// A view that a console frame shows: it lays out what passes the frame's filters.
class CConsoleView {
public:
    virtual ~CConsoleView() = default;

    virtual QWidget& Widget() = 0;

    /// The first part of the frame's title.
    virtual QString ViewName() const = 0;

    /// The entries of the service filter before the type names, which come at index FixedServiceEntries().size().
    virtual QStringList FixedServiceEntries() const = 0;

    /// Refills from the start, then restores a state that State() gave: 0 is the start.
    virtual void Rebuild(int state) = 0;
    virtual int State() const = 0;
};

/// A console window: its view, the four filters with their history, and Up, Back and Forward.
class CConsoleFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr size_t kHistoryLength = 20;

    /// `makeView` builds the view for this frame.
    CConsoleFrame(const TConsoleContext& context, const std::function<CConsoleView*(CConsoleFrame&)>& makeView);

    CConsoleView& View() const { return *m_view; }
    const TConsoleContext& Context() const { return m_context; }
    QToolBar& ToolBar() { return m_toolBar; }

    /// A server group, a server or null; null also when the node that was shown has gone.
    CTreeNode* FilterNode() const;
    TConsoleFilter Filter() const;
    int ServiceFilter() const { return m_values[kService]; }
    StatusFilter Status() const { return static_cast<StatusFilter>(m_values[kStatus]); }
    SortOrder Sort() const { return static_cast<SortOrder>(m_values[kSort]); }

    /// A group or server is shown itself, a service by its server, anything else gives all.
    void NavigateToNode(const CTreeNode* node);

    /// Indexes of the combos; one outside a combo's range leaves that filter as it is.
    void SetFilters(int server, int service, int status, int sort);

    /// The selection of a combo, as if the user had made it.
    void ChooseServer(int index);
    void ChooseService(int index) { ChangeFilter(kService, index); }
    void ChooseStatus(int index) { ChangeFilter(kStatus, index); }
    void ChooseSort(int index) { ChangeFilter(kSort, index); }

    void Up();
    void Back();
    void Forward();
    bool CanUp() const { return FilterNode() != nullptr; }
    bool CanBack() const { return m_history.CanBack(); }
    bool CanForward() const { return m_history.CanForward(); }

    void UpdateTitle();

    /// After the names of groups or servers changed. False when the filter node is no longer among them.
    bool FillServerCombo();

    int CompareNodes(const CTreeNode& a, const CTreeNode& b) const { return ::CompareNodes(a, b, Sort()); }

private:
    /// The filters that the history keeps beside the node.
    enum Value { kService, kStatus, kSort };

    void OnNodeRemoving(const CTreeNode* node);
    void FillCombos();
    void ChangeFilter(Value value, int index);
    QComboBox& ComboOf(Value value) const;
    void Push();
    void SelectCurrentInCombos();
    void Show(const TNavEntry& entry);
    void UpdateButtons();
    void RebuildView(int state);

    TConsoleContext m_context;
    QToolBar m_toolBar;
    QComboBox* m_serverCombo;
    QComboBox* m_serviceCombo;
    QComboBox* m_statusCombo;
    QComboBox* m_sortCombo;
    QAction* m_up;
    QAction* m_back;
    QAction* m_forward;
    CConsoleView* m_view = nullptr;

    /// Beside the server combo's entries.
    std::vector<std::weak_ptr<CTreeNode>> m_serverEntries;
    std::weak_ptr<CTreeNode> m_filterNode;
    int m_values[3] = {};
    CNavHistory m_history{kHistoryLength};
    bool m_filling = false;
};
