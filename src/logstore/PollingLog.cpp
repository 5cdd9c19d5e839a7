#include "logstore/PollingLog.h"

#include "base/Text.h"
#include "logstore/LogDataFile.h"
#include "logstore/LogMessageFile.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

using Side = CFileLock::Side;

/// Also a reader completes an empty file, but it makes do with one that it may not write. It never makes one.
CFile OpenDayFile(const std::filesystem::path& path, int flags, CPollingLog::Mode mode) {
    if (mode == CPollingLog::Mode::ReadOnly && access(path.c_str(), W_OK) != 0 && errno != ENOENT)
        return {path, O_RDONLY};
    return {path, O_RDWR | flags};
}

/// A cached record whose text could not be written yet holds this, less the text's place among the held ones.
constexpr int32_t kFirstHeldMessage = -2;

void CopyCode(char (&to)[12], const char (&from)[12]) {
    std::memcpy(to, from, sizeof to);
    to[sizeof to - 1] = '\0';
}

} // namespace

/// The open files of a day and the records that wait to be written. Failures throw a CSystemError.
class CPollingLog::CDay {
public:
    /// A reader makes do without the message file: its records come without their texts. A writer takes only a
    /// sound day, as it would otherwise add to the damage.
    CDay(const TDayFiles& files, Mode mode)
        : m_writable(mode == Mode::Write), m_file(OpenDayFile(files.data, m_writable ? O_CREAT : 0, mode)) {
        const CFileLock lock(m_file, Side::Writer);
        m_data.emplace(m_file);
        if (m_writable) {
            const std::vector<int32_t> texts = m_data->CheckChains();
            // Records whose texts are lost must not be given the texts that come now.
            if (!texts.empty() && access(files.messages.c_str(), F_OK) != 0)
                throw CSystemError(kErrorFileNotFound, "open", files.messages);
            m_messages.emplace(OpenDayFile(files.messages, O_CREAT, mode));
            m_messages->CheckWhole(texts);
            return;
        }
        try {
            m_messages.emplace(OpenDayFile(files.messages, 0, mode));
        } catch (const CSystemError& error) {
            m_messagesUnread = {error.Code(), files.messages};
        }
    }

    /// Set once a record's text could not be read.
    const std::optional<TLogTrouble>& MessageTrouble() const { return m_messageTrouble; }

    bool IsWritable() const { return m_writable; }

    int32_t StoreMessage(int32_t serviceId, std::string_view text) {
        TCachedBlock& block = m_cache[serviceId];
        if (block.messageOffset == kNoMessage || block.message != text) {
            const CFileLock lock(m_file, Side::Writer);
            block.messageOffset = m_messages->Append(text);
            block.message = text;
        }
        return block.messageOffset;
    }

    /// Keeps a text that could not be written with the records that wait, which write it first.
    int32_t HoldMessage(int32_t serviceId, std::string_view text) {
        TCachedBlock& block = m_cache[serviceId];
        block.held.emplace_back(text);
        block.heldOffsets.push_back(kNoMessage);
        block.message = text;
        block.messageOffset = kFirstHeldMessage - static_cast<int32_t>(block.held.size() - 1);
        return block.messageOffset;
    }

    /// Caches the record, and then writes out the block that it no longer fitted into.
    void Add(const TLogRecord& record) {
        TCachedBlock& block = m_cache[record.serviceId];
        block.waiting.push_back(record);
        if (!block.tail && !m_data->HasEntry(record.serviceId))
            block.tail.emplace();
        if (!block.tail) {
            const CFileLock lock(m_file, Side::Reader);
            block.tail = m_data->FindTail(record.serviceId);
        }
        if (block.waiting.size() > 1 && (block.tail->count + block.waiting.size()) % kRecordsPerBlock == 1) {
            const CFileLock lock(m_file, Side::Writer);
            WriteOut(record.serviceId, block, 1);
        }
    }

    void Flush(int32_t serviceId) {
        const auto found = m_cache.find(serviceId);
        if (found == m_cache.end() || found->second.waiting.empty())
            return;
        const CFileLock lock(m_file, Side::Writer);
        WriteOut(serviceId, found->second);
    }

