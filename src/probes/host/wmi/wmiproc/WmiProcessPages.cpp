#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmiproc/WmiProcessService.h"

namespace {

constexpr int kMaxNameLength = 260;

} // namespace

void CWmiProcessService::AddPages(CSheet& sheet, TWmiProcessSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_wmi process.htm#basic"});
    sheet.AddPage<CPageWmiName>(TWmiNameForm{
        .caption = tr("Process"),
        .topic = THelpTopic{"svc_wmi process.htm#adv"},
        .note = tr("Enter the program's file name with its extension, such as notepad.exe. Its case does not matter."),
        .label = tr("Process name :"),
        .field = "name",
        .name = &draft.name,
        .maxLength = kMaxNameLength,
        .refusal = tr("Specify a valid process name(including file extention)."),
    });
}
