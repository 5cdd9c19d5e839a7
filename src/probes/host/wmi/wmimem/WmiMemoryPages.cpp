#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmimem/WmiMemoryService.h"

#include <QSpinBox>

namespace {

class CPageWmiMem : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(WmiMemoryProbe)

public:
    explicit CPageWmiMem(TWmiMemorySettings& settings)
        : CProbePage(tr("Memory"), THelpTopic{"svc_windows memory.htm#adv"}) {
        AddGroup(tr("Memory"), tr("Enter the share of the commit limit that the committed memory may not reach. 0 "
                                  "means no limit."));
        AddRow(tr("Max usage (%) :"), BindNumber("maxUsage", settings.maxUsage, 0, 100));
    }
};

} // namespace

void CWmiMemoryService::AddPages(CSheet& sheet, TWmiMemorySettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows memory.htm#basic"});
    sheet.AddPage<CPageWmiMem>(draft);
}
