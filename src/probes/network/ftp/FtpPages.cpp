#include "probes/framework/ConfigSheet.h"
#include "probes/network/ftp/FtpService.h"

namespace {

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(FtpProbe)

public:
    CPage1(const std::string& host, TFtpSettings& settings) : CProbePage(tr("General"), THelpTopic{"svc_ftp.htm"}) {
        AddHostGroup(host, tr("You cannot change IP address of FTP server."));
        AddPortGroup(settings.port, tr("Please enter the port of FTP server. By default, 21."));
    }
};

} // namespace

void CFtpService::AddPages(CSheet& sheet, TFtpSettings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
}
