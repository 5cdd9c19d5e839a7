#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "support/DamagedDay.h"
#include "support/Notices.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

class LogWriter : public Test, protected CTestCore {
protected:
    CPollingLogWriter& Writer() { return Monitoring().LogWriter(); }

    CPollResult PolledAt(const char* localTime, const std::string& code) {
        Clock().SetLocalTime(localTime);
        return {1, Clock().OleDate(), EXT_STATUS_OK, 0, code, "OK"};
    }

    std::vector<std::string> Codes(QDate day) {
        std::vector<std::string> codes;
        for (const CPollResult& result : Logged(1, day))
            codes.push_back(result.code);
        return codes;
    }

    static void Touch(const fs::path& folder, std::initializer_list<const char*> names) {
        CreateFolders(folder);
        for (const char* name : names)
            WriteFileAtomically(folder / name, folder.string());
    }

    static std::set<std::string> Files(const fs::path& folder) {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    CNoticeRecorder m_notices;
};

TEST_F(LogWriter, MidnightOpensTheNextDayAndArchives) {
    Touch(LogFolder(), {"20260131.log", "20260201.log", "notes.log"});
    const CPollResult late = PolledAt("2026-03-02T23:59:58", "late");
    Writer().OpenToday();
    Writer().Add(PolledAt("2026-03-02T23:59:59", "1234567890"));
    EXPECT_THAT(Files(LogFolder()), Contains("20260131.log"));
    Writer().Add(PolledAt("2026-03-03T00:00:01", "after"));
    Writer().Add(late);
    Writer().Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("1234567890"));
    EXPECT_THAT(Codes({2026, 3, 3}), ElementsAre("after", "late"));
    EXPECT_THAT(Files(LogFolder()), AllOf(Not(Contains("20260131.log")), IsSupersetOf({"20260201.log", "notes.log"})));
}

TEST_F(LogWriter, OldDaysAreMovedByTheCalendarAndNeverOverAnotherFile) {
    const CSmallDisk backup;
    Touch(backup.Path(), {"20260320e.log"});
    Touch(LogFolder(), {"20260320.log", "20260320e.log", "20260328.log", "20260328e.log", "20260329.log",
                        "20260301 (copy).log", "notes.log"});
    Env().SetLoggingSettings({1, LogFolder(), backup.Path(), kMoveOldLogs});

    // Two calendar days, but only 47 hours, lie between the 28th and the 30th.
    SetTimeZone("Europe/Berlin");
    Clock().SetLocalTime("2026-03-30T00:00:30");
    Writer().ArchiveOldLogs();
    SetTimeZone("UTC");

    EXPECT_THAT(Files(LogFolder()),
                ElementsAre("20260301 (copy).log", "20260320.log", "20260320e.log", "20260329.log", "notes.log"));
    EXPECT_THAT(Files(backup.Path()), ElementsAre("20260320e.log", "20260328.log", "20260328e.log"));
    EXPECT_EQ(ReadFile(backup.Path() / "20260320e.log"), backup.Path());
}

TEST_F(LogWriter, WithoutABackupFolderOldDaysStay) {
    Touch(LogFolder(), {"20250101.log"});
    for (const fs::path& backup : {fs::path(), LogFolder() / "missing"}) {
        Env().SetLoggingSettings({30, LogFolder(), backup, kMoveOldLogs});
        Writer().ArchiveOldLogs();
        EXPECT_THAT(Files(LogFolder()), ElementsAre("20250101.log")) << backup;
    }
}

TEST_F(LogWriter, TheOpenDayMovesWithTheFolderAndGoesOn) {
    const fs::path oldFolder = LogFolder();
    Touch(oldFolder, {"20260301.log", "notes.log"});
    Writer().OpenToday();
    Writer().Add(PolledAt("2026-03-02T10:00:00", "before"));

    const CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path() / "logs"});
    Writer().MoveLogFiles(oldFolder);
    Writer().Add(PolledAt("2026-03-02T10:01:00", "after"));
    Writer().FlushService(1);

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("before", "after"));
    EXPECT_THAT(Files(oldFolder), ElementsAre("notes.log"));
    EXPECT_THAT(Files(LogFolder()), Contains("20260301.log"));
    Writer().Close();
}

TEST_F(LogWriter, AFolderThatCannotBeMadeIsToldOnceAndTriedEachCycle) {
    const CServiceNode& service = AddService();
    WriteFileAtomically(LogFolder(), "a file in the way");
    for (int cycle = 0; cycle < 3; ++cycle) {
        RunCycle();
        m_notices.DismissAll();
    }
    EXPECT_EQ(service.LastResult().status, EXT_STATUS_OK);
    EXPECT_THAT(m_notices.Texts(), ElementsAre(HasSubstr("20260302.log")));

    fs::remove(LogFolder());
    RunCycle();
    RunCycle();
    EXPECT_THAT(Codes({2026, 3, 2}), Not(IsEmpty()));
}

