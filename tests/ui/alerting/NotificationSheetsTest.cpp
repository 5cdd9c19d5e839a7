#include "ui/alerting/NotificationSheets.h"

#include "base/XmlParser.h"
#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "support/Waiting.h"
#include "support/Windows.h"
#include "ui/alerting/AddNumberDlg.h"
#include "ui/alerting/MethodEditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// "element=value" for each child of a method.
std::vector<std::string> Recipients(const CNotifyGroupConfig& config, int methodId, const char* attribute) {
    std::vector<std::string> recipients;
    const CXmlNode* method = config.FindMethod(methodId);
    for (int i = 0; method && i < method->ChildCount(); ++i) {
        if (method->GetChild(i)->IsElement())
            recipients.push_back(method->GetChild(i)->Name() + "=" + method->GetChild(i)->GetAttribute(attribute));
    }
    return recipients;
}

class NotificationSheets : public testing::Test, protected CTestCore {
protected:
    TSheetContext Context() {
        return {Doc(), {.programFolder = ProgramFolder(), .options = [this] { return Env().Options(); }}};
    }

    /// Plays the user for the next sheet: `fill` works on it, then OK.
    void OnSheet(std::function<void(QDialog&)> fill) {
        m_user.OnDialog([fill = std::move(fill)](QDialog& sheet) {
            fill(sheet);
            sheet.accept();
        });
    }

    static CMethodEditor& Editor(const QWidget& sheet, const char* method) {
        return Child<CMethodEditor>(sheet, method);
    }

    /// The page of a method in the group sheet.
    static void ShowPage(QDialog& sheet, int methodId) { Child<QTabWidget>(sheet).setCurrentIndex(methodId + 1); }

    CUser m_user;
};

TEST_F(NotificationSheets, StoreAGroupOnlyWhenEveryPageAgrees) {
    OnSheet([this](QDialog& sheet) {
        ExpectFits(sheet, "notification-group");
        ASSERT_TRUE(sheet.focusWidget());
        EXPECT_EQ(sheet.focusWidget()->objectName(), "name") << "the name is typed first";
        Type(sheet, "name", "Operators");
        Type(sheet, "description", "Night \"shift\"");
        ShowPage(sheet, kMethodWinPopup);
        CMethodEditor& popup = Editor(sheet, "winpopup");
        Click(popup, "use");
        for (const char* name : {"pc3", "pc1"}) {
            Type(popup, "account", name);
            Click(popup, "add");
        }
        // The sound page's BEEP, chosen for the user, adds no sound to the group.
        ShowPage(sheet, kMethodSound);
        EXPECT_TRUE(Child<QRadioButton>(Editor(sheet, "sound"), "beep").isChecked());
    });
    CNotificationNode* group = EditNotificationGroup(Context(), nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "Operators");
    const CNotifyGroupConfig& config = group->Config();
    EXPECT_TRUE(config.IsGroup());
    EXPECT_EQ(config.GetDescription(), "Night \"shift\"");
    EXPECT_THAT(config.GetMethodIds(), ElementsAre(kMethodWinPopup));
    EXPECT_THAT(Recipients(config, kMethodWinPopup, "value"), ElementsAre("account=pc1", "account=pc3"));
    EXPECT_EQ(config.FindMethod(kMethodWinPopup)->GetAttribute("do"), "1");
}

TEST_F(NotificationSheets, ChooseBeepForANewGroupButLetANewSoundNotificationAsk) {
    OnSheet([this](QDialog& sheet) {
        Type(sheet, "name", "Operators");
        ShowPage(sheet, kMethodSound);
        CMethodEditor& sound = Editor(sheet, "sound");
        EXPECT_TRUE(Child<QRadioButton>(sound, "beep").isChecked());
        EXPECT_FALSE(Child<QRadioButton>(sound, "wave").isChecked());
        EXPECT_TRUE(Child<QPushButton>(sound, "test").isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(sound, "wavePath").isEnabled());
        Click(sound, "use");
    });
    const CNotificationNode* group = EditNotificationGroup(Context(), nullptr);
    ASSERT_NE(group, nullptr);
    const CXmlNode* method = group->Config().FindMethod(kMethodSound);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->GetAttribute("div"), "beep");
    EXPECT_EQ(method->GetAttribute("do"), "1");

    m_user.OnDialog([this](QDialog& sheet) {
        Type(sheet, "name", "Bell");
        CMethodEditor& sound = Editor(sheet, "sound");
        EXPECT_FALSE(Child<QRadioButton>(sound, "beep").isChecked());
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre("You must select BEEP or WAV Sound."));
        Click(sound, "beep");
        sheet.accept();
    });
    const CNotificationNode* bell = EditNotification(Context(), nullptr, kMethodSound);
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->Config().FindMethod(kMethodSound)->GetAttribute("div"), "beep");
}

