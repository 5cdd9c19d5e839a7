#pragma once

#include "ui/main/consoles/ConsoleFrame.h"

class CWindowArea;

/// Opens the consoles, and finds one that shows a node already.
class CConsoleDoc {
public:
    CConsoleDoc(const TConsoleContext& context, CWindowArea& windows) : m_context(context), m_windows(windows) {}

    // A service is shown by its server; null shows all.
    CConsoleFrame* ShowIconView(const CTreeNode* node) { return ShowView(Kind::Icons, node, true); }
    CConsoleFrame* ShowGraphView(const CTreeNode* node) { return ShowView(Kind::Graph, node, true); }

    enum class Kind { Icons, Graph };

    /// Brings a console of that kind that shows the node to the front, or opens one when `create` is set.
    CConsoleFrame* ShowView(Kind kind, const CTreeNode* node, bool create);

private:
    static bool IsOfKind(const CConsoleFrame& frame, Kind kind);

    TConsoleContext m_context;
    CWindowArea& m_windows;
};
