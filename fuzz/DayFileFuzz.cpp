#include "logstore/PollingLog.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace {

void WriteAndRead(const TDayFiles& files) {
    CPollingLog log;
    log.Open(files, CPollingLog::Mode::Write);
    for (int service = 1; service <= 3; ++service) {
        TPollingLog record{0, service, 1, 0, "200", "OK"};
        log.Add(record);
        TLogPosition position;
        for (bool more = log.GetFirst(service, record, position); more;)
            more = log.GetNext(record, position);
    }
}

} // namespace

// The input damages a sound day: each eight bytes are a place near the start of a structure and its new word.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CTemporaryFolder folder;
    const TDayFiles files = DayFilesOf(folder.Path(), {2026, 3, 2});
    std::filesystem::remove(files.data);
    std::filesystem::remove(files.messages);
    WriteAndRead(files);

    for (; size >= 8; data += 8, size -= 8) {
        constexpr int kStarts[] = {0, 12320, 32808, 53296};
        CFile file(data[0] & 4 ? files.messages : files.data, O_RDWR);
        const int place = (data[0] & 4 ? 0 : kStarts[data[0] & 3]) + data[1] % 32 * 4;
        if (data[0] & 8)
            file.Resize(place);
        else
            file.WriteAt(place, {reinterpret_cast<const char*>(data + 4), 4});
    }
    WriteAndRead(files);
    return 0;
}
