#include "base/Text.h"
#include "probes/support/LoadedProbe.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kCommon = R"(<poll fpoll="1" subname="a&amp;amp;b"></poll>
<schedule><day type="1" dayofweek="FTFTFTF"></day><time type="1" start="9" end="17"></time></schedule>
<alert><notification id="2" name="&lt;desk&gt;"></notification>
<condition basediv="14" recentresult="6" recentfail="4" failsequence="2" interval="45"></condition></alert>
<isp><server host="127.0.0.1" later="kept"></server></isp>)";

class ServiceBase : public testing::Test {
protected:
    ServiceBase() { m_probe->SetConfig(kCommon); }

    CLoadedProbe m_probe{"portprobe"};
    CUser m_user;
};

TEST_F(ServiceBase, DescribesItsType) {
    const TExtServiceInfo info = m_probe.Info();
    EXPECT_STREQ(info.typeName, "TCP PORT");
    EXPECT_STREQ(info.valueUnit, "milliseconds");
    EXPECT_THAT(info.pictures[2], testing::StartsWith("<svg"));
}

TEST_F(ServiceBase, KeepsItsSettingsThroughAMalformedTextAndASave) {
    const std::string stored = m_probe->GetConfig();
    EXPECT_THAT(stored, HasSubstr("\t<time start=\"9\" end=\"17\" type=\"1\">\r\n\t</time>\r\n"));
    EXPECT_THAT(stored, HasSubstr("later=\"kept\""));

    EXPECT_FALSE(m_probe->SetConfig("<poll fpoll=\"0\"></Poll>"));
    EXPECT_EQ(m_probe->GetConfig(), stored);
    ASSERT_TRUE(m_probe->SetConfig(stored));
    EXPECT_EQ(m_probe->GetSubName(), "a&amp;b");
}

TEST_F(ServiceBase, IsDueOnItsDaysAndHours) {
    const QDate monday(2026, 3, 2);
    const std::pair<TLocalTime, bool> cases[] = {
        {{monday, {9, 0}}, true},
        {{monday, {16, 59}}, true},
        {{monday, {17, 0}}, false},
        {{monday, {8, 59}}, false},
        {{monday.addDays(-1), {9, 0}}, false},
        {{monday.addDays(4), {9, 0}}, true},
    };
    for (const auto& [now, due] : cases)
        EXPECT_EQ(m_probe->IsDue(now), due) << now.date.day() << " at " << now.time.hour();

    m_probe->SetConfig(ReplaceAll(kCommon, "fpoll=\"1\"", "fpoll=\"2\""));
    EXPECT_FALSE(m_probe->IsDue(cases[0].first));
}

TEST_F(ServiceBase, SummarisesScheduleAndAlerts) {
    EXPECT_THAT(m_probe->GetScheduleInfo(),
                ElementsAre(TInfoRow{"Day of Week", "MonWedFri"}, TInfoRow{"Time of Day", "9 ~ 17"}));
    EXPECT_THAT(
        m_probe->GetAlertInfo(),
        ElementsAre(TInfoRow{"Notifications", "<desk>"},
                    TInfoRow{"Alert condition", "UP alert<br>DOWN alert after service was DOWN 4 times out of recent 6 "
                                                "times<br>DOWN alert after service was down 2 times continuously"},
                    TInfoRow{"Alert Interval", ""}));
}

TEST_F(ServiceBase, CopiesOnlyTheChosenGroups) {
    const CLoadedProbe other("portprobe");
    const std::string before = other->GetConfig();
    EXPECT_FALSE(other->ApplyCommonSettings("</x>", {.interval = true}));
    other->SetNotification(1, "same id");
    EXPECT_FALSE(other->IsModified());

    EXPECT_TRUE(other->ApplyCommonSettings(kCommon, {.poll = true, .interval = true}));
    EXPECT_TRUE(other->IsModified());
    EXPECT_EQ(other->GetConfig(), ReplaceAll(before, "interval=\"0\"", "interval=\"45\""));
    EXPECT_FALSE(other->IsModified());
}

TEST_F(ServiceBase, TakesTheSheetsChangesOnlyAfterOk) {
    const std::string before = m_probe->GetConfig();
    EXPECT_FALSE(m_probe.Configure(m_user, [](QDialog& sheet) {
        Type(sheet, "subName", "lost");
        Type(sheet, "port", "70000");
    }));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre("Please enter a port between 1 and 65535."));
    EXPECT_EQ(m_probe->GetConfig(), before);

    EXPECT_TRUE(m_probe.Configure(m_user, [](QDialog& sheet) {
        Type(sheet, "port", "81");
        Click(sheet, "everyFailure");
    }));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr("You can not select [DOWN alert]")));
    EXPECT_TRUE(m_probe->IsModified());
    EXPECT_EQ(m_probe->GetAlertConditions(), kAlertOnEveryFailure | kAlertOnRecovery);
    EXPECT_EQ(m_probe->GetAlertInterval(), 45);
    EXPECT_EQ(m_probe->GetNotificationName(), "desk");
    EXPECT_EQ(m_probe.Stored("isp/server", "port"), "81");

    EXPECT_FALSE(m_probe.Configure(m_user, [](QDialog& sheet) { Click(sheet, "everyFailure"); }));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre("You must select one or more out of Alert conditions."));
}

TEST_F(ServiceBase, EditsTheScheduleButNeedsADay) {
    EXPECT_TRUE(m_probe.Configure(m_user, [&](QDialog& sheet) {
        m_user.OnDialog([](QDialog& schedule) {
            for (const char* day : {"day1", "day3", "day5"})
                Click(schedule, day);
            schedule.accept();
            Click(schedule, "day0");
            Type(schedule, "endHour", "24");
            schedule.accept();
        });
        Click(sheet, "scheduling");
    }));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre("Please select day."));
    EXPECT_EQ(m_probe->GetDayOfWeek(), "TFFFFFF");
    EXPECT_EQ(m_probe->GetEndHour(), 24);
}

TEST_F(ServiceBase, WarnsOfAMissingNotificationUntilToldNotTo) {
    m_probe->SetNotification(9, "deleted");
    EXPECT_FALSE(
        m_probe.Configure(m_user, [&](QDialog&) { m_user.OnDialog([](QDialog& warning) { warning.accept(); }); }));
    EXPECT_TRUE(m_probe.Configure(
        m_user, [&](QDialog&) { m_user.OnDialog([](QDialog& warning) { Click(warning, "doNotAsk"); }); }));
    EXPECT_EQ(m_probe->GetNotificationId(), kNoNotification);
    EXPECT_TRUE(m_probe.Configure(m_user, [](QDialog&) {}));
}

TEST_F(ServiceBase, ScheduleFitsBothLanguages) {
    InBothLanguages([&] {
        m_probe.Configure(m_user, [&](QDialog& sheet) {
            m_user.OnDialog([](QDialog& schedule) { ExpectFits(schedule, "schedule"); });
            Click(sheet, "scheduling");
        });
    });
}

} // namespace
