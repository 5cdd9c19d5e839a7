// What `cmake --install` delivers: every file that the station, its plug-ins and its companion programs look
// for in the program folder, and plug-ins that load from there.

#include "core/model/ProbePluginRegistry.h"
#include "platform/Files.h"
#include "support/Notices.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::IsEmpty;

namespace {

constexpr const char* kProbes[] = {
    "httpprobe",    "portprobe",     "smtpprobe",     "pop3probe",       "ldapprobe",   "ftpprobe",      "pingprobe",
    "dnsprobe",     "wmieventprobe", "wminetprobe",   "wmiprocmemprobe", "wmicpuprobe", "wmimemprobe",   "wmifileprobe",
    "wmiprocprobe", "wmidiskprobe",  "unixdiskprobe", "unixprocprobe",   "snmpprobe",   "unixloadprobe", "unixmemprobe",
    "unixcpuprobe", "mssqlprobe",    "informixprobe", "mysqlprobe",      "sybaseprobe", "oracleprobe",   "vbsprobe",
};

/// The programs, libraries and data of the program folder, by their paths in it.
std::vector<fs::path> DeliveredFiles() {
    std::vector<fs::path> files = {// The station, its companion programs and the libraries that they load by name.
                                   "Velmar", "lumscript", "vbsrun", "Renewo", "Snmp", "webhost", "Ping",
                                   "libsharedpages.so", "libJournal.so", "libCourier.so", "libLum.so", "libEvo.so",
                                   "libwebhost.so", "libmailhost.so", "renewlib.so", "renewlibinf.so",
                                   "libSmsGateway.so",
                                   // Their data.
                                   "monitor.bin", "log.bin", "report.doc", "template.pot", "smscall.vbs", "mib.txt",
                                   "Renewo.ini", "VelmarEn/index.htm", "VelmarKr/index.htm"};
    for (const char* probe : kProbes)
        files.push_back(std::string(probe) + ".so");

    constexpr const char* kWebFiles[] = {"Info.css",
                                         "web.css",
                                         "InfoRoot.lum",
                                         "InfoGroup.lum",
                                         "InfoServer.lum",
                                         "InfoService.lum",
                                         "InfoSvcerr.lum",
                                         "InfoNotiRoot.lum",
                                         "InfoNotiGroup.lum",
                                         "InfoNotification.lum",
                                         "report/graph.lum",
                                         "report/reporthtml.lum",
                                         "report/reportdoc.lum",
                                         "report/reportppt.lum",
                                         "report/export.lum",
                                         "report/htmlcontents.lum",
                                         "report/menu2.js"};
    // What a report copies into its folder.
    constexpr const char* kReportFiles[] = {
        "report.htm",   "left_menu.htm", "menu.js",   "report.css",  "line.jpg",      "title.jpg",
        "top.gif",      "whitedot.gif",  "none.gif",  "nodata.png",  "blank.gif",     "dev.png",
        "lastnode.gif", "mlastnode.gif", "mnode.gif", "node.gif",    "plastnode.gif", "pnode.gif",
        "sg.png",       "so.png",        "srv.png",   "vertline.gif"};
    // The pictures of the Info pages.
    constexpr const char* kImages[] = {"app.png",     "bkgd.gif",     "corn.gif",     "email.png",   "line.jpg",
                                       "none.gif",    "sms.png",      "smsinter.png", "sound.png",   "symbol0.bmp",
                                       "symbol1.bmp", "symbol2.bmp",  "symbol3.bmp",  "symbol4.bmp", "symbol5.bmp",
                                       "symbol6.bmp", "symbol7.bmp",  "symbol8.bmp",  "top.gif",     "topper.gif",
                                       "vbs.png",     "whitedot.gif", "winpopup.png"};
    for (const fs::path language : {"shared-en", "shared-kr"}) {
        for (const char* file : kImages)
            files.push_back(language / "images" / file);
        for (const char* file : kWebFiles)
            files.push_back(language / file);
        for (const char* file : kReportFiles)
            files.push_back(language / "report" / file);
    }
    return files;
}

TEST(Installation, DeliversEveryFileAndLoadsAllThePlugIns) {
    const CTemporaryFolder prefix;
    InstallProgram(prefix.Path());

    const fs::path program = prefix / "lib/quorvane";
    std::vector<std::string> missing;
    for (const fs::path& file : DeliveredFiles()) {
        if (!fs::is_regular_file(program / file))
            missing.push_back(file);
    }
    for (const char* file : {"share/applications/quorvane.desktop", "share/icons/hicolor/scalable/apps/quorvane.svg"}) {
        if (!fs::is_regular_file(prefix / file))
            missing.push_back(file);
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_EQ(fs::canonical(prefix / "bin/quorvane"), fs::canonical(program / "Velmar"));

    const CNoticeRecorder notices;
    const CProbePluginRegistry registry(program);
    std::vector<std::string> loaded;
    for (const auto& plugin : registry.Plugins())
        loaded.push_back(plugin->Path().stem());
    EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(kProbes));
    EXPECT_THAT(notices.Texts(), IsEmpty());
    EXPECT_EQ(registry.DefaultPlugin(), registry.Find("PING"));
}

} // namespace
