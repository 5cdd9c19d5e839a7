#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "probes/host/snmp/common/MibViewerDlg.h"
#include "probes/support/LoadedProbe.h"
#include "support/Daemons.h"
#include "support/Sandbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr const char* kPublic = "community=public";
const char* const kPlugins[] = {"unixdiskprobe", "unixprocprobe", "unixloadprobe",
                                "unixmemprobe",  "unixcpuprobe",  "snmpprobe"};

TEST(SnmpPages, Fit) {
    for (const char* plugin : kPlugins)
        CLoadedProbe(plugin, kPublic).ExpectPagesFit();
}

TEST(SnmpPages, RefuseAnEmptyCommunityAndObject) {
    CUser user;
    const CLoadedProbe probe("snmpprobe", kPublic);
    EXPECT_FALSE(probe.Configure(user, [](QDialog& sheet) { Type(sheet, "community", ""); }));
    EXPECT_FALSE(probe.Configure(user, [](QDialog&) {}));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Community string is required.", "Object ID is required."));
    EXPECT_TRUE(probe.Configure(user, [](QDialog& sheet) {
        Type(sheet, "community", "secret");
        Type(sheet, "oid", "1.3.6.1.2.1.1.3");
    }));
    EXPECT_EQ(probe.Stored("isp/query", "oid"), "1.3.6.1.2.1.1.3");
    EXPECT_THAT(probe->GetConfig(), testing::Not(testing::HasSubstr("secret")));

    // The viewer fills in the identifier and the names of the node.
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        user.OnDialog([](QDialog& dialog) {
            auto& viewer = dynamic_cast<CMibViewerDlg&>(dialog);
            viewer.Show(viewer.FindItem(nullptr, "sysDescr", true, 1));
            viewer.accept();
        });
        Click(sheet, "mibView");
    }));
    EXPECT_EQ(probe.Stored("isp/query", "oid"), "1.3.6.1.2.1.1.1");
    EXPECT_EQ(probe.Stored("isp/query", "fullpath"), "iso.org.dod.internet.mgmt.mib-2.system.sysDescr");

    const CLoadedProbe disk("unixdiskprobe", kPublic);
    EXPECT_FALSE(disk.Configure(user, [](QDialog&) {}));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("A disk path is required."));
}

TEST(SnmpPages, PickTheItemFromTheAgent) {
    const CSmallDisk small;
    const std::string mounted = small.Path().string();
    const CSnmpDaemon agent("disk " + mounted + "\ndisk /\nload 12 10 5\n");
    CUser user;
    const CLoadedProbe disk("unixdiskprobe", kPublic, "<query diskpath=" + mounted + ">");
    EXPECT_TRUE(disk.Configure(user, [&](QDialog& sheet) {
        user.OnDialog([&](QDialog& picker) {
            auto& list = Child<QListWidget>(picker, "values");
            ASSERT_TRUE(WaitUntil([&] { return list.count() == 2; }));
            EXPECT_EQ(list.item(0)->text(), "/");
            EXPECT_EQ(list.currentItem()->text().toStdString(), mounted);
            ExpectFits(picker, "tablePicker");
            list.setCurrentRow(0);
            picker.accept();
        });
        Click(sheet, "search");
        EXPECT_EQ(Child<QLineEdit>(sheet, "item").text(), "/");
        Type(sheet, "maxUsage", "80");
    }));
    EXPECT_EQ(disk.Stored("isp/query", "diskpath"), "/");
    EXPECT_EQ(disk.Stored("isp/query", "maxusage"), "80");

    const CLoadedProbe load("unixloadprobe", kPublic);
    EXPECT_TRUE(load.Configure(user, [&](QDialog& sheet) {
        user.OnDialog([](QDialog& picker) {
            auto& list = Child<QListWidget>(picker, "values");
            ASSERT_TRUE(WaitUntil([&] { return list.count() == 3; }));
            list.setCurrentItem(list.findItems("Load-15", Qt::MatchExactly).front());
            picker.accept();
        });
        Click(sheet, "search");
        Child<QDoubleSpinBox>(sheet, "threshold").setValue(2.5);
    }));
    EXPECT_EQ(load.Stored("isp/query", "load"), "Load-15");
    EXPECT_EQ(load.Stored("isp/query", "threshold"), "2.50");
}

