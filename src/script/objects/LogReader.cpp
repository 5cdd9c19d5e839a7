#include "script/objects/LogReader.h"

#include "base/Text.h"
#include "platform/Errors.h"

CLogSet::CLogSet(std::shared_ptr<CPollingLog> log, int serviceId) : m_log(std::move(log)) {
    Take(m_log->GetFirst(serviceId, m_record, m_position));
}

void CLogSet::MoveNext() {
    // At the end the cursor has been let go, and the log is not asked again.
    if (!m_atEnd)
        Take(m_log->GetNext(m_record, m_position));
}

void CLogSet::Take(bool found) {
    m_atEnd = !found;
    m_message = found && m_record.retMsg ? std::string(CutToBytes(m_record.retMsg, kMaxMessageBytes)) : "";
    // The text belongs to the cursor, which moves on.
    m_record.retMsg = nullptr;
    if (!found)
        m_record = {};
}

bool CLogReader::Open(const TDayFiles& files) {
    // A reader that is opened again reads the new day.
    m_log = std::make_shared<CPollingLog>();
    if (m_log->Open(files, CPollingLog::Mode::ReadOnly))
        return true;
    if (const int error = m_log->GetLastError(); error != kErrorFileNotFound)
        throw CSystemError(error, "open", files.data);
    return false;
}

void CLogReader::Close() {
    m_log->Close();
}

std::shared_ptr<CLogSet> CLogReader::Read(int serviceId) const {
    return std::make_shared<CLogSet>(m_log, serviceId);
}