TEST_F(LogWriter, AFullDiskIsToldOnceAndItsResultsFollowWhenThereIsRoom) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    RunCycle();
    disk.Fill();
    AddService();
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunCycle();
        m_notices.DismissAll();
    }
    disk.Free();
    RunCycle();
    EXPECT_THAT(m_notices.Texts(), SizeIs(1));
    EXPECT_THAT(Codes({2026, 3, 2}), SizeIs(3));
    Stop();
}

TEST_F(LogWriter, DayFilesThatCannotBeMadeKeepTheirResultsUntilThereIsRoom) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    AddService();
    disk.Fill();
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunCycle();
        m_notices.DismissAll();
    }
    BeginCycle();
    disk.Free();
    EndCycle();
    RunCycle();
    EXPECT_THAT(Codes({2026, 3, 2}), SizeIs(4)) << "no cycle is lost, neither while it is full nor after";
    EXPECT_THAT(m_notices.Texts(), SizeIs(1));
    EXPECT_THAT(m_notices.Texts(), Each(HasSubstr("cannot be written")));
    Stop();
}

TEST_F(LogWriter, ResultsHeldOverMidnightGoIntoTheFilesOfTheirOwnDay) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    disk.Fill();
    Clock().SetLocalTime("2026-03-02T23:59:00");
    EXPECT_FALSE(Writer().OpenToday());
    Writer().Add(PolledAt("2026-03-02T23:59:00", "evening"));
    Writer().Add(PolledAt("2026-03-03T00:01:00", "night"));
    disk.Free();
    Writer().Add(PolledAt("2026-03-03T00:02:00", "morning"));
    Writer().OnCycleEnded();
    Writer().Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("evening"));
    EXPECT_THAT(Codes({2026, 3, 3}), ElementsAre("night", "morning"));
}

TEST_F(LogWriter, AStopOnceThereIsRoomAgainKeepsWhatWaited) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    disk.Fill();
    EXPECT_FALSE(Writer().OpenToday());
    Writer().Add(PolledAt("2026-03-02T10:00:00", "held"));
    disk.Free();
    Writer().Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("held"));
    EXPECT_THAT(m_notices.Texts(), Each(Not(HasSubstr("could not be kept"))));
}

TEST_F(LogWriter, WhatDoesNotFitIntoMemoryIsToldOnceWithItsTimes) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    disk.Fill();
    CPollingLogWriter writer(Env(), Clock(), 3 * sizeof(CPollResult) + 3 * 10);
    EXPECT_FALSE(writer.OpenToday());
    for (const char* time : {"10:00:00", "10:01:00", "10:02:00", "10:03:00", "10:04:00"})
        writer.Add(PolledAt((std::string("2026-03-02T") + time).c_str(), time));
    writer.OnCycleEnded();
    disk.Free();
    writer.Add(PolledAt("2026-03-02T10:05:00", "10:05:00"));
    writer.OnCycleEnded();
    writer.Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("10:00:00", "10:01:00", "10:02:00", "10:05:00"));
    EXPECT_THAT(m_notices.Texts(), Contains("2 results polled from 2026-03-02 10:03:00 to 2026-03-02 10:04:00 "
                                            "could not be kept in the polling log, as it could not be written "
                                            "for too long.")
                                       .Times(1));
}

TEST_F(LogWriter, WhatAnOpenLogCannotTakeIsBoundedAcrossCycles) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    CPollingLogWriter writer(Env(), Clock(), 3 * (sizeof(CPollResult) + 5010));
    ASSERT_TRUE(writer.OpenToday());
    writer.Add(PolledAt("2026-03-02T09:59:00", "09:59:00"));
    writer.OnCycleEnded();
    disk.Fill();
    for (const char* time : {"10:00:00", "10:01:00", "10:02:00", "10:03:00", "10:04:00"}) {
        // A new text each time, which the full message file cannot take.
        CPollResult result = PolledAt((std::string("2026-03-02T") + time).c_str(), time);
        result.message = std::string(5000, time[4]);
        writer.Add(result);
        writer.OnCycleEnded();
    }
    // Room comes back in mid-cycle: what follows is kept, though the memory's share is spent.
    disk.Free();
    writer.Add(PolledAt("2026-03-02T10:05:00", "10:05:00"));
    writer.OnCycleEnded();
    writer.Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("09:59:00", "10:00:00", "10:01:00", "10:02:00", "10:05:00"));
    EXPECT_THAT(m_notices.Texts(), Contains("2 results polled from 2026-03-02 10:03:00 to 2026-03-02 10:04:00 "
                                            "could not be kept in the polling log, as it could not be written "
                                            "for too long.")
                                       .Times(1));
}