TEST(SnmpPages, ShowThePickerAndTheChooserInBothLanguages) {
    const CSnmpDaemon agent("load 12 10 5\n");
    CUser user;
    InBothLanguages([&] {
        const CLoadedProbe load("unixloadprobe", kPublic, "<query load=Load-5>");
        load.Configure(user, [&](QDialog& sheet) {
            user.OnDialog([](QDialog& picker) {
                ASSERT_TRUE(WaitUntil([&] { return Child<QListWidget>(picker, "values").count() == 3; }));
                ExpectFits(picker, "tablePicker");
            });
            Click(sheet, "search");
        });
        // A name that is not in the list stays, with its identifier, when nothing is selected.
        const CLoadedProbe memory("unixmemprobe", kPublic, "<query oid=.1.3.6.1.4.1.2021.4.99.0 oidname=memX>");
        EXPECT_TRUE(memory.Configure(user, [&](QDialog& sheet) {
            user.OnDialog([](QDialog& chooser) {
                ExpectFits(chooser, "itemChooser");
                chooser.accept();
            });
            Click(sheet, "search");
        }));
        EXPECT_EQ(memory.Stored("isp/query", "oidname"), "memX");
        EXPECT_EQ(memory.Stored("isp/query", "oid"), ".1.3.6.1.4.1.2021.4.99.0");
    });
}

TEST(SnmpPages, TellWhyThePickerFoundNothing) {
    const CSnmpDaemon agent;
    CUser user;
    for (const char* host : {"127.0.0.1", "300.1.1.1"}) {
        std::vector<std::string> messages;
        const CLoadedProbe proc("unixprocprobe", kPublic, "", host);
        EXPECT_FALSE(proc.Configure(user, [&](QDialog& sheet) {
            user.OnDialog([&](QDialog& picker) {
                ASSERT_TRUE(WaitUntil([&] { return Child<QLabel>(picker, "label").text() == "List of process :"; }));
                messages = user.TakeMessages();
                EXPECT_EQ(Child<QListWidget>(picker, "values").count(), 0);
                EXPECT_FALSE(Child<QPushButton>(picker, "select").isEnabled());
            });
            Click(sheet, "search");
        }));
        if (host == std::string("127.0.0.1"))
            EXPECT_THAT(messages, testing::IsEmpty());
        else
            EXPECT_THAT(messages, testing::ElementsAre("Invalid IP address."));
        EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("A process is required."));
    }
}

TEST(MibViewer, BuildsTheTreeInOnePass) {
    const CTemporaryFolder folder;
    const std::string lines[] = {"iso\t1",
                                 "org\t1.3",
                                 "dod\t1.3.6",
                                 "internet\t1.3.6.1",
                                 "mgmt\t1.3.6.1.2",
                                 "mib-2\t1.3.6.1.2.1",
                                 "system\t1.3.6.1.2.1.1",
                                 "SysDescr\t1.3.6.1.2.1.1.1",
                                 "sysObjectID\t1.3.6.1.2.1.1.2",
                                 "transmission\t1.3.6.1.2.1.10",
                                 "\"private tree\"\t1.3.6.1.4"};
    WriteFileAtomically(folder.Path() / "mib.txt", Join(lines, "\n"));

    CMibViewerDlg viewer(nullptr, CMibViewerDlg::Owner::Probe, "1.3.6.1.2.1.1.1");

    viewer.show();
    viewer.LoadMibFile(folder.Path() / "mib.txt");
    auto& tree = Child<QTreeWidget>(viewer, "mibTree");
    const QTreeWidgetItem* mib2 = tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(0)->child(0);
    ASSERT_EQ(mib2->childCount(), 2);
    EXPECT_EQ(mib2->child(1)->text(0), "transmission");
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(1)->text(0), "private tree");
    EXPECT_EQ(tree.currentItem()->text(0), "SysDescr");
    EXPECT_EQ(viewer.NamePath(), "iso.org.dod.internet.mgmt.mib-2.system.SysDescr");

    tree.setCurrentItem(mib2->child(1));
    EXPECT_EQ(viewer.Oid(), "1.3.6.1.2.1.10");

    const auto found = [&](QTreeWidgetItem* start, const char* text, bool caseSensitive, int direction) {
        const QTreeWidgetItem* item = viewer.FindItem(start, text, caseSensitive, direction);
        return item ? item->text(0).toStdString() : "";
    };
    EXPECT_EQ(found(nullptr, "sys", false, 1), "system");
    EXPECT_EQ(found(mib2->child(0), "sys", false, 1), "SysDescr");
    EXPECT_EQ(found(mib2->child(0), "sys", true, 1), "sysObjectID");
    EXPECT_EQ(found(nullptr, "e", false, -1), "private tree");
    EXPECT_EQ(found(mib2->child(0), "mgmt", false, -1), "mgmt");
    EXPECT_EQ(found(mib2->child(0), "mgmt", false, 1), "");
}

