#include "support/DamagedDay.h"

#include "base/Dates.h"
#include "platform/Files.h"

#include <fcntl.h>

#include <stdexcept>

namespace {

constexpr int64_t kUsedBytes = offsetof(TLogBlockHeader, usedBytes);
constexpr int64_t kFirstText = 32;

void Overwrite(const std::filesystem::path& file, int64_t offset, int32_t word) {
    CFile(file, O_WRONLY).WriteAt(offset, BytesOf(word));
}

struct TEntryPlace {
    TLogIndexEntry entry;
    int64_t offset;
};

TEntryPlace EntryOf(const std::filesystem::path& file, int serviceId) {
    const std::string bytes = ReadFile(file);
    TLogFileHeader header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    TLogIndexPage page{};
    std::memcpy(&page, bytes.data() + header.firstPage, sizeof page);
    for (uint32_t index = 0; index < page.count; ++index) {
        if (page.entries[index].serviceId == serviceId)
            return {page.entries[index], header.firstPage + int64_t{offsetof(TLogIndexPage, entries)} +
                                             index * int64_t{sizeof(TLogIndexEntry)}};
    }
    throw std::runtime_error("no index entry");
}

} // namespace

std::string NameOf(DayDamage damage) {
    constexpr const char* kNames[] = {"Header",          "Index",         "Version",        "BlockChain",
                                      "MissingMessages", "CutMessages",   "UsedBytes",      "CutData",
                                      "MessageVersion",  "MessageLength", "ChainIntoOther", "EntryAtOther",
                                      "ForeignRecord",   "EntryOrder"};
    return kNames[static_cast<int>(damage)];
}

void WriteDamagedDay(const TDayFiles& files, QDate day, std::span<const int> serviceIds, int polls, DayDamage damage) {
    CreateFolders(files.data.parent_path());
    {
        CPollingLog log;
        if (!log.Open(files, CPollingLog::Mode::Write))
            throw std::runtime_error("the day cannot be written");
        for (const int serviceId : serviceIds) {
            for (int poll = 0; poll < polls; ++poll) {
                const std::string text = "reply " + std::to_string(poll);
                TPollingLog record{.pollTime = *SystemTimeToDate({day, QTime(8, 0).addSecs(60 * poll)}),
                                   .serviceId = serviceId,
                                   .status = 1,
                                   .rtt = 10 + poll % 50,
                                   .retMsg = text.c_str()};
                record.SetCode("200");
                log.Add(record);
            }
        }
        if (!log.Close())
            throw std::runtime_error("the day cannot be written");
    }
    switch (damage) {
    case DayDamage::Header:
        Overwrite(files.data, offsetof(TLogFileHeader, blockBodySize), 7);
        break;
    case DayDamage::Index:
        Overwrite(files.data, sizeof(TLogFileHeader) + offsetof(TLogIndexPage, count), 5000);
        break;
    case DayDamage::Version:
        Overwrite(files.data, 0, 2);
        break;
    case DayDamage::BlockChain: {
        const TLogIndexEntry entry = EntryOf(files.data, serviceIds.front()).entry;
        Overwrite(files.data, entry.firstBlock, entry.firstBlock);
        break;
    }
    case DayDamage::UsedBytes:
        Overwrite(files.data, EntryOf(files.data, serviceIds.front()).entry.firstBlock + kUsedBytes, 40000);
        break;
    case DayDamage::CutData:
        std::filesystem::resize_file(files.data, EntryOf(files.data, serviceIds.back()).entry.lastBlock + 100);
        break;
    case DayDamage::MessageVersion:
        Overwrite(files.messages, 0, 2);
        break;
    case DayDamage::MessageLength:
        Overwrite(files.messages, kFirstText, static_cast<int32_t>(std::string_view("reply 0").size() + 1));
        break;
    case DayDamage::ChainIntoOther:
        Overwrite(files.data, EntryOf(files.data, serviceIds.front()).entry.firstBlock,
                  EntryOf(files.data, serviceIds.back()).entry.firstBlock);
        break;
    case DayDamage::EntryAtOther:
        Overwrite(files.data, EntryOf(files.data, serviceIds.front()).offset + offsetof(TLogIndexEntry, firstBlock),
                  EntryOf(files.data, serviceIds.back()).entry.firstBlock);
        break;
    case DayDamage::ForeignRecord:
        Overwrite(files.data,
                  EntryOf(files.data, serviceIds.front()).entry.firstBlock + kUsedBytes + sizeof(uint32_t) +
                      100 * sizeof(TLogRecord) + offsetof(TLogRecord, serviceId),
                  serviceIds.back());
        break;
    case DayDamage::EntryOrder:
        Overwrite(files.data, EntryOf(files.data, serviceIds.front()).offset, serviceIds.back() + 1);
        break;
    case DayDamage::MissingMessages:
        std::filesystem::remove(files.messages);
        break;
    case DayDamage::CutMessages:
        std::filesystem::resize_file(files.messages, std::filesystem::file_size(files.messages) / 2);
        break;
    }
}