TEST_F(LogWriter, TextsThatCouldNotBeWrittenFollowTheirRecords) {
    CSmallDisk disk;
    Env().SetLoggingSettings({30, disk.Path()});
    Writer().OpenToday();
    Writer().Add(PolledAt("2026-03-02T10:00:00", "before"));
    Writer().Flush();
    disk.Fill();
    for (const char* text : {"full", "full", "still full"}) {
        CPollResult result = PolledAt("2026-03-02T10:01:00", "during");
        result.message = text;
        Writer().Add(result);
    }
    Writer().Flush();
    disk.Free();
    Writer().Flush();
    Writer().Close();

    std::vector<std::string> messages;
    for (const CPollResult& result : Logged(1, {2026, 3, 2}))
        messages.push_back(result.message);
    EXPECT_THAT(messages, ElementsAre("OK", "full", "full", "still full"));
}

/// Today's day files, found damaged when the station starts.
class DamagedToday : public WithParamInterface<DayDamage>, public LogWriter {};

TEST_P(DamagedToday, IsSetAsideWholeAndTheDayGoesOnInFreshFiles) {
    const CServiceNode& first = AddService("10.0.0.1");
    const CServiceNode& second = AddService("10.0.0.2");
    const QDate today = Clock().Today();
    const TDayFiles files = DayFilesOf(LogFolder(), today);
    const int ids[] = {first.Id(), second.Id()};
    WriteDamagedDay(files, today, ids, 600, GetParam());
    const std::string data = ReadFile(files.data);
    const std::optional<std::string> messages =
        fs::exists(files.messages) ? std::optional(ReadFile(files.messages)) : std::nullopt;

    RunCycle();
    RunCycle();
    Stop();
    EXPECT_THAT(Logged(first.Id(), today), SizeIs(2));
    EXPECT_THAT(Logged(second.Id(), today), SizeIs(2));
    const TDayFiles aside = {LogFolder() / "20260302-damaged-1.log", LogFolder() / "20260302-damaged-1e.log"};
    EXPECT_TRUE(fs::exists(aside.data) && ReadFile(aside.data) == data);
    EXPECT_EQ(fs::exists(aside.messages), messages.has_value());
    if (messages) {
        EXPECT_TRUE(ReadFile(aside.messages) == *messages);
    }
    EXPECT_THAT(m_notices.Texts(), ElementsAre(AllOf(StartsWith("The polling log of this day is damaged."),
                                                     HasSubstr(aside.data.string()), Not(HasSubstr("missing")))));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedToday,
                         Values(DayDamage::Header, DayDamage::Index, DayDamage::Version, DayDamage::BlockChain,
                                DayDamage::MissingMessages, DayDamage::CutMessages, DayDamage::UsedBytes,
                                DayDamage::CutData, DayDamage::MessageVersion, DayDamage::MessageLength,
                                DayDamage::ChainIntoOther, DayDamage::EntryAtOther, DayDamage::ForeignRecord,
                                DayDamage::EntryOrder),
                         [](const auto& row) { return NameOf(row.param); });

TEST_F(LogWriter, DamageFoundWhileTheDayIsOpenCostsOnlyWhatWaitedToBeWritten) {
    Writer().OpenToday();
    Writer().Add(PolledAt("2026-03-02T08:00:00", "before"));
    Writer().OnCycleEnded();
    // Cut inside the first block: the writer finds it once it needs a second one.
    const TDayFiles files = DayFilesOf(LogFolder(), Clock().Today());
    fs::resize_file(files.data, 12400);
    for (int poll = 1; poll <= 520; ++poll)
        Writer().Add(PolledAt("2026-03-02T09:00:00", "during"));
    Writer().OnCycleEnded();
    Writer().Add(PolledAt("2026-03-02T10:00:00", "after"));
    Writer().Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("after"));
    EXPECT_TRUE(fs::exists(LogFolder() / "20260302-damaged-1.log"));
    EXPECT_THAT(m_notices.Texts(),
                ElementsAre(AllOf(HasSubstr("20260302-damaged-1.log"),
                                  EndsWith("520 results polled from 2026-03-02 09:00:00 to 2026-03-02 09:00:00 waited "
                                           "to be written when the damage was found, and may be missing."))));
}