TEST_F(NotificationSheets, TellATestWithoutAMailServerWhereToSetIt) {
    OnSheet([this](QDialog& sheet) {
        Type(sheet, "name", "Operators");
        ShowPage(sheet, kMethodEmail);
        CMethodEditor& mail = Editor(sheet, "email");
        Type(mail, "account", "ops@test");
        Click(mail, "add");
        Child<QListWidget>(mail, "recipients").setCurrentRow(0);
        Click(mail, "test");
        EXPECT_THAT(m_user.TakeMessages(),
                    ElementsAre("Sending email failure : No SMTP server specified or invalid SMTP server. The mail "
                                "server is set in Tools > Notification Settings."));
    });
    EXPECT_NE(EditNotificationGroup(Context(), nullptr), nullptr);
}

TEST_F(NotificationSheets, RefuseANameThatIsTaken) {
    Doc().AddNotificationGroup({"Pager", "<notifications></notifications>"});
    CNotificationNode* other = Doc().AddNotificationGroup({"Operators", "<notifications></notifications>"});
    OnSheet([this](QDialog& sheet) {
        Type(sheet, "name", "pager");
        sheet.accept();
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr("already exists")));
        Type(sheet, "name", "OPERATORS");
    });
    EXPECT_EQ(EditNotificationGroup(Context(), other), other);
    EXPECT_EQ(other->Name(), "OPERATORS");
}

TEST_F(NotificationSheets, AskBeforeKeepingRecipientsUnused) {
    CNotificationNode* group = Doc().AddNotificationGroup(
        {"Operators", R"(<notifications><method name="email" id="1" do="1"><address value="a@test"></address>)"
                      "</method></notifications>"});
    m_user.Answer(QMessageBox::Cancel);
    m_user.Answer(QMessageBox::No);
    OnSheet([](QDialog& sheet) {
        ShowPage(sheet, kMethodEmail);
        CMethodEditor& mail = Editor(sheet, "email");
        Click(mail, "use");
        Type(mail, "account", "b@test");
        Click(mail, "add");
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
    });
    ASSERT_EQ(EditNotificationGroup(Context(), group), group);
    const CXmlNode* method = group->Config().FindMethod(kMethodEmail);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->GetAttribute("do"), "0");
    EXPECT_EQ(method->ChildCount(), 2);
}

TEST_F(NotificationSheets, DropTheElementOfAMethodWithoutContent) {
    CNotificationNode* group = Doc().AddNotificationGroup(
        {"Operators", R"(<notifications><method name="winpopup" id="0" do="0"><account value="pc1"></account>)"
                      R"(</method><method name="sound" id="3" do="1"></method></notifications>)"});
    OnSheet([](QDialog& sheet) {
        // A stored sound without a kind opens with BEEP.
        EXPECT_TRUE(Child<QRadioButton>(Editor(sheet, "sound"), "beep").isChecked());
        CMethodEditor& popup = Editor(sheet, "winpopup");
        Child<QListWidget>(popup, "recipients").setCurrentRow(0);
        Click(popup, "delete");
    });
    ASSERT_EQ(EditNotificationGroup(Context(), group), group);
    EXPECT_EQ(group->Config().FindMethod(kMethodWinPopup), nullptr);
    EXPECT_EQ(group->Config().FindMethod(kMethodSound)->GetAttribute("div"), "beep");
}

TEST_F(NotificationSheets, KeepTheSheetOpenWhenTheStoreFails) {
    CNotificationNode* group = Doc().AddNotificationGroup({"Operators", "<notifications></notifications>"});
    const std::string text = group->Config().GetText();
    {
        const CLockedDatabase locked(Env().DataFolder() / "monitor.bin");
        m_user.OnDialog([](QDialog& sheet) {
            Type(sheet, "name", "Night");
            sheet.accept();
            EXPECT_TRUE(sheet.isVisible());
        });
        EXPECT_EQ(EditNotificationGroup(Context(), group), nullptr);
    }
    EXPECT_EQ(group->Name(), "Operators");
    EXPECT_EQ(group->Config().GetText(), text);
    std::vector<std::string> told;
    EXPECT_TRUE(WaitUntil([&] {
        std::ranges::move(m_user.TakeMessages(), std::back_inserter(told));
        return !told.empty();
    }));
    EXPECT_THAT(told, ElementsAre(testing::StartsWith("The change could not be stored.")));
}

