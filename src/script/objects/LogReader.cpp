#include "script/objects/LogReader.h"

#include "base/Text.h"
#include "platform/Errors.h"

#include <algorithm>

void TSharedLogDay::Note(const TLogTrouble& trouble) {
    if (std::ranges::find(troubles, trouble) == troubles.end())
        troubles.push_back(trouble);
}

CLogSet::CLogSet(std::shared_ptr<TSharedLogDay> day, int serviceId, bool withMessages) : m_day(std::move(day)) {
    m_position.withMessages = withMessages;
    Take(m_day->log.GetFirst(serviceId, m_record, m_position));
}

void CLogSet::MoveNext() {
    // At the end the cursor has been let go, and the log is not asked again.
    if (!m_atEnd)
        Take(m_day->log.GetNext(m_record, m_position));
}

void CLogSet::Take(bool found) {
    m_atEnd = !found;
    m_message = found && m_record.retMsg ? std::string(CutToBytes(m_record.retMsg, kMaxMessageBytes)) : "";
    // The text belongs to the cursor, which moves on.
    m_record.retMsg = nullptr;
    if (found)
        return;
    m_record = {};
    if (!m_day->log.IsOpen())
        return;
    if (const int error = m_day->log.GetLastError(); error != 0)
        m_trouble = TLogTrouble{error, m_day->log.GetLastErrorFile()};
    else
        m_trouble = m_day->log.MessageTrouble();
    if (m_trouble)
        m_day->Note(*m_trouble);
}

bool CLogReader::Open(const TDayFiles& files) {
    // A reader that is opened again reads the new day.
    m_day = std::make_shared<TSharedLogDay>();
    if (m_day->log.Open(files, CPollingLog::Mode::ReadOnly))
        return true;
    // Without a data file the day has no log, which is no trouble.
    if (const int error = m_day->log.GetLastError(); error != kErrorFileNotFound) {
        const std::filesystem::path file = m_day->log.GetLastErrorFile();
        m_day->Note({error, file.empty() ? files.data : file});
    }
    return false;
}

void CLogReader::Close() {
    m_day->log.Close();
}

std::shared_ptr<CLogSet> CLogReader::Read(int serviceId, bool withMessages) const {
    return std::make_shared<CLogSet>(m_day, serviceId, withMessages);
}
