#include "ui/alerting/NotiSettingSheet.h"

#include "alerting/gateway/SmsGateway.h"
#include "core/fixture/TestCore.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class NotiSettingSheet : public testing::Test, protected CTestCore {
protected:
    CUser m_user;
};

TEST_F(NotiSettingSheet, ChangesTheTextsOfThisRunsLanguage) {
    TEmailOptions mail = *Env().Options();
    mail.email_subject_kr = "장애 %s";
    Env().SetEmailSettings(mail);
    m_user.OnDialog([this](QDialog& sheet) {
        ExpectFits(sheet, "notification-settings");
        Type(sheet, "server", "mail.test");
        Type(sheet, "subject", "Down: %s");
        Child<QCheckBox>(sheet, "auth").click();
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre(testing::HasSubstr("you need to type an Account")));
        m_user.OnDialog([](QDialog& logon) {
            ExpectFits(logon, "smtp-logon");
            Type(logon, "account", "ops");
            Type(logon, "password", "secret");
            logon.accept();
        });
        Click(sheet, "logon");
        sheet.accept();
    });
    ShowNotiSettingSheet(Env(), false, nullptr);
    const auto options = Env().Options();
    EXPECT_EQ(options->email_server, "mail.test");
    EXPECT_EQ(options->email_subject_en, "Down: %s");
    EXPECT_EQ(options->email_subject_kr, "장애 %s");
    EXPECT_TRUE(options->email_auth);
    EXPECT_EQ(options->email_pwd.Reveal(), "secret");
}

TEST_F(NotiSettingSheet, TakesAnyFourCharactersForEachPartOfTheSendersNumber) {
    m_user.OnDialog([](QDialog& sheet) {
        Child<QTabWidget>(sheet).setCurrentIndex(2);
        Type(sheet, "phone1", "+82a");
        Type(sheet, "phone2", "(02)-1234");
        Type(sheet, "phone3", "*#1");
        sheet.accept();
    });
    ShowNotiSettingSheet(Env(), false, nullptr);
    const auto options = Env().Options();
    EXPECT_EQ(options->sms_phone1, "+82a");
    EXPECT_EQ(options->sms_phone2, "(02)");
    EXPECT_EQ(options->sms_phone3, "*#1");
}

TEST_F(NotiSettingSheet, ChoosesTheGatewayServiceByItsWholeName) {
    TGatewaySettings{{{"smsd west", "/w"}, {"smsd", "/s"}}, "/sent", "/failed"}.Save();
    const std::tuple<std::vector<TGatewayService>, const char*, const char*, const char*> cases[] = {
        {{{"smsd west", "/w"}, {"smsd", "/s"}}, "smsd", "smsd", "smsd"},
        {{{"smsd west", "/w"}}, "SMSD", "smsd west", "smsd west"},
        {{}, "smsd", "", "smsd"},
        {{{"smsd west", "/w"}, {"smsd", "/s"}}, "", "smsd", "smsd"},
    };
    for (const auto& [services, stored, shown, kept] : cases) {
        TGatewaySettings{services, "/sent", "/failed"}.Save();
        Env().SetSmsInterSettings({stored, "%s"});
        m_user.OnDialog([shown = shown](QDialog& sheet) {
            EXPECT_EQ(Child<QComboBox>(sheet, "service").currentText(), shown);
            sheet.accept();
        });
        ShowNotiSettingSheet(Env(), true, nullptr);
        EXPECT_EQ(Env().Options()->smsinter_carrier, kept) << stored;
    }
}

TEST_F(NotiSettingSheet, FitsInBothLanguages) {
    InBothLanguages([&] {
        m_user.OnDialog([](QDialog& sheet) { ExpectFits(sheet, "notification-settings"); });
        ShowNotiSettingSheet(Env(), true, nullptr);
        m_user.OnDialog([](QDialog& dialog) { ExpectFits(dialog, "sms-gateway"); });
        ShowSmsGatewayDialog(false, nullptr);
    });
}

TEST_F(NotiSettingSheet, EditsTheGatewaysFolders) {
    m_user.OnDialog([](QDialog& dialog) {
        ExpectFits(dialog, "sms-gateway");
        Type(dialog, "sentFolder", "/spool/done");
        dialog.accept();
    });
    ShowSmsGatewayDialog(true, nullptr);
    const TGatewaySettings settings = TGatewaySettings::Load();
    EXPECT_EQ(settings.sentFolder, "/spool/done");
    EXPECT_EQ(settings.services.at(0).name, "smsd");
}

} // namespace