TEST_F(LogWriter, TheResultThatFindsTheDamageGoesIntoTheFreshFiles) {
    const TDayFiles files = DayFilesOf(LogFolder(), Clock().Today());
    CreateFolders(LogFolder());
    {
        CPollingLog log;
        ASSERT_TRUE(log.Open(files, CPollingLog::Mode::Write));
        log.Add({Clock().OleDate(), 1, EXT_STATUS_OK, 0, "earlier", "OK"});
        ASSERT_TRUE(log.Close());
    }
    ASSERT_TRUE(Writer().OpenToday());
    // The service's only block is made to lead to itself, which the writer finds when it first adds to it.
    CFile(files.data, O_WRONLY).WriteAt(12320, BytesOf(int32_t{12320}));
    Writer().Add(PolledAt("2026-03-02T10:00:00", "found"));
    Writer().Add(PolledAt("2026-03-02T10:01:00", "after"));
    Writer().Close();

    EXPECT_THAT(Codes({2026, 3, 2}), ElementsAre("found", "after"));
    EXPECT_THAT(m_notices.Texts(), ElementsAre(AllOf(HasSubstr("20260302-damaged-1.log"), Not(HasSubstr("missing")))));
}

/// What is done to the open day's files behind the station's back, and what the station then keeps and tells.
struct TTampering {
    const char* name;
    std::vector<const char*> removed;
    bool cutMessages;
    std::vector<std::string> kept; ///< of today's fresh files
    const char* setAside;          ///< empty for none
    const char* told;              ///< the notice's start
    bool missing;                  ///< whether the results of the cycle are told as missing
};

void PrintTo(const TTampering& tampering, std::ostream* out) {
    *out << tampering.name;
}

class TamperedToday : public WithParamInterface<TTampering>, public LogWriter {
protected:
    void Poll(const char* localTime, const std::string& code, const std::string& text) {
        CPollResult result = PolledAt(localTime, code);
        result.message = text;
        Writer().Add(result);
    }

    std::vector<std::string> Texts(QDate day) {
        std::vector<std::string> texts;
        for (const CPollResult& result : Logged(1, day))
            texts.push_back(result.code + ": " + result.message);
        return texts;
    }
};

TEST_P(TamperedToday, IsFoundWhileTheDayIsOpenAndTheLaterResultsGoIntoFreshFiles) {
    const TTampering& tampering = GetParam();
    Writer().OpenToday();
    for (const char* text : {"first", "second", "third"})
        Poll("2026-03-02T08:00:00", "before", text);
    Writer().OnCycleEnded();
    // Inside the second text: texts appended there would be lent to the records of the old ones.
    if (tampering.cutMessages)
        fs::resize_file(LogFolder() / "20260302e.log", 32 + 4 + 5 + 2);
    for (const char* name : tampering.removed)
        fs::remove(LogFolder() / name);
    Poll("2026-03-02T09:00:00", "during", "fourth");
    Writer().OnCycleEnded();
    Poll("2026-03-02T10:00:00", "after", "fifth");
    Writer().Close();

    EXPECT_THAT(Texts({2026, 3, 2}), ElementsAreArray(tampering.kept));
    const std::string aside = *tampering.setAside ? (LogFolder() / tampering.setAside).string() : "";
    EXPECT_TRUE(aside.empty() || fs::exists(aside));
    const std::vector<std::string> told = m_notices.Texts();
    ASSERT_THAT(told, ElementsAre(AllOf(StartsWith(tampering.told), HasSubstr(aside))));
    EXPECT_EQ(told[0].find("1 results polled from 2026-03-02 09:00:00") != std::string::npos, tampering.missing);
}

const char* const kDamaged = "The polling log of this day is damaged.";

INSTANTIATE_TEST_SUITE_P(
    Files, TamperedToday,
    Values(
        TTampering{
            "CutMessages", {}, true, {"during: fourth", "after: fifth"}, "20260302-damaged-1.log", kDamaged, false},
        TTampering{"RemovedMessages",
                   {"20260302e.log"},
                   false,
                   {"during: fourth", "after: fifth"},
                   "20260302-damaged-1.log",
                   kDamaged,
                   false},
        // The records that the cycle left in the removed data file's cache are lost.
        TTampering{"RemovedData", {"20260302.log"}, false, {"after: fifth"}, "20260302-damaged-1e.log", kDamaged, true},
        // The text of the result is the first to meet the removed files.
        TTampering{"RemovedBoth",
                   {"20260302.log", "20260302e.log"},
                   false,
                   {"during: fourth", "after: fifth"},
                   "",
                   "The files of this day's polling log were removed.",
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
