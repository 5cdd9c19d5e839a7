#include "reports/generation/ReportJob.h"

#include "base/TemplateParams.h"
#include "base/Text.h"
#include "core/model/DeviceNode.h"
#include "core/model/ProbePlugin.h"
#include "core/model/ServiceNode.h"
#include "core/model/StationDoc.h"
#include "core/settings/AppEnv.h"
#include "core/settings/Options.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Progress.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kMaxFolderTries = 10000;

constexpr const char* kStaticFiles[] = {"report.htm", "left_menu.htm", "menu.js",      "report.css",    "line.jpg",
                                        "title.jpg",  "top.gif",       "whitedot.gif", "none.gif",      "nodata.png",
                                        "blank.gif",  "dev.png",       "lastnode.gif", "mlastnode.gif", "mnode.gif",
                                        "node.gif",   "plastnode.gif", "pnode.gif",    "sg.png",        "so.png",
                                        "srv.png",    "vertline.gif"};

/// A label or a field of a plug-in entry, made safe for the lists: ";" would end it and ":" split it, and an
/// empty one would be skipped and shift the labels after it onto other services.
std::string ListField(std::string_view text) {
    std::string field = ReplaceAny(text, ";:\r\n", ' ');
    return field.empty() ? std::string(" ") : field;
}

std::string Day(QDate date) {
    return date.toString(Qt::ISODate).toStdString();
}

std::vector<std::string> Items(std::string_view list) {
    std::vector<std::string> items;
    for (std::string& item : Split(list, ';'))
        if (!item.empty())
            items.push_back(std::move(item));
    return items;
}

void AddColours(CTemplateParams& params, const TReportJob& job) {
    params.AddInt("crchart", job.chartColor);
    params.AddInt("crplotarea", job.plotAreaColor);
    params.AddInt("cryaxis", job.yAxisColor);
    params.AddInt("crtext", job.textColor);
}

std::string PluginEntry(CServiceNode& service) {
    const TExtServiceInfo& info = service.GetPlugin()->Info();
    std::string valueName = info.valueName;
    std::string unit = info.valueUnit;
    const CPluginCallNote note = service.NoteCalls(PluginCall::ReadingSettings);
    if (EqualsNoCase(service.GetPlugin()->TypeName(), "vbs"))
        if (CExtService* probe = service.GetUiInstance()) {
            const TGraphLabels labels = probe->GetGraphLabels();
            valueName = labels.title;
            unit = labels.valueAxis;
        }
    return fmt::format("{}:{}:{}:{}", ListField(service.GetDisplayName()), ListField(valueName), info.graphScale,
                       ListField(unit));
}

} // namespace

std::string TReportJob::ReportFile() const {
    static constexpr const char* kNames[] = {"report.htm", "report.doc", "report.ppt"};
    return kNames[static_cast<int>(format)];
}

TReportJob MakeReportJob(const TOptions& options, ReportPeriod type, ReportFormat format, QDate start) {
    TReportJob job;
    job.type = type;
    job.format = format;
    job.startDate = start;
    job.folder = fs::path(options.report_savefolder) / ReportFolderName(type, format, start);
    job.chartColor = options.report_chartcolor;
    job.plotAreaColor = options.report_plotareacolor;
    job.yAxisColor = options.report_yaxiscolor;
    job.textColor = options.report_textcolor;
    job.symbolIndex = options.report_symbolidx;
    job.symbolSize = options.report_symbolsize;
    return job;
}

TReportPlace ReportPlaceOf(const CAppEnv& env, ReportFormat format) {
    const auto options = env.Options();
    return {.webFolder = env.WebFolder(),
            .logFolder = options->logging_savefolder,
            .programFolder = env.ModuleFolder(),
            .documentTemplate =
                format == ReportFormat::PowerPoint ? options->report_ppttemp : options->report_wordtemp};
}

std::string ReportFolderName(ReportPeriod type, ReportFormat format, QDate start) {
    static constexpr const char* kPeriods[] = {"Daily", "Weekly", "Monthly"};
    static constexpr const char* kFormats[] = {"HTML", "WORD", "PPT"};
    return fmt::format("{}_{:02}{:02}{:04}_{}", kPeriods[static_cast<int>(type)], start.month(), start.day(),
                       start.year(), kFormats[static_cast<int>(format)]);
}

void MakeUniqueReportFolder(TReportJob& job) {
    const fs::path wanted = job.folder;
    try {
        CreateFolders(wanted.parent_path());
    } catch (const CSystemError& error) {
        throw CReportError(error.what());
    }
    for (int n = 0; n < kMaxFolderTries; ++n) {
        const fs::path candidate = n == 0 ? wanted : fs::path(fmt::format("{} ({})", wanted.string(), n));
        // mkdir either makes the folder or fails: two runs never take the same one.
        if (::mkdir(candidate.c_str(), 0755) == 0) {
            job.folder = candidate;
            return;
        }
        if (errno != EEXIST)
            throw CReportError(CSystemError(ErrorFromErrno(errno), "mkdir", candidate).what());
    }
    throw CReportError(CSystemError(kErrorFileExists, "mkdir", wanted).what());
}

