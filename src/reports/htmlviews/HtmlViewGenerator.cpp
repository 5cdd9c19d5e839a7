#include "reports/htmlviews/HtmlViewGenerator.h"

#include "base/TemplateParams.h"
#include "base/Text.h"
#include "core/model/ResultTexts.h"
#include "core/model/StationDoc.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "reports/htmlviews/HtmlViewPages.h"
#include "webserver/control/WebServerHost.h"

namespace fs = std::filesystem;

CHtmlViewGenerator::CHtmlViewGenerator(const CStationDoc& doc, RunPageTemplate runTemplate)
    : m_doc(doc), m_runTemplate(std::move(runTemplate)) {}

std::function<void()> CHtmlViewGenerator::Prepare(const THtmlViewTick& tick) {
    if (m_doc.HtmlViewTasks().empty())
        return {};
    const auto options = m_doc.Env().Options();
    TWork work{.folder = options->htmlview_folder,
               .webFolder = m_doc.Env().WebFolder(),
               .refreshSeconds = options->monitor_interval * 60,
               .lastUpdate = FormatPollTime(SystemTimeToDate(tick.time).value_or(0)).toStdString()};
    for (const auto& [id, task] : m_doc.HtmlViewTasks())
        work.views.push_back({task.name, Entries(m_doc, task.idlist, tick.last)});
    return [work = std::move(work), runTemplate = m_runTemplate] { Write(work, runTemplate); };
}

std::vector<THtmlViewEntry> CHtmlViewGenerator::Entries(const CStationDoc& doc, std::string_view idlist, bool last) {
    std::vector<THtmlViewEntry> entries;
    for (const int serviceId : ParseIdList(idlist)) {
        const CServiceNode* service = doc.FindService(serviceId);
        if (!service)
            continue;
        const CPollResult& result = service->LastResult();
        const bool shown = !last && service->IsEnabled();
        entries.push_back({service->Device().GroupName(), serviceId, service->Device().NameOrAddress(),
                           service->GetDisplayName(), result.rtt, shown ? std::max(result.status, 0) : 0, result.code,
                           result.message});
    }
    return entries;
}

void CHtmlViewGenerator::Write(const TWork& work, const RunPageTemplate& runTemplate) {
    const fs::path reportFolder = work.webFolder / "report";
    try {
        CreateFolders(work.folder);
        if (!fs::exists(work.folder / "web.css"))
            CWebServerHost::CopyWebFiles(work.webFolder, work.folder);
    } catch (const CSystemError& error) {
        return PostNotice(
            Fill(tr("Can not make a HTML View file(%1).\n%2"), work.folder.string(), ErrorText(error.Code())),
            TNotice::Level::Error);
    }

    for (const TView& view : work.views) {
        if (!IsValidViewName(view.name))
            continue; // such a name was refused when the view was defined
        const std::string contents = view.name + "_contents.htm";
        try {
            CopyFileAtomically(reportFolder / "menu2.js", work.folder / (view.name + "_menu.js"));
        } catch (const CSystemError&) {
            // the menu of the last tick stays
        }
        try {
            WriteFileAtomically(work.folder / (view.name + "_menucontents.js"),
                                HtmlViewMenuScript(view.entries, contents));
        } catch (const CSystemError&) {
            // the contents page is still worth writing
        }

        const std::pair<fs::path, std::string> pages[] = {
            {view.name + "_leftmenu.htm", LeftMenuPage(view.name)},
            {view.name + ".htm", FramePage(view.name, work.refreshSeconds)},
        };
        for (const auto& [file, text] : pages) {
            try {
                WriteFileAtomically(work.folder / file, text);
            } catch (const CSystemError& error) {
                return PostNotice(
                    Fill(tr("Can not make a HTML View file(%1).\n%2"), file.string(), ErrorText(error.Code())),
                    TNotice::Level::Error);
            }
        }

        CTemplateParams parameters;
        parameters.AddString("lastupdate", work.lastUpdate);
        parameters.AddString("param", FormatViewStatus(view.entries));
        try {
            runTemplate(reportFolder / "htmlcontents.lum", work.folder / contents, parameters.ToQueryString());
        } catch (const std::exception& error) {
            return PostNotice(QString::fromStdString(error.what()), TNotice::Level::Error);
        }
    }
}
