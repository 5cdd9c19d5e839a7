#include "logstore/PollingLog.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <numeric>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Mode = CPollingLog::Mode;
using testing::ElementsAre;

std::vector<int> Sequence(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// Reads the files by their documented offsets, without the store's own records.
std::vector<int32_t> Words(const fs::path& file, size_t offset, size_t count) {
    std::vector<int32_t> words(count);
    std::memcpy(words.data(), ReadFile(file).substr(offset).data(), count * 4);
    return words;
}

pid_t Fork(const std::function<void()>& child) {
    const pid_t id = fork();
    if (id == 0) {
        child();
        _exit(0);
    }
    return id;
}

void Kill(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

class PollingLog : public testing::Test {
protected:
    /// The response times count up, so that a lost or doubled record shows.
    bool Add(int service, int from, int to, const char* message = "OK") {
        bool stored = true;
        for (int rtt = from; rtt < to; ++rtt)
            stored &= m_writer.Add({46000.5, service, 1, rtt, "200", message});
        return stored;
    }

    static std::vector<int> Read(CPollingLog& log, int service) {
        std::vector<int> times;
        TPollingLog record;
        TLogPosition position;
        for (bool more = log.GetFirst(service, record, position); more; more = log.GetNext(record, position))
            times.push_back(record.serviceId == service ? record.rtt : -1);
        return times;
    }

    std::vector<int> ReadAnew(int service) {
        m_reader.Close();
        m_reader.Open(m_files, Mode::ReadOnly);
        return Read(m_reader, service);
    }

    CSmallDisk m_disk{60000};
    TDayFiles m_files = DayFilesOf(m_disk.Path(), {2026, 3, 2});
    CPollingLog m_writer;
    CPollingLog m_reader;
};

TEST_F(PollingLog, WritesTheDocumentedBytes) {
    ASSERT_TRUE(m_writer.Open(m_files, Mode::Write));
    EXPECT_EQ(fs::file_size(m_disk.Path() / "20260302.log"), 77856U);
    EXPECT_EQ(fs::file_size(m_disk.Path() / "20260302e.log"), 32U);
    Add(7, 0, 512);
    EXPECT_EQ(ReadAnew(7), Sequence(511)) << "the full block alone";
    EXPECT_TRUE(m_writer.Close());

    EXPECT_THAT(Words(m_files.data, 0, 12), ElementsAre(1, -1, 20, 20480, 53296, 20, 1, -1, 7, 12320, 32808, 0));
    EXPECT_THAT(Words(m_files.data, 12320, 3), ElementsAre(32808, testing::Gt(1700000000), 20440));
    EXPECT_THAT(Words(m_files.data, 32808, 13),
                ElementsAre(-1, testing::_, 40, 0, 0x40E67610, 7, 1, 511, 0x303032, 0, 0, 32, 0));
    EXPECT_EQ(ReadFile(m_files.messages).substr(32), std::string("\2\0\0\0OK", 6));
}

TEST_F(PollingLog, StoresATextOnlyWhenItChanges) {
    m_writer.Open(m_files, Mode::Write);
    const std::string tooLong = std::string(2046, 'x') + "서";
    for (const char* message : {"a", "a", static_cast<const char*>(nullptr), "a", tooLong.c_str()})
        Add(1, 0, 1, message);
    std::vector<std::string> texts;
    TPollingLog record;
    TLogPosition position;
    for (bool more = m_writer.GetFirst(1, record, position); more; more = m_writer.GetNext(record, position))
        texts.emplace_back(record.retMsg ? record.retMsg : "none");
    EXPECT_THAT(texts, ElementsAre("a", "a", "none", "a", std::string(2046, 'x')));
    EXPECT_EQ(fs::file_size(m_files.messages), 32 + 5 + 4 + tooLong.size());
}

TEST_F(PollingLog, AnOpenReaderFindsServicesOnEveryPageAndAfterAReopening) {
    m_writer.Open(m_files, Mode::Write);
    m_reader.Open(m_files, Mode::ReadOnly);
    for (int service = 1030; service > 0; --service) {
        Add(service, 0, 2);
        m_writer.Flush(service);
    }
    m_writer.Close();
    m_writer.Open(m_files, Mode::Write);
    Add(3, 2, 600);
    m_writer.Flush();
    for (int service = 1; service <= 1030; ++service)
        ASSERT_EQ(Read(m_reader, service), Sequence(service == 3 ? 600 : 2)) << service;
    EXPECT_THAT(Read(m_reader, 1031), testing::IsEmpty());
    EXPECT_EQ(m_reader.GetLastError(), 0);
}

TEST_F(PollingLog, EndsTheReadOfADamagedFileWithAnErrorAndWritesNoDamagedDay) {
    EXPECT_FALSE(m_reader.Open(m_files, Mode::ReadOnly));
    EXPECT_EQ(m_reader.GetLastError(), kErrorFileNotFound);
    m_writer.Open(m_files, Mode::Write);
    Add(7, 0, 512);
    Add(8, 0, 3);
    m_writer.Close();
    // Service 7 has the blocks at 12320 (511 records) and 32808, service 8 the block at 53296; their index entries
    // are at 32 and 44.
    const std::string sound = ReadFile(m_files.data);
    const auto with = [&](size_t offset, int32_t word) { return std::string(sound).replace(offset, 4, BytesOf(word)); };

    const std::tuple<const char*, std::string, int> cases[] = {
        {"version", with(0, 2), kErrorWrongVersion},
        {"page cycle", with(28, 20), kErrorFileCorrupt},
        {"entry count", with(24, 5000), kErrorFileCorrupt},
        {"entries out of order", with(32, 9), kErrorFileCorrupt},
        {"block cycle", with(32808, 12320), kErrorFileCorrupt},
        {"block offset", with(12320, -2), kErrorFileCorrupt},
        {"used bytes", with(12328, 40000), kErrorFileCorrupt},
        {"chain into another service", with(12320, 53296), kErrorFileCorrupt},
        {"entry at another service", with(36, 53296), kErrorFileCorrupt},
        {"record of another service", with(12332 + 100 * 40 + 8, 8), kErrorFileCorrupt},
        {"cut", sound.substr(0, 32830), kErrorFileCorrupt},
    };
    for (const auto& [damage, bytes, error] : cases) {
        SCOPED_TRACE(damage);
        WriteFileAtomically(m_files.data, bytes);
        const std::vector<int> read = ReadAnew(7);
        EXPECT_LE(read.size(), 512U);
        EXPECT_THAT(read, testing::Each(testing::Ge(0))) << "only service 7's records";
        EXPECT_EQ(m_reader.GetLastError(), error);
        EXPECT_EQ(m_reader.GetLastErrorFile(), m_files.data);

        CPollingLog writer;
        EXPECT_FALSE(writer.Open(m_files, Mode::Write));
        EXPECT_EQ(writer.GetLastError(), error);
        EXPECT_TRUE(ReadFile(m_files.data) == bytes);
    }
}

TEST_F(PollingLog, GivesTheRecordsWithoutTheirTextsWhenOnlyTheMessagesAreDamaged) {
    m_writer.Open(m_files, Mode::Write);
    Add(7, 0, 2, "first");
    Add(7, 2, 4, "second");
    m_writer.Close();
    // "first" at 32, "second" at 41.
    const std::string sound = ReadFile(m_files.messages);
    const std::string data = ReadFile(m_files.data);

    const std::tuple<const char*, std::optional<std::string>, int, const char*> cases[] = {
        {"missing", std::nullopt, kErrorFileNotFound, ""},
        {"cut", sound.substr(0, 32 + 4 + 5 + 3), kErrorFileCorrupt, "first"},
        {"version", std::string(sound).replace(0, 1, "\2"), kErrorWrongVersion, ""},
        {"text offset", sound, kErrorFileCorrupt, "second"},
        {"length word", std::string(sound).replace(32, 1, "\6"), kErrorFileCorrupt, ""},
    };
    for (const auto& [damage, bytes, error, kept] : cases) {
        SCOPED_TRACE(damage);
        WriteFileAtomically(m_files.data, data);
        if (std::string_view(damage) == "text offset")
            CFile(m_files.data, O_WRONLY).WriteAt(12364, BytesOf(1 << 30));
        if (bytes)
            WriteFileAtomically(m_files.messages, *bytes);
        else
            fs::remove(m_files.messages);
        m_reader.Close();
        ASSERT_TRUE(m_reader.Open(m_files, Mode::ReadOnly));
        std::vector<std::string> texts;
        TPollingLog record;
        TLogPosition position;
        for (bool more = m_reader.GetFirst(7, record, position); more; more = m_reader.GetNext(record, position))
            texts.emplace_back(record.retMsg ? record.retMsg : "");
        EXPECT_EQ(m_reader.GetLastError(), 0);
        EXPECT_EQ(texts.size(), 4U);
        EXPECT_EQ(std::ranges::count(texts, std::string(kept)), std::string_view(kept).empty() ? 4 : 2);
        EXPECT_EQ(m_reader.MessageTrouble(), (TLogTrouble{error, m_files.messages}));

        // Else the records whose texts are lost would be given the texts that come next.
        CPollingLog writer;
        EXPECT_FALSE(writer.Open(m_files, Mode::Write));
        EXPECT_EQ(writer.GetLastError(), error);
        EXPECT_EQ(writer.GetLastErrorFile(), m_files.messages);
        EXPECT_EQ(fs::exists(m_files.messages), bytes.has_value()) << "neither makes a file";
        if (bytes) {
            EXPECT_TRUE(ReadFile(m_files.messages) == *bytes);
        }
    }
}

TEST_F(PollingLog, DescribesATroubleByItsFileAndDay) {
    EXPECT_EQ(DescribeTrouble({kErrorFileCorrupt, m_files.messages}),
              m_files.messages.string() + " (2026-03-02): The file is damaged.");
}

TEST_F(PollingLog, KeepsRecordsWhileTheDiskIsFull) {
    m_writer.Open(m_files, Mode::Write);
    m_disk.Fill();
    EXPECT_FALSE(Add(7, 0, 1100, std::string(5000, 'm').c_str()));
    EXPECT_FALSE(m_writer.Flush());
    EXPECT_EQ(m_writer.GetLastError(), kErrorDiskFull);
    m_disk.Free();
    EXPECT_TRUE(m_writer.Flush());
    EXPECT_EQ(ReadAnew(7), Sequence(1100));
    EXPECT_TRUE(m_writer.Close());
    EXPECT_TRUE(m_writer.Open(m_files, Mode::Write)) << "a text that did not fit left no part of it behind";
}

TEST_F(PollingLog, RefusesBlocksBeyondItsOffsets) {
    m_writer.Open(m_files, Mode::Write);
    m_writer.Close();
    CFile(m_files.data, O_WRONLY).WriteAt(16, BytesOf(INT32_MAX - 100));
    m_writer.Open(m_files, Mode::Write);
    Add(7, 0, 1);
    EXPECT_FALSE(m_writer.Flush());
    EXPECT_EQ(m_writer.GetLastError(), kErrorFileTooLarge);
}

TEST_F(PollingLog, AKilledWriterLosesNothingThatItHadFlushed) {
    constexpr int kServices = 1100;
    auto* flushed = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(int) * (kServices + 1), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const int before = flushed[0];
        const pid_t writer = Fork([&] {
            m_writer.Open(m_files, Mode::Write);
            for (std::mt19937 choice(round);; ++flushed[0]) {
                const int service = 1 + static_cast<int>(choice() % kServices);
                const int count = static_cast<int>(Read(m_writer, service).size());
                const int more = service < 20 ? 300 : 1;
                if (Add(service, count, count + more) && m_writer.Flush(service))
                    flushed[service] = count + more;
            }
        });
        ASSERT_TRUE(WaitUntil([&] { return flushed[0] > before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        Kill(writer);

        ReadAnew(1);
        for (int service = 1; service <= kServices; ++service) {
            const std::vector<int> times = flushed[service] > 0 ? Read(m_reader, service) : std::vector<int>();
            ASSERT_GE(std::ssize(times), flushed[service]) << "service " << service;
            ASSERT_EQ(times, Sequence(static_cast<int>(times.size()))) << "service " << service;
        }
    }
}

TEST_F(PollingLog, WaitsForAReaderButNotForADeadOne) {
    m_writer.Open(m_files, Mode::Write);
    const pid_t reader = Fork([&] {
        const CFile file(m_files.data, O_RDONLY);
        const CFileLock inside(file, CFileLock::Side::Reader);
        raise(SIGSTOP);
    });
    waitpid(reader, nullptr, WUNTRACED);
    std::atomic<bool> added = false;
    const std::jthread adding([&] { added = Add(7, 0, 1); });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(added);
    Kill(reader);
    EXPECT_TRUE(WaitUntil([&] { return added.load(); }));
}

TEST(DayFiles, AreKnownOnlyByTheirExactNames) {
    EXPECT_EQ(DayOfFileName("20260301e.log"), QDate(2026, 3, 1));
    for (const char* name : {"20260301 (copy).log", "20260230.log", "notes.log", "20260301.LOG", "+2026031.log"})
        EXPECT_FALSE(DayOfFileName(name)) << name;
    EXPECT_EQ(DayOfAnyFileName("20260301-damaged-2e.log"), QDate(2026, 3, 1));
    // A name shorter than a day's, as a trouble with no file gives.
    for (const char* name : {"", "a.log", "20260301-damaged-.log", "20260301-damaged-2.txt"})
        EXPECT_FALSE(DayOfAnyFileName(name)) << name;
}

} // namespace
