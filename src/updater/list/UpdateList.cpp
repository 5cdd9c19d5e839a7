#include "updater/list/UpdateList.h"

#include "base/Text.h"
#include "base/XmlParser.h"
#include "updater/actions/ComRegisterAction.h"
#include "updater/actions/CopyAction.h"
#include "updater/actions/DeleteAction.h"
#include "updater/actions/DownloadAction.h"
#include "updater/actions/RunExeAction.h"
#include "updater/actions/ServiceAction.h"

#include <algorithm>

namespace {

/// Null for an entry that is refused.
using Action = std::unique_ptr<CUpdateAction>;

Action MakeDownload(const CXmlNode& entry, const CUpdatePaths& paths) {
    const auto file = PathInside(paths.UpdateFolder(), entry.GetAttribute("name"));
    if (!file || entry.GetAttribute("sha256").empty())
        return nullptr;
    return std::make_unique<CDownloadAction>(TDownload{entry.GetAttribute("name"), entry.GetAttribute("url"),
                                                       LeadingInt(entry.GetAttribute("size")),
                                                       entry.GetAttribute("sha256"), *file, paths.UpdateFolder()});
}

template <CServiceAction::Command command>
Action MakeService(const CXmlNode& entry, const CUpdatePaths&) {
    if (!CServiceAction::IsServiceName(entry.GetAttribute("name")))
        return nullptr;
    return std::make_unique<CServiceAction>(command, entry.GetAttribute("name"), entry.GetAttribute("displayname"));
}

Action MakeCopy(const CXmlNode& entry, const CUpdatePaths& paths) {
    const auto source = PathInside(paths.UpdateFolder(), entry.GetAttribute("src"));
    if (!source)
        return nullptr;
    return std::make_unique<CCopyAction>(entry.GetAttribute("src"), *source,
                                         paths.ExpandPathMacros(entry.GetAttribute("dest")));
}

Action MakeRegister(const CXmlNode& entry, const CUpdatePaths& paths) {
    return std::make_unique<CComRegisterAction>(paths.ExpandPathMacros(entry.GetAttribute("comfile")));
}

Action MakeRun(const CXmlNode& entry, const CUpdatePaths& paths) {
    return std::make_unique<CRunExeAction>(paths.ExpandPathMacros(entry.GetAttribute("path")),
                                           entry.GetAttribute("param"));
}

Action MakeDelete(const CXmlNode& entry, const CUpdatePaths& paths) {
    return std::make_unique<CDeleteAction>(paths.ExpandPathMacros(entry.GetAttribute("path")));
}

struct TKind {
    const char* element;
    Action (*make)(const CXmlNode& entry, const CUpdatePaths& paths);
    const char* requiredAction = nullptr;
};

/// In the order in which they run.
constexpr TKind kKinds[] = {
    {"file", MakeDownload},
    {"service", MakeService<CServiceAction::Command::Stop>, "stop"},
    {"copy", MakeCopy},
    {"register", MakeRegister},
    {"run", MakeRun},
    {"delete", MakeDelete},
    {"service", MakeService<CServiceAction::Command::Start>, "start"},
};

// An entry without its end tag, such as <copy ...> with none behind it, swallows those behind it, and half an
// update would pass for a whole one.
bool SwallowsOthers(const CXmlNode& entry) {
    for (int i = 0; i < entry.ChildCount(); ++i) {
        if (entry.GetChild(i)->IsElement())
            return true;
    }
    return std::ranges::any_of(entry.Attributes(), [](const TXmlAttr& each) { return each.name.starts_with('/'); });
}

std::string WebAddressOf(const CXmlNode* page) {
    return page && IsWebAddress(page->GetAttribute("url")) ? page->GetAttribute("url") : "";
}

} // namespace

bool IsWebAddress(std::string_view address) {
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

std::optional<CUpdateList> CUpdateList::Parse(std::string_view text, const CUpdatePaths& paths) {
    const std::unique_ptr<CXmlNode> root = ParseXml(text);
    const CXmlNode* update = root ? root->FindChild("update") : nullptr;
    CUpdateList list;
    if (!update || !list.AddActions(*update, paths))
        return std::nullopt;

    list.m_number = LeadingInt(update->GetAttribute("no"));
    list.m_date = update->GetAttribute("date");
    list.m_readmeAddress = WebAddressOf(update->FindChild("readme"));
    list.m_summaryAddress = WebAddressOf(update->FindChild("summary"));
    list.m_needsRestart = std::ranges::any_of(
        update->FindChildren("copy"), [](const CXmlNode* copy) { return copy->GetAttribute("reboot") == "true"; });
    return list;
}

int CUpdateList::TotalSteps() const {
    int steps = 0;
    for (const Action& action : m_actions)
        steps += action->StepCount();
    return steps;
}

bool CUpdateList::RunAll(CUpdateObserver& observer) {
    return std::ranges::all_of(m_actions, [&](const Action& action) { return action->Execute(observer); });
}

void CUpdateList::CleanupAll() {
    for (const Action& action : m_actions)
        action->Cleanup();
}

bool CUpdateList::AddActions(const CXmlNode& update, const CUpdatePaths& paths) {
    for (int i = 0; i < update.ChildCount(); ++i) {
        if (SwallowsOthers(*update.GetChild(i)))
            return false;
    }
    for (const TKind& kind : kKinds) {
        for (const CXmlNode* entry : update.FindChildren(kind.element)) {
            if (kind.requiredAction && entry->GetAttribute("action") != kind.requiredAction)
                continue;
            if (!m_actions.emplace_back(kind.make(*entry, paths)))
                return false;
        }
    }
    return true;
}