TEST_F(NotificationSheets, MakeANotificationOfOneMethod) {
    OnSheet([this](QDialog& sheet) {
        ExpectFits(sheet, "notification-sms");
        Type(sheet, "name", "Pager");
        for (const char* number : {" 010 1 ", "020"}) {
            m_user.OnDialog([number](QDialog& dialog) {
                Type(dialog, "number", number);
                ExpectFits(dialog, "add-number");
                dialog.accept();
            });
            Click(Editor(sheet, "sms"), "add");
        }
    });
    CNotificationNode* notification = EditNotification(Context(), nullptr, kMethodSms);
    ASSERT_NE(notification, nullptr);
    const CNotifyGroupConfig& config = notification->Config();
    EXPECT_FALSE(config.IsGroup());
    EXPECT_EQ(config.GetDescription(), "");
    const CXmlNode* method = config.FindMethod(kMethodSms);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->GetAttribute("name"), "sms");
    EXPECT_EQ(method->GetAttribute("do"), "1");
    EXPECT_THAT(Recipients(config, kMethodSms, "phone"), ElementsAre("account=020", "account=010 1"));
}

TEST_F(NotificationSheets, CheckTheFileOfAProgram) {
    CNotificationNode* notification = Doc().AddNotificationGroup(
        {"Script", R"(<notifications group="no"><method name="exe" id="4" do="1" filepath="/bin/true">)"
                   "</method></notifications>"});
    const std::pair<const char*, const char*> cases[] = {{"", "A file name is required."},
                                                         {"/no/such/program", "File not found."}};
    for (const auto& [file, refusal] : cases) {
        OnSheet([file](QDialog& sheet) {
            // An existing notification without a parameter shows none.
            EXPECT_EQ(Child<QLineEdit>(sheet, "parameters").text(), "");
            Type(sheet, "file", file);
        });
        EXPECT_EQ(EditNotification(Context(), notification, -1), nullptr);
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre(refusal));
    }
    EXPECT_EQ(notification->Config().FindMethod(kMethodExe)->GetAttribute("filepath"), "/bin/true");
}

TEST(AddNumberDlg, AcceptsOnlyANumberThatIsTyped) {
    CAddNumberDlg dialog;
    dialog.show();
    auto& ok = *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok.isEnabled());
    Type(dialog, "number", " ");
    EXPECT_TRUE(ok.isEnabled());
    Type(dialog, "number", "");
    EXPECT_FALSE(ok.isEnabled());
}

} // namespace

namespace {

TEST_F(NotificationSheets, NameTheColumnOfNumbers) {
    const std::pair<int, const char*> methods[] = {{kMethodSms, "Phone number"}, {kMethodSmsInter, "Number"}};
    for (const auto& [method, heading] : methods) {
        m_user.OnDialog([heading](QDialog& sheet) {
            const auto* list = qobject_cast<QTreeWidget*>(Usable(sheet, "recipients"));
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->header()->isVisible());
            EXPECT_EQ(list->headerItem()->text(0), heading);
        });
        EditNotification(Context(), nullptr, method);
    }
}

TEST_F(NotificationSheets, FitInBothLanguages) {
    CNotificationNode* group =
        Doc().AddNotificationGroup({"Operators", R"(<notifications desc="Night"><method name="email" id="1" do="1">)"
                                                 R"(<address value="ops@test"></address></method></notifications>)"});
    InBothLanguages([&] {
        m_user.OnDialog([](QDialog& sheet) { ExpectFits(sheet, "notification-group"); });
        EditNotificationGroup(Context(), group);
        for (int method = 0; method < kMethodCount; ++method) {
            m_user.OnDialog(
                [method](QDialog& sheet) { ExpectFits(sheet, fmt::format("notification-{}", kMethodNames[method])); });
            EditNotification(Context(), nullptr, method);
        }
        CAddNumberDlg number;
        ExpectFits(number, "add-number");
    });
}

} // namespace
