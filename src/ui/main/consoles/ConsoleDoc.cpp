#include "ui/main/consoles/ConsoleDoc.h"

#include "ui/main/consoles/ConsoleGraphView.h"
#include "ui/main/consoles/ConsoleIconView.h"
#include "ui/main/frame/WindowArea.h"
#include "widgets/Pictures.h"

bool CConsoleDoc::IsOfKind(const CConsoleFrame& frame, Kind kind) {
    return kind == Kind::Graph ? dynamic_cast<const CConsoleGraphView*>(&frame.View()) != nullptr
                               : dynamic_cast<const CConsoleIconView*>(&frame.View()) != nullptr;
}

CConsoleFrame* CConsoleDoc::ShowView(Kind kind, const CTreeNode* node, bool create) {
    const auto* service = NodeCast<CServiceNode>(node);
    const CTreeNode* target = service ? &service->Device() : node;
    if (target && target->Type() != NodeType::ServerGroup && target->Type() != NodeType::Device)
        target = nullptr;

    for (CConsoleFrame* frame : m_windows.Views<CConsoleFrame>()) {
        if (IsOfKind(*frame, kind) && frame->FilterNode() == target) {
            m_windows.Activate(frame);
            return frame;
        }
    }
    if (!create)
        return nullptr;

    auto* frame = new CConsoleFrame(m_context, [kind](CConsoleFrame& shown) -> CConsoleView* {
        if (kind == Kind::Graph)
            return new CConsoleGraphView(shown);
        return new CConsoleIconView(shown);
    });
    frame->setWindowIcon(Picture(kind == Kind::Graph ? "commands/graph" : "commands/icons"));
    frame->UpdateTitle();
    m_windows.Open(frame);
    frame->NavigateToNode(target);
    return frame;
}