    /// One service's damaged chain does not keep the others from being written.
    void Flush() {
        std::vector<int32_t> services;
        for (const auto& [serviceId, block] : m_cache) {
            if (!block.waiting.empty())
                services.push_back(serviceId);
        }
        if (services.empty())
            return;
        std::ranges::sort(services);

        const CFileLock lock(m_file, Side::Writer);
        // Records written into a file that is no longer the day's would reach no reader.
        if (!m_file.IsAtItsPath())
            throw CSystemError(kErrorFileNotFound, "write", m_file.Path());
        m_messages->CheckUnchanged();
        std::exception_ptr damage;
        for (const int32_t serviceId : services) {
            try {
                WriteOut(serviceId, m_cache[serviceId]);
            } catch (const CSystemError& error) {
                if (error.Code() != kErrorFileCorrupt && error.Code() != kErrorFileTooLarge)
                    throw;
                damage = std::current_exception();
            }
        }
        if (damage)
            std::rethrow_exception(damage);
    }

    void Rewind(int32_t serviceId, TLogPosition& pos) {
        const CFileLock lock(m_file, Side::Reader);
        pos.serviceId = serviceId;
        if (!m_writable && m_data->FirstBlock(serviceId) == kNoOffset)
            m_data->ReadIndex();
        pos.nextBlock = m_data->FirstBlock(serviceId);
    }

    bool Read(TPollingLog& log, TLogPosition& pos) const {
        while (pos.offset == pos.buffer.size()) {
            if (pos.nextBlock == kNoOffset)
                return false;
            if (!pos.visitedBlocks.insert(pos.nextBlock).second)
                m_data->ThrowCorrupt();
            const CFileLock lock(m_file, Side::Reader);
            pos.nextBlock = m_data->ReadBlock(pos.nextBlock, pos.buffer);
            pos.offset = 0;
        }

        // A chain or an entry that leads into another service's blocks must not lend it their records.
        const TLogRecord& record = pos.buffer[pos.offset++];
        if (record.serviceId != pos.serviceId)
            m_data->ThrowCorrupt();
        bool hasMessage = pos.withMessages && record.messageOffset != kNoMessage;
        if (hasMessage && record.messageOffset != pos.messageOffset)
            hasMessage = ReadMessage(record.messageOffset, pos);
        log = {record.pollTime,
               record.serviceId,
               record.status,
               record.rtt,
               {},
               hasMessage ? pos.message.c_str() : nullptr,
               record.reserved};
        CopyCode(log.retCode, record.retCode);
        return true;
    }

private:
    bool ReadMessage(int32_t offset, TLogPosition& pos) const {
        try {
            if (!m_messages)
                throw CSystemError(m_messagesUnread->error, "open", m_messagesUnread->file);
            m_messages->Read(offset, pos.message);
            pos.messageOffset = offset;
            return true;
        } catch (const CSystemError& error) {
            if (!m_messageTrouble)
                m_messageTrouble = TLogTrouble{error.Code(), error.File()};
            return false;
        }
    }

    /// Only what is not on disk yet is held, so a service that is flushed each cycle costs little memory.
    struct TCachedBlock {
        std::optional<CLogDataFile::TTail> tail;
        std::vector<TLogRecord> waiting;
        std::string message;
        int32_t messageOffset = kNoMessage;
        std::vector<std::string> held;
        std::vector<int32_t> heldOffsets; ///< of the held texts written so far
    };

    /// Writes the held texts, and points the waiting records at them.
    void WriteHeldMessages(TCachedBlock& block) {
        if (block.held.empty())
            return;
        for (size_t index = 0; index < block.held.size(); ++index) {
            if (block.heldOffsets[index] == kNoMessage)
                block.heldOffsets[index] = m_messages->Append(block.held[index]);
        }
        const auto resolve = [&](int32_t& offset) {
            if (offset <= kFirstHeldMessage)
                offset = block.heldOffsets[static_cast<size_t>(kFirstHeldMessage - offset)];
        };
        for (TLogRecord& record : block.waiting)
            resolve(record.messageOffset);
        resolve(block.messageOffset);
        block.held.clear();
        block.heldOffsets.clear();
    }

    void WriteOut(int32_t serviceId, TCachedBlock& block, size_t keep = 0) {
        WriteHeldMessages(block);
        if (!block.tail)
            block.tail = m_data->FindTail(serviceId);
        while (block.waiting.size() > keep) {
            const auto records = std::span(block.waiting).first(block.waiting.size() - keep);
            const size_t written = m_data->Append(serviceId, *block.tail, records);
            block.waiting.erase(block.waiting.begin(), block.waiting.begin() + static_cast<ptrdiff_t>(written));
        }
    }

