#include "platform/Profile.h"
#include "support/Daemons.h"
#include "support/Windows.h"
#include "tools/snmp/window/SnmpUtilDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> Column(const QDialog& window, int column) {
    std::vector<std::string> texts;
    const auto& results = Child<QTreeWidget>(window, "results");
    for (int row = 0; row < results.topLevelItemCount(); ++row)
        texts.push_back(results.topLevelItem(row)->text(column).toStdString());
    return texts;
}

void Choose(const QDialog& window, CSnmpUtilDlg::Command command) {
    Child<QComboBox>(window, "command").setCurrentIndex(static_cast<int>(command));
}

TEST(SnmpUtil, StartsWithItsDefaults) {
    const TSnmpUtilSettings settings = TSnmpUtilSettings::Load();
    EXPECT_EQ(settings.addresses, QStringList{"127.0.0.1"});
    EXPECT_EQ(settings.community, "quimby");
    EXPECT_EQ(settings.oid, "1.3.6.1.2.1.1.1");
    EXPECT_EQ(settings.timeout, 1);
    EXPECT_EQ(settings.retries, 2);
}

TEST(SnmpUtil, GetsWalksAndGoesOn) {
    const CSnmpDaemon agent("load 12 10 5\noverride .1.3.6.1.2.1.1.1.0 octet_str \"Quorvane test agent\"\n");
    CUser user;
    TSnmpUtilSettings settings = TSnmpUtilSettings::Load();
    settings.community = "public";
    InBothLanguages([&] {
        CSnmpUtilDlg shown(settings);
        ExpectFits(shown, "snmpUtil");
    });
    CSnmpUtilDlg window(settings);
    window.show();

    window.Execute();
    EXPECT_THAT(Column(window, 0), ElementsAre("1.3.6.1.2.1.1.1.0"));
    EXPECT_THAT(Column(window, 1), ElementsAre("Quorvane test agent"));
    EXPECT_THAT(Column(window, 2), ElementsAre("OCTETS"));

    Type(window, "oid", "1.3.6.1.4.1.2021.10.1.2");
    Choose(window, CSnmpUtilDlg::Command::Walk);
    window.Execute();
    EXPECT_THAT(Column(window, 1), ElementsAre("Load-1", "Load-5", "Load-15"));
    EXPECT_THAT(Column(window, 0),
                ElementsAre("1.3.6.1.4.1.2021.10.1.2.1", "1.3.6.1.4.1.2021.10.1.2.2", "1.3.6.1.4.1.2021.10.1.2.3"));

    // The next object after 1.3.6.1.2.1.1.1.0, and the identifier moves on to it.
    Type(window, "oid", "1.3.6.1.2.1.1.1");
    Choose(window, CSnmpUtilDlg::Command::GetNext);
    window.Execute();
    EXPECT_THAT(Column(window, 0), ElementsAre("1.3.6.1.2.1.1.2.0"));
    EXPECT_THAT(Column(window, 2), ElementsAre("OID"));
    EXPECT_EQ(window.Settings().oid, "1.3.6.1.2.1.1.2.0");

    // Twenty that reach the end of the agent's view stop there and keep the identifier.
    Type(window, "oid", "1.3.6.1.6.3.16.2.2.1.4");
    Choose(window, CSnmpUtilDlg::Command::GetNext20);
    window.Execute();
    EXPECT_THAT(user.TakeMessages(), ElementsAre("(noSuchName) There is no such variable name in this MIB."));
    EXPECT_LT(Column(window, 0).size(), 20U);
    EXPECT_EQ(window.Settings().oid, "1.3.6.1.6.3.16.2.2.1.4");

    Type(window, "oid", "1.3.x");
    window.Execute();
    Type(window, "address", "not an address!");
    window.Execute();
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Invalid Oid!", "Invalid Address!"));
}

TEST(SnmpUtil, TellsWhyAWalkStopped) {
    CUser user;
    TSnmpUtilSettings settings = TSnmpUtilSettings::Load();
    CSnmpUtilDlg window(settings);
    window.show();
    Choose(window, CSnmpUtilDlg::Command::Walk);
    window.Execute();
    EXPECT_THAT(Column(window, 0), testing::IsEmpty());
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Timeout"));
}

TEST(SnmpUtil, AsksTheAddressAsTypedThoughALongerOneIsRemembered) {
    TSnmpUtilSettings settings = TSnmpUtilSettings::Load();
    settings.addresses = {"127.0.0.12"};
    settings.timeout = 1;
    settings.retries = 1;
    CUser user;
    CSnmpUtilDlg window(settings);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* address = qobject_cast<QComboBox*>(Usable(window, "address"));
    ASSERT_NE(address, nullptr);
    address->setFocus();
    QTest::keyClick(address->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(address->lineEdit(), "127.0.0.1");
    EXPECT_EQ(address->currentText(), "127.0.0.1") << "nothing is completed inline";
    QTest::keyClick(address->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(address->itemText(0), "127.0.0.1") << "Return asks the address typed";
    user.TakeMessages();
}

TEST(SnmpUtil, RemembersWholeAddressesNewestFirst) {
    TSnmpUtilSettings settings = TSnmpUtilSettings::Load();
    settings.addresses = {"10.0.0.12"};
    settings.community = "secret";
    CUser user;
    {
        CSnmpUtilDlg window(settings);
        window.show();
        for (const char* address : {"10.0.0.1", "10.0.0.12", "10.0.0.2"}) {
            Type(window, "address", address);
            window.Execute();
            user.TakeMessages();
        }
        window.Settings().Store();
    }
    const TSnmpUtilSettings stored = TSnmpUtilSettings::Load();
    EXPECT_EQ(stored.addresses, (QStringList{"10.0.0.2", "10.0.0.1", "10.0.0.12"}));
    EXPECT_EQ(stored.community, "secret");
    EXPECT_EQ(CProfile("Settings", "Snmp").value("Address").toString(), "10.0.0.2;10.0.0.1;10.0.0.12;");
    EXPECT_THAT(CProfile("Settings", "Snmp").value("Community").toString().toStdString(),
                testing::StartsWith("sealed1:"));
}

} // namespace
