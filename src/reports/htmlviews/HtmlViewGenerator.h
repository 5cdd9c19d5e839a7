#pragma once

#include "core/engine/HtmlViewSource.h"
#include "reports/htmlviews/HtmlViewMenu.h"
#include "reports/pages/RunPageTemplate.h"

#include <QCoreApplication>

#include <filesystem>
#include <string>
#include <vector>

class CStationDoc;

/// Publishes the HTML views: at each tick, for every view NAME, the HTML-view folder receives NAME_menu.js,
/// NAME_menucontents.js, NAME_leftmenu.htm, NAME.htm and NAME_contents.htm, the last made by the template
/// "htmlcontents.lum" of the report folder.
class CHtmlViewGenerator : public CHtmlViewSource {
    Q_DECLARE_TR_FUNCTIONS(CHtmlViewGenerator)

public:
    explicit CHtmlViewGenerator(const CStationDoc& doc, RunPageTemplate runTemplate = RunLumTemplate);

    std::function<void()> Prepare(const THtmlViewTick& tick) override;

private:
    struct TView {
        std::string name;
        std::vector<THtmlViewEntry> entries;
    };

    /// What one tick writes, copied out of the model.
    struct TWork {
        std::filesystem::path folder;
        std::filesystem::path webFolder;
        int refreshSeconds = 0;
        std::string lastUpdate;
        std::vector<TView> views;
    };

    static std::vector<THtmlViewEntry> Entries(const CStationDoc& doc, std::string_view idlist, bool last);
    static void Write(const TWork& work, const RunPageTemplate& runTemplate);

    const CStationDoc& m_doc;
    RunPageTemplate m_runTemplate;
};
