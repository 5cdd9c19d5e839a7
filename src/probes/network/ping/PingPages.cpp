#include "probes/framework/ConfigSheet.h"
#include "probes/network/ping/PingService.h"

#include <QSpinBox>

namespace {

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(PingProbe)

public:
    CPage1(const std::string& host, TPingSettings& settings) : CProbePage(tr("General"), THelpTopic{"svc_ping.htm"}) {
        AddHostGroup(host, tr("You cannot change IP address of the server."));
        AddGroup(tr("Data Size"), tr("Please enter the size of data to send. By default, 32 Bytes."));
        AddRow(tr("Data Size :"), BindNumber("dataSize", settings.dataSize, 1, TPingSettings::kMaxDataSize));
    }
};

} // namespace

void CPingService::AddPages(CSheet& sheet, TPingSettings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
}
