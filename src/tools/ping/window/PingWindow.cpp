#include "tools/ping/window/PingWindow.h"

#include "base/Text.h"
#include "platform/Address.h"
#include "platform/Errors.h"
#include "platform/Icmp.h"
#include "platform/QueuedCall.h"
#include "widgets/Form.h"
#include "widgets/HelpLauncher.h"
#include "widgets/Pictures.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <poll.h>

using namespace std::chrono_literals;

namespace {

const THelpTopic kTopic{"tool_ping.htm"};
constexpr auto kInterval = 1s;
constexpr auto kLookUpTime = 5s;
constexpr int kMaxDataSize = 65500;
constexpr int kMaxLines = 1000;

QString Describe(EchoStatus status) {
    switch (status) {
    case EchoStatus::NetworkUnreachable:
        return CPingWindow::tr("Network unreachable");
    case EchoStatus::HostUnreachable:
        return CPingWindow::tr("Destination host unreachable");
    case EchoStatus::ProtocolUnreachable:
        return CPingWindow::tr("Protocol unreachable");
    case EchoStatus::PortUnreachable:
        return CPingWindow::tr("Port unreachable");
    case EchoStatus::PacketTooBig:
        return CPingWindow::tr("Packet too big");
    case EchoStatus::TimedOut:
        return CPingWindow::tr("Request time out");
    case EchoStatus::TtlExpired:
        return CPingWindow::tr("Time-to-Live Exceeded in Transit");
    case EchoStatus::ReassemblyExpired:
        return CPingWindow::tr("Fragment reassembly time exceeded");
    case EchoStatus::ParameterProblem:
        return CPingWindow::tr("Parameter problem");
    default:
        return Fill(CPingWindow::tr("Error-Code:%1"), static_cast<int>(status));
    }
}

QString Describe(const TEchoReply& reply) {
    const QString from = ToQString(reply.from.ToString());
    if (reply.status != EchoStatus::Success)
        return Fill(CPingWindow::tr("Reply from %1: %2"), from, Describe(reply.status));
    const QString time = reply.rtt.count() == 0 ? "<1" : '=' + QString::number(reply.rtt.count());
    return Fill(CPingWindow::tr("Reply from %1: bytes=%2 time%3ms TTL=%4"), from, reply.dataSize, time, reply.ttl);
}

} // namespace

CPingWindow::CPingWindow(QWidget* parent)
    : QDialog(parent),
      m_host(new QComboBox),
      m_size(new QSpinBox),
      m_start(MakeButton("start", tr("&Start"), [this] { Start(); })),
      m_stop(MakeButton("stop", tr("S&top"), [this] { Stop(); })),
      m_replies(new QListWidget),
      m_showReports(std::make_unique<CQueuedCall>([this] { ShowReports(); })) {
    setObjectName("pingUtil");
    setWindowTitle(Title());
    setWindowIcon(Picture("commands/ping"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_host->setObjectName("host");
    m_host->setEditable(true);
    m_host->setInsertPolicy(QComboBox::InsertAtTop);
    m_host->addItem("127.0.0.1");
    m_size->setObjectName("size");
    m_size->setRange(1, kMaxDataSize);
    m_size->setValue(static_cast<int>(TEchoOptions{}.dataSize));
    m_replies->setObjectName("replies");
    m_replies->setMinimumSize(420, 220);
    m_start->setDefault(true);

    auto* form = new CForm;
    form->AddRow(tr("Host :"), m_host);
    form->AddRow(tr("Data size (bytes) :"), m_size);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(m_stop, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Help);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::helpRequested, [] { CHelpLauncher::ShowTopic(kTopic); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &CPingWindow::Stop);
    CHelpLauncher::Attach(this, kTopic);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form);
    layout->addWidget(m_replies, 1);
    layout->addWidget(buttons);
    ShowRunning(false);
}

CPingWindow::~CPingWindow() {
    Stop();
}

QString CPingWindow::Title() {
    return tr("Ping");
}

void CPingWindow::Start() {
    const std::string host = m_host->currentText().trimmed().toStdString();
    if (IsRunning() || host.empty())
        return;
    m_replies->clear();
    m_stopSignal.Reset();
    m_pinger = std::jthread(&CPingWindow::Ping, this, host, static_cast<size_t>(m_size->value()));
    ShowRunning(true);
}

void CPingWindow::Stop() {
    if (!IsRunning())
        return;
    m_stopSignal.Raise();
    m_pinger.join();
    m_pinger = {};
    ShowReports();
    ShowRunning(false);
}

void CPingWindow::Ping(const std::string& host, size_t dataSize) {
    const CStopScope scope(m_stopSignal);
    try {
        const TAddress target = ResolveHost(host, CDeadline(kLookUpTime));
        Report(Fill(tr("Pinging %1 [%2] with %3 bytes of data:"), host, target.ToString(), dataSize));
        while (!m_stopSignal.IsRaised()) {
            const auto next = std::chrono::steady_clock::now() + kInterval;
            Report(Describe(SendEcho(target, CDeadline(kInterval), {.dataSize = dataSize})));
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
            pollfd stop{m_stopSignal.Descriptor(), POLLIN, 0};
            poll(&stop, 1, static_cast<int>(std::max(rest.count(), std::chrono::milliseconds::rep{0})));
        }
    } catch (const CSystemError& error) {
        if (error.Code() != kErrorAborted)
            Report(QString::fromUtf8(error.what()));
    }
}

void CPingWindow::Report(QString line) {
    const std::scoped_lock lock(m_lock);
    m_reports << std::move(line);
    m_showReports->Post();
}

void CPingWindow::ShowReports() {
    QStringList lines;
    {
        const std::scoped_lock lock(m_lock);
        lines.swap(m_reports);
    }
    m_replies->addItems(lines);
    while (m_replies->count() > kMaxLines)
        delete m_replies->takeItem(0);
    m_replies->scrollToBottom();
}

void CPingWindow::ShowRunning(bool running) {
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
    m_host->setEnabled(!running);
    m_size->setEnabled(!running);
}
