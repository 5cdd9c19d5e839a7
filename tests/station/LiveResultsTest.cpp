// Real plug-ins polling real servers, seen in the trees, the results list and the tray.

#include "station/fixture/TestStation.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "ui/main/results/ResultsModel.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kClosedPort = 8081;

class LiveResults : public testing::Test, public CTestStation {
protected:
    LiveResults() : CTestStation(ProgramFolder()) {}

    std::vector<std::string> Statuses(COutputLogDoc::Page page) {
        const CResultsModel& model = Frame().Results().Model(page);
        std::vector<std::string> statuses;
        for (int row = 0; row < model.rowCount(); ++row)
            statuses.push_back(model.index(row, CResultsModel::kStatus).data().toString().toStdString());
        return statuses;
    }

    NodeState State(const CTreeNode& node) { return Frame().Status().Find(&node)->state; }

    qint64 TreeIcon(const CTreeNode& node) {
        const CNodeTreeModel& model = Frame().Workspace().ServerTree().Model();
        return model.data(model.IndexOf(&node), Qt::DecorationRole).value<QIcon>().cacheKey();
    }
};

TEST_F(LiveResults, AFailureShowsEverywhereAndRecovers) {
    const CNginx nginx;
    const CServiceNode& web = AddService("127.0.0.1", "HTTP", "Web");
    CServiceNode& port = AddService("127.0.0.2", "TCP PORT", "Shop");
    SetAttribute(port, "isp/server", "port", std::to_string(kClosedPort));
    QStringList balloons;
    QObject::connect(&Frame().Tray(), &CMyTrayIcon::BalloonRaised, [&](const QString& text) { balloons << text; });
    EXPECT_EQ(Frame().Tray().GetState(), CMyTrayIcon::State::Idle);
    const qint64 unpolledIcon = TreeIcon(port);

    RunCycle();
    ASSERT_TRUE(WaitUntil([this] { return Statuses(COutputLogDoc::kAll).size() == 2; })) << "rows come in batches";
    EXPECT_THAT(Statuses(COutputLogDoc::kAll), UnorderedElementsAre("Normal", "Network error"));
    EXPECT_THAT(Statuses(COutputLogDoc::kErrors), ElementsAre("Network error"));
    EXPECT_EQ(State(web), NodeState::Normal);
    EXPECT_EQ(State(port), NodeState::Error);
    EXPECT_EQ(State(port.Device()), NodeState::Error);
    EXPECT_NE(TreeIcon(port), TreeIcon(web));
    EXPECT_NE(TreeIcon(port), unpolledIcon);
    EXPECT_EQ(Frame().Tray().GetState(), CMyTrayIcon::State::Failing);
    EXPECT_EQ(balloons.size(), 1);

    const CScriptedPeer opened(CScriptedPeer::HangingUp(), kClosedPort);
    RunCycle();
    ASSERT_TRUE(WaitUntil([this] { return Statuses(COutputLogDoc::kAll).size() == 4; }));
    EXPECT_EQ(State(port), NodeState::Normal);
    EXPECT_EQ(State(port.Device()), NodeState::Normal);
    EXPECT_EQ(TreeIcon(port), TreeIcon(web));
    EXPECT_EQ(Frame().Tray().GetState(), CMyTrayIcon::State::Normal);
    EXPECT_THAT(Statuses(COutputLogDoc::kErrors), ElementsAre("Network error")) << "the list keeps what happened";
}

} // namespace