    bool m_writable;
    CFile m_file;
    std::optional<CLogDataFile> m_data;
    std::optional<CLogMessageFile> m_messages;
    std::optional<TLogTrouble> m_messagesUnread; ///< why a reader has no message file
    mutable std::optional<TLogTrouble> m_messageTrouble;
    std::unordered_map<int32_t, TCachedBlock> m_cache;
};

std::string DescribeTrouble(const TLogTrouble& trouble) {
    const std::optional<QDate> day = DayOfAnyFileName(trouble.file.filename().string());
    return fmt::format("{} ({}): {}", trouble.file.string(),
                       day ? day->toString(Qt::ISODate).toStdString() : std::string("?"), ErrorText(trouble.error));
}

bool IsDamage(int error) {
    return error == kErrorFileCorrupt || error == kErrorWrongVersion || error == kErrorFileTooLarge ||
           error == kErrorFileNotFound;
}

void TPollingLog::SetCode(std::string_view code) {
    std::ranges::fill(retCode, '\0');
    std::ranges::copy(CutToBytes(code, sizeof retCode - 1), retCode);
}

CPollingLog::CPollingLog() = default;
CPollingLog::~CPollingLog() = default;

bool CPollingLog::Attempt(const auto& action) {
    try {
        action();
        return true;
    } catch (const CSystemError& error) {
        m_lastError = error.Code();
        m_lastErrorFile = error.File();
        return false;
    }
}

bool CPollingLog::Open(const TDayFiles& files, Mode mode) {
    const std::scoped_lock lock(m_mutex);
    m_lastError = m_day ? kErrorInvalidParameter : 0;
    m_lastErrorFile.clear();
    return !m_day && Attempt([&] { m_day = std::make_unique<CDay>(files, mode); });
}

bool CPollingLog::IsOpen() const {
    const std::scoped_lock lock(m_mutex);
    return m_day != nullptr;
}

bool CPollingLog::Close() {
    const std::scoped_lock lock(m_mutex);
    const std::unique_ptr<CDay> day = std::move(m_day);
    return !day || Attempt([&] { day->Flush(); });
}

bool CPollingLog::Add(const TPollingLog& log) {
    const std::scoped_lock lock(m_mutex);
    if (!m_day || !m_day->IsWritable())
        return false;
    TLogRecord record{log.pollTime, log.serviceId, log.status, log.rtt, {}, kNoMessage, log.reserved};
    CopyCode(record.retCode, log.retCode);
    const bool messageStored =
        !log.retMsg || Attempt([&] { record.messageOffset = m_day->StoreMessage(log.serviceId, log.retMsg); });
    if (!messageStored)
        record.messageOffset = m_day->HoldMessage(log.serviceId, log.retMsg);
    return Attempt([&] { m_day->Add(record); }) && messageStored;
}

bool CPollingLog::Flush() {
    const std::scoped_lock lock(m_mutex);
    return !m_day || Attempt([&] { m_day->Flush(); });
}

bool CPollingLog::Flush(int serviceId) {
    const std::scoped_lock lock(m_mutex);
    return !m_day || Attempt([&] { m_day->Flush(serviceId); });
}

bool CPollingLog::GetFirst(int serviceId, TPollingLog& log, TLogPosition& pos) {
    {
        const std::scoped_lock lock(m_mutex);
        pos = {pos.withMessages};
        if (!m_day)
            return false;
        m_lastError = 0;
        m_lastErrorFile.clear();
        Attempt([&] { m_day->Flush(serviceId); });
        Attempt([&] { m_day->Rewind(serviceId, pos); });
    }
    return GetNext(log, pos);
}

bool CPollingLog::GetNext(TPollingLog& log, TLogPosition& pos) {
    const std::scoped_lock lock(m_mutex);
    bool found = false;
    if (m_day)
        Attempt([&] { found = m_day->Read(log, pos); });
    if (!found)
        pos = {pos.withMessages};
    return found;
}

std::optional<TLogTrouble> CPollingLog::MessageTrouble() const {
    const std::scoped_lock lock(m_mutex);
    return m_day ? m_day->MessageTrouble() : std::nullopt;
}

int CPollingLog::GetLastError() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastError;
}

std::filesystem::path CPollingLog::GetLastErrorFile() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastErrorFile;
}