std::span<const char* const> ReportStaticFiles() {
    return kStaticFiles;
}

void CopyReportStaticFiles(const fs::path& reportFolder, const fs::path& webFolder) {
    for (const char* file : kStaticFiles) {
        try {
            CopyFileAtomically(webFolder / "report" / file, reportFolder / file);
        } catch (const CSystemError& error) {
            throw CReportError(error.what());
        }
    }
}

std::string ReportMenuScript(const TReportJob& job) {
    const auto ids = Items(job.ids);
    const auto groups = Items(job.groups);
    const auto devices = Items(job.devices);
    const auto plugins = Items(job.plugins);
    std::string script = fmt::format("foldersTree = gFld(\"Quorvane\", \"contents.htm\", 0){}", kLineEnd);
    std::string group;
    std::string device;
    int groupNumber = -1;
    int deviceNumber = -1;
    for (size_t i = 0; i < ids.size() && i < groups.size() && i < devices.size(); ++i) {
        const auto fields = Split(ids[i], ':');
        const std::string& serviceId = fields[0];
        const size_t plugin = fields.size() > 1 ? static_cast<size_t>(std::max(LeadingInt(fields[1]), 0)) : 0;
        const std::string name = plugin < plugins.size() ? Split(plugins[plugin], ':')[0] : std::string();
        const std::string link = QuoteJavaScript("contents.htm#" + serviceId);
        const bool newGroup = i == 0 || groups[i] != group;
        if (newGroup) {
            group = groups[i];
            script += fmt::format("\tSG{} = insFld(foldersTree, gFld({}, {}, 1)){}", ++groupNumber,
                                  QuoteJavaScript(group), link, kLineEnd);
        }
        if (newGroup || devices[i] != device) {
            device = devices[i];
            script += fmt::format("\t\tD{} = insFld(SG{}, gFld({}, {}, 2)){}", ++deviceNumber, groupNumber,
                                  QuoteJavaScript(device), link, kLineEnd);
        }
        script +=
            fmt::format("\t\t\tinsDoc(D{}, gLnk(0, {}, {})){}", deviceNumber, QuoteJavaScript(name), link, kLineEnd);
    }
    return script;
}

void FillReportServices(TReportJob& job, std::span<CServiceNode* const> services,
                        std::span<const TReportLabels> labels) {
    std::vector<std::string> entries;
    job.ids.clear();
    job.groups.clear();
    job.devices.clear();
    job.plugins.clear();
    for (size_t i = 0; i < services.size(); ++i) {
        CServiceNode* service = services[i];
        if (!service || !service->GetPlugin())
            continue;
        const std::string entry = PluginEntry(*service);
        auto found = std::find(entries.begin(), entries.end(), entry);
        if (found == entries.end())
            found = entries.insert(entries.end(), entry);
        const TReportLabels label =
            i < labels.size() ? labels[i]
                              : TReportLabels{service->Device().NameOrAddress(), service->Device().GroupName()};
        job.ids += fmt::format("{}:{};", service->Id(), found - entries.begin());
        job.groups += ListField(label.group) + ';';
        job.devices += ListField(label.server) + ';';
    }
    for (const std::string& entry : entries)
        job.plugins += entry + ';';
}

void FillReportServices(TReportJob& job, const CStationDoc& doc, std::span<const int> serviceIds) {
    std::vector<CServiceNode*> services;
    for (const int id : serviceIds)
        services.push_back(doc.FindService(id));
    FillReportServices(job, services);
}

CTemplateParams GraphParams(const TReportJob& job, std::string_view serviceId, std::string_view plugin,
                            const fs::path& logFolder) {
    CTemplateParams params;
    params.AddInt("type", static_cast<int>(job.type));
    params.AddString("svcid", serviceId);
    params.AddString("plugin", plugin);
    params.AddString("docfolder", job.folder.string());
    params.AddString("startday", Day(job.startDate));
    params.AddString("logfolder", logFolder.string());
    AddColours(params, job);
    params.AddInt("symbolindex", job.symbolIndex);
    params.AddInt("symbolsize", job.symbolSize);
    params.AddString("imgfile", serviceId);
    params.AddString("nodata", (job.folder / "nodata.png").string());
    return params;
}

CTemplateParams HtmlPageParams(const TReportJob& job, std::string_view images) {
    const auto colour = static_cast<uint32_t>(job.chartColor);
    CTemplateParams params;
    params.AddInt("type", static_cast<int>(job.type));
    params.AddString("imgs", images);
    params.AddString("devs", job.devices);
    params.AddString("plugins", job.plugins);
    params.AddString("ids", job.ids);
    params.AddString("startday", Day(job.startDate));
    params.AddString("docfolder", job.folder.string());
    params.AddString("bcolor",
                     fmt::format("#{:02x}{:02x}{:02x}", (colour >> 16) & 0xff, (colour >> 8) & 0xff, colour & 0xff));
    return params;
}

