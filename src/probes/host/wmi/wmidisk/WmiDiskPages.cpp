#include "probes/host/wmi/common/WmiPages.h"
#include "probes/host/wmi/wmidisk/WmiDiskService.h"

namespace {

constexpr int kMaxMegabytes = 4194304;

bool IsDrive(const std::string& drive) {
    return drive.size() == 2 && std::isalpha(uint8_t(drive[0])) && drive[1] == ':';
}

} // namespace

void CWmiDiskService::AddPages(CSheet& sheet, TWmiDiskSettings& draft) {
    sheet.AddPage<CPageWmiBasic>(Host(), draft, THelpTopic{"svc_windows disk.htm#basic"});
    sheet.AddPage<CPageWmiName>(TWmiNameForm{
        .caption = tr("Disk"),
        .topic = THelpTopic{"svc_windows disk.htm#adv"},
        .note = tr("Enter the drive, such as C:, and the free space in MB that it must keep. 0 means no limit."),
        .label = tr("Drive :"),
        .field = "drive",
        .name = &draft.drive,
        .maxLength = 2,
        .refusal = tr("The name of disk drive is invalid."),
        .accepts = IsDrive,
        .limitLabel = tr("Free space limit (MB) :"),
        .limitField = "freeSpace",
        .limit = &draft.freeSpace,
        .limitMaximum = kMaxMegabytes});
}