TEST(MibViewer, OffersTheDeliveredNames) {
    CUser user;
    InBothLanguages([&] {
        CMibViewerDlg viewer(nullptr, CMibViewerDlg::Owner::Utility, "1.3.6.1.4.1.2021.10.1.5");
        viewer.show();
        EXPECT_EQ(viewer.NamePath(), "iso.org.dod.internet.private.enterprises.ucdavis.laTable.laEntry.laLoadInt");
        ExpectFits(viewer, "mibViewer");
    });
    CMibViewerDlg viewer(nullptr, CMibViewerDlg::Owner::Probe, "");
    viewer.show();
    viewer.Show(viewer.FindItem(nullptr, "sysDescr", true, 1));
    EXPECT_EQ(viewer.Oid(), "1.3.6.1.2.1.1.1");
    for (const char* group : {"interfaces", "ip", "icmp", "tcp", "udp", "snmp", "host", "ucdavis", "dskPercent",
                              "prErrMessage", "memAvailSwap", "ssCpuIdle"})
        EXPECT_TRUE(viewer.FindItem(nullptr, group, true, 1)) << group;
}

TEST(MibViewer, FindsNodesOneAfterTheOther) {
    CUser user;
    CMibViewerDlg viewer(nullptr, CMibViewerDlg::Owner::Probe, "");
    viewer.show();
    const auto current = [&] { return Child<QTreeWidget>(viewer, "mibTree").currentItem()->text(0).toStdString(); };
    user.OnDialog([&](QDialog& find) {
        Type(find, "findText", "laload");
        Click(find, "findNext");
        EXPECT_EQ(current(), "laLoad");
        Click(find, "findNext");
        EXPECT_EQ(current(), "laLoadInt");
        Click(find, "up");
        Click(find, "findNext");
        EXPECT_EQ(current(), "laLoad");
        Type(find, "findText", "no such node");
        Click(find, "findNext");
        EXPECT_EQ(current(), "laLoad");
        InBothLanguages([&] { ExpectFits(find, "mibFind"); });
    });
    Click(viewer, "find");
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Not found."));
    EXPECT_EQ(viewer.Oid(), "1.3.6.1.4.1.2021.10.1.3");

    // The search is offered again, as it was last found.
    user.OnDialog([](QDialog& find) {
        EXPECT_EQ(Child<QLineEdit>(find, "findText").text(), "laload");
        EXPECT_TRUE(Child<QAbstractButton>(find, "up").isChecked());
    });
    Click(viewer, "find");
}

TEST(MibViewer, RefusesToEndWithoutAnObject) {
    CUser user;
    CMibViewerDlg viewer(nullptr, CMibViewerDlg::Owner::Probe, "");
    viewer.show();
    viewer.LoadMibFile("/nonexistent/mib.txt");
    EXPECT_EQ(Child<QTreeWidget>(viewer, "mibTree").topLevelItem(0)->text(0), "No data");
    viewer.accept();
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Select an object to monitor."));
    EXPECT_EQ(viewer.result(), QDialog::Rejected);

    CMibViewerDlg utility(nullptr, CMibViewerDlg::Owner::Utility, "1.3.6.1.2.1.1.5");
    utility.LoadMibFile("/nonexistent/mib.txt");
    utility.accept();
    EXPECT_EQ(utility.result(), QDialog::Accepted);
    EXPECT_EQ(utility.Oid(), "1.3.6.1.2.1.1.5");
}

} // namespace