CTemplateParams DocumentParams(const TReportJob& job, const fs::path& logFolder, const fs::path& documentTemplate) {
    const bool word = job.format == ReportFormat::Word;
    const auto colour = static_cast<uint32_t>(job.chartColor);
    CTemplateParams params;
    params.AddInt("type", static_cast<int>(job.type));
    params.AddString("ids", job.ids);
    params.AddString("devs", job.devices);
    params.AddString("plugins", job.plugins);
    params.AddString("startday", Day(job.startDate));
    params.AddString(word ? "docfolder" : "pptfolder", job.folder.string());
    params.AddString(word ? "docfile" : "pptfile", (job.folder / job.ReportFile()).string());
    params.AddString("logfolder", logFolder.string());
    AddColours(params, job);
    params.AddInt("symbolidx", job.symbolIndex);
    params.AddInt("symbolsize", job.symbolSize);
    if (!word)
        params.AddString("template", documentTemplate.string());
    params.AddString("newwindow", job.fromWizard ? "yes" : "no");
    params.AddInt("bcolor",
                  static_cast<int>((colour & 0xff) * 65536 + ((colour >> 8) & 0xff) * 256 + ((colour >> 16) & 0xff)));
    return params;
}

std::optional<std::filesystem::path> RunHtmlReport(TReportJob job, const TReportPlace& place,
                                                   const RunPageTemplate& runTemplate, CProgress* progress) {
    const auto stopped = [progress] { return progress && progress->IsStopped(); };
    MakeUniqueReportFolder(job);
    CopyReportStaticFiles(job.folder, place.webFolder);
    const auto ids = Items(job.ids);
    const auto devices = Items(job.devices);
    const auto plugins = Items(job.plugins);
    const fs::path templates = place.webFolder / "report";

    std::string images;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (stopped())
            return std::nullopt;
        const auto fields = Split(ids[i], ':');
        const auto plugin = static_cast<size_t>(fields.size() > 1 ? std::max(LeadingInt(fields[1]), 0) : 0);
        const std::string entry = plugin < plugins.size() ? plugins[plugin] : std::string();
        images += fields[0] + ';';
        if (progress) {
            progress->SetCount(static_cast<int64_t>(i) + 1, static_cast<int64_t>(ids.size()));
            progress->SetText(QCoreApplication::translate("CReportTexts", "Creating graph : %1/%2")
                                  .arg(QString::fromStdString(i < devices.size() ? devices[i] : std::string()),
                                       QString::fromStdString(Split(entry, ':')[0])));
        }
        try {
            runTemplate(templates / "graph.lum", {},
                        GraphParams(job, fields[0], entry, place.logFolder).ToQueryString());
        } catch (const std::exception& error) {
            throw CReportError(error.what());
        }
    }
    if (stopped())
        return std::nullopt;
    try {
        WriteFileAtomically(job.folder / "menucontents.js", ReportMenuScript(job));
    } catch (const CSystemError&) {
        // the page is still worth writing; its tree stays empty
    }
    try {
        runTemplate(templates / "reporthtml.lum", job.folder / "contents.htm",
                    HtmlPageParams(job, images).ToQueryString());
    } catch (const std::exception& error) {
        throw CReportError(error.what());
    }
    return job.folder / "report.htm";
}

std::filesystem::path StartDocumentReport(TReportJob job, const TReportPlace& place, const CProgress* progress) {
    MakeUniqueReportFolder(job);
    const fs::path document = job.folder / job.ReportFile();
    try {
        CopyFileAtomically(place.documentTemplate, document);
    } catch (const CSystemError&) {
        throw CReportError(QCoreApplication::translate(
                               "CReportTexts", "Cannot copy %1\nAccess is denied. The source file may be in use.")
                               .arg(QString::fromStdString(document.string()))
                               .toStdString());
    }
    // A service that was not polled gets the no-data picture of the HTML report; without it, the template
    // draws the empty graph, so a failed copy does not end the run.
    try {
        CopyFileAtomically(place.webFolder / "report" / "nodata.png", job.folder / "nodata.png");
    } catch (const CSystemError&) {
    }
    if (progress && progress->IsStopped())
        return document;
    const char* lum = job.format == ReportFormat::Word ? "reportdoc.lum" : "reportppt.lum";
    TCommand command{.program = place.programFolder / "lumscript",
                     .arguments = {"-lum", (place.webFolder / "report" / lum).string(), "-param",
                                   DocumentParams(job, place.logFolder, place.documentTemplate).ToQueryString()},
                     .workingFolder = job.folder};
    try {
        StartDetached(command);
    } catch (const CSystemError& error) {
        throw CReportError(error.what());
    }
    return document;
}

std::optional<QDate> ScheduledStartDate(ReportPeriod type, QDate today) {
    switch (type) {
    case ReportPeriod::Daily:
        return today.addDays(-1);
    case ReportPeriod::Weekly:
        if (today.dayOfWeek() != Qt::Sunday)
            return std::nullopt;
        return today.addDays(-7);
    case ReportPeriod::Monthly:
        if (today.day() != 1)
            return std::nullopt;
        return today.addMonths(-1);
    }
    return std::nullopt;
}
