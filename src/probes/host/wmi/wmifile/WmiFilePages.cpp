#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmifile/WmiFileService.h"

namespace {

constexpr int kMaxKilobytes = 4194304;
constexpr int kMaxPathLength = 260;

} // namespace

void CWmiFileService::AddPages(CSheet& sheet, TWmiFileSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows filesize.htm#basic"});
    sheet.AddPage<CPageWmiName>(TWmiNameForm{
        .caption = tr("File size"),
        .topic = THelpTopic{"svc_windows filesize.htm#adv"},
        .note = tr("Enter the file's path on the server, such as C:\\logs\\app.log, and the size in KB that it may "
                   "not exceed. 0 means no limit."),
        .label = tr("File name :"),
        .field = "path",
        .name = &draft.path,
        .maxLength = kMaxPathLength,
        .refusal = tr("The file name and size are required."),
        .limitLabel = tr("Max size (KB) :"),
        .limitField = "maxSize",
        .limit = &draft.maxSize,
        .limitMaximum = kMaxKilobytes});
}
