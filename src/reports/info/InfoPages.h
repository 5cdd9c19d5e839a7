#pragma once

#include "base/TemplateParams.h"

#include <QCoreApplication>
#include <QUrl>

#include <optional>
#include <string>

class CAppEnv;
class CProbePluginRegistry;
class CTreeNode;

/// The information page of a node of the server tree: its template of the language folder and what it is run
/// with. Null stands for the tree's top item, which shows the program settings.
struct TInfoPage {
    std::string templateName;
    CTemplateParams params;
};

/// Nothing for a node that has no page. Call on the user-interface thread: a service's rows come from its probe
/// object of the windows.
std::optional<TInfoPage> InfoPageOf(const CTreeNode* node, const CAppEnv& env, const CProbePluginRegistry& plugins,
                                    std::string_view title);

/// What a link of an information page asks for.
struct TInfoLink {
    enum class Kind { Options, Group, Server, Service, Notification };
    Kind kind = Kind::Options;
    int id = 0;       ///< of the server or service
    int page = 0;     ///< of the sheet
    std::string name; ///< of the group
};

/// Only links to the page itself ("display.html?category=..."), with their values decoded; an id or a name that
/// is missing, not a number or out of range makes the link ask for nothing, and such a page is the first.
std::optional<TInfoLink> ParseInfoLink(const QUrl& link);

class CInfoPageTexts {
    Q_DECLARE_TR_FUNCTIONS(CInfoPageRenderer)

public:
    static QString YesNo(bool yes) { return yes ? tr("Yes") : tr("No"); }
};
