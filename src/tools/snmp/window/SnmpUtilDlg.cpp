#include "tools/snmp/window/SnmpUtilDlg.h"

#include "base/Text.h"
#include "platform/Profile.h"
#include "platform/Secret.h"
#include "probes/host/snmp/common/MibViewerDlg.h"
#include "probes/host/snmp/common/SnmpAgent.h"
#include "widgets/Form.h"
#include "widgets/HelpLauncher.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/ProgressDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kProgram = "Snmp";
constexpr int kMaxTimeout = 100;
constexpr int kMaxRetries = 3;
constexpr int kManyNext = 20;
const THelpTopic kTopic{"util_snmp.htm"};

std::string WithInstance(const std::string& oid) {
    return oid.ends_with(".0") ? oid : oid + ".0";
}

} // namespace

TSnmpUtilSettings TSnmpUtilSettings::Load() {
    const CProfile profile("Settings", kProgram);
    TSnmpUtilSettings settings;
    settings.addresses = profile.value("Address", "127.0.0.1").toString().split(';', Qt::SkipEmptyParts);
    const QVariant community = profile.value("Community");
    settings.community =
        community.isValid() ? CSecret::FromStored(community.toString().toStdString()).Reveal() : DefaultCommunity();
    settings.oid = profile.value("Oid", ToQString(settings.oid)).toString().toStdString();
    settings.timeout = std::clamp(profile.value("Timeout", settings.timeout).toInt(), 1, kMaxTimeout);
    settings.retries = std::clamp(profile.value("Retry", settings.retries).toInt(), 1, kMaxRetries);
    return settings;
}

void TSnmpUtilSettings::Store() const {
    CProfile profile("Settings", kProgram);
    QString history;
    for (const QString& address : addresses)
        history += address + ';';
    profile.setValue("Address", history);
    profile.setValue("Community", ToQString(CSecret::FromPlain(community).Stored()));
    profile.setValue("Oid", ToQString(oid));
    profile.setValue("Timeout", timeout);
    profile.setValue("Retry", retries);
}

CSnmpUtilDlg::CSnmpUtilDlg(const TSnmpUtilSettings& settings, QWidget* parent)
    : QDialog(parent),
      m_address(new QComboBox),
      m_community(new QLineEdit(ToQString(settings.community))),
      m_timeout(new QSpinBox),
      m_retries(new QSpinBox),
      m_oid(new QLineEdit(ToQString(settings.oid))),
      m_command(new QComboBox),
      m_results(new QTreeWidget) {
    setObjectName("snmpUtil");
    setWindowTitle(Title());
    setWindowIcon(Picture("commands/snmp"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_address->setObjectName("address");
    m_address->setEditable(true);
    m_address->setInsertPolicy(QComboBox::NoInsert);
    // The address asked is the one typed: completing 127.0.0.1 to a remembered 127.0.0.12 would ask another agent.
    // The history stays in the list.
    m_address->setCompleter(nullptr);
    m_address->addItems(settings.addresses);
    m_address->setCurrentIndex(0);
    m_community->setObjectName("community");
    m_community->setEchoMode(QLineEdit::Password);
    m_timeout->setObjectName("timeout");
    m_timeout->setRange(1, kMaxTimeout);
    m_timeout->setValue(settings.timeout);
    m_retries->setObjectName("retries");
    m_retries->setRange(1, kMaxRetries);
    m_retries->setValue(settings.retries);
    m_oid->setObjectName("oid");
    m_command->setObjectName("command");
    m_command->addItems({tr("GET the value of the current OID"), tr("GET the NEXT value of the current OID"),
                         tr("GET the NEXT 20 values after the current OID"),
                         tr("GET all value from OID down(WALK the tree)")});
    m_results->setObjectName("results");
    m_results->setRootIsDecorated(false);
    m_results->setHeaderLabels({tr("OID"), tr("Value"), tr("Type")});
    m_results->header()->resizeSection(0, 150);
    m_results->header()->resizeSection(1, 250);
    m_results->header()->resizeSection(2, 60);
    m_results->setMinimumSize(480, 240);

    auto* form = new CForm;
    form->AddRow(tr("Address :"), m_address);
    form->AddRow(tr("Community :"), m_community);
    form->AddRow(tr("Time-out (seconds) :"), m_timeout);
    form->AddRow(tr("Retries :"), m_retries);
    form->AddRow(tr("Object ID :"), SideBySide({m_oid, MakeButton("mibView", "...", [this] { OpenViewer(); })}));
    form->AddRow(tr("Command :"), m_command);

    auto* buttons = new QDialogButtonBox;
    auto* execute = buttons->addButton(tr("&Execute"), QDialogButtonBox::AcceptRole);
    execute->setObjectName("execute");
    execute->setDefault(true);
    buttons->addButton(
        MakeButton("about", tr("&About Snmp..."), [this] { ShowInformation(this, tr("Snmp Version 1.0")); }),
        QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Help);
    buttons->addButton(QDialogButtonBox::Close);
    connect(execute, &QPushButton::clicked, this, &CSnmpUtilDlg::Execute);
    connect(buttons, &QDialogButtonBox::helpRequested, [] { CHelpLauncher::ShowTopic(kTopic); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    CHelpLauncher::Attach(this, kTopic);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form);
    layout->addWidget(m_results, 1);
    layout->addWidget(buttons);
}

TSnmpUtilSettings CSnmpUtilDlg::Settings() const {
    TSnmpUtilSettings settings;
    for (int i = 0; i < m_address->count(); ++i)
        settings.addresses << m_address->itemText(i);
    settings.community = m_community->text().toStdString();
    settings.oid = m_oid->text().toStdString();
    settings.timeout = m_timeout->value();
    settings.retries = m_retries->value();
    return settings;
}

QString CSnmpUtilDlg::Title() {
    return tr("Snmp");
}

QString CSnmpUtilDlg::TypeText(int syntax) {
    static const std::map<int, const char*> kTypes = {
        {kSyntaxInteger, "INT"},      {kSyntaxBits, "BITS"},        {kSyntaxOctets, "OCTETS"},
        {kSyntaxNull, "NULL"},        {kSyntaxOid, "OID"},          {kSyntaxIpAddress, "IPADDR"},
        {kSyntaxCounter32, "CNTR32"}, {kSyntaxGauge32, "GAUGE32"},  {kSyntaxTimeTicks, "TIMETICKS"},
        {kSyntaxOpaque, "OPAQUE"},    {kSyntaxCounter64, "CNTR64"},
    };
    const auto found = kTypes.find(syntax);
    return found == kTypes.end() ? QString() : found->second;
}

void CSnmpUtilDlg::Execute() {
    const QString address = m_address->currentText();
    if (m_address->findText(address, Qt::MatchFixedString) < 0)
        m_address->insertItem(0, address);
    m_address->setCurrentIndex(m_address->findText(address, Qt::MatchFixedString));
    m_results->clear();

    const auto peer = PeerName(address.toStdString());
    if (!peer)
        return ShowWarning(this, tr("Invalid Address!"));
    const TSnmpTarget target{address.toStdString(), m_community->text().toStdString(),
                             std::chrono::seconds(m_timeout->value()), m_retries->value()};
    Run(static_cast<Command>(m_command->currentIndex()), *peer, target);
}

void CSnmpUtilDlg::Run(Command command, const std::string& peer, const TSnmpTarget& target) {
    const std::string typed = m_oid->text().trimmed().toStdString();
    const auto oid = COid::Parse(command == Command::Walk ? typed : WithInstance(typed));
    if (!oid)
        return ShowWarning(this, tr("Invalid Oid!"));

    TAnswer answer;
    RunWithProgress(this, m_command->currentText(), [&](CProgress&) {
        CSnmpSession session(peer, target);
        if (session.Status() != kSnmpSuccess)
            answer.failure = ToQString(SnmpErrorText(session.Status()));
        else if (command == Command::Get)
            answer = DoGet(session, *oid);
        else if (command == Command::Walk)
            answer = DoWalk(session, *oid);
        else
            answer = DoGetNext(session, *oid, command == Command::GetNext ? 1 : kManyNext);
    });
    for (const TSnmpBinding& row : answer.rows)
        AddRow(row);
    if (!answer.failure.isEmpty())
        return ShowWarning(this, answer.failure);
    // The next Execute goes on from the last row; after a stop the identifier stays.
    if ((command == Command::GetNext || command == Command::GetNext20) && !answer.rows.empty())
        m_oid->setText(ToQString(answer.rows.back().oid));
}

CSnmpUtilDlg::TAnswer CSnmpUtilDlg::DoGet(CSnmpSession& session, const COid& oid) const {
    TSnmpBinding binding;
    if (const int status = session.Get(oid, binding); status != kSnmpSuccess)
        return {{}, ToQString(SnmpErrorText(status))};
    if (const std::string exception = CSnmpAgent::ExceptionText(binding.syntax); !exception.empty())
        return {{}, ToQString(exception)};
    return {{binding}, {}};
}

CSnmpUtilDlg::TAnswer CSnmpUtilDlg::DoGetNext(CSnmpSession& session, COid oid, int count) const {
    TAnswer answer;
    for (int i = 0; i < count; ++i) {
        TSnmpBinding binding;
        if (const int status = session.GetNext(oid, binding); status != kSnmpSuccess) {
            answer.failure = ToQString(SnmpErrorText(status));
            break;
        }
        if (const std::string exception = CSnmpAgent::ExceptionText(binding.syntax); !exception.empty()) {
            answer.failure = ToQString(exception);
            break;
        }
        answer.rows.push_back(binding);
        oid = *COid::Parse(binding.oid);
    }
    return answer;
}

CSnmpUtilDlg::TAnswer CSnmpUtilDlg::DoWalk(CSnmpSession& session, const COid& oid) const {
    TAnswer answer;
    const int status = session.Walk(oid, [&](const TSnmpBinding& binding) {
        answer.rows.push_back(binding);
        return true;
    });
    if (status != kSnmpSuccess && status != kSnmpNoSuchName)
        answer.failure = ToQString(SnmpErrorText(status));
    return answer;
}

void CSnmpUtilDlg::AddRow(const TSnmpBinding& binding) {
    auto* item = new QTreeWidgetItem(
        QStringList{ToQString(binding.oid), ToQString(ToValidUtf8(binding.value)), TypeText(binding.syntax)});
    m_results->addTopLevelItem(item);
}

void CSnmpUtilDlg::OpenViewer() {
    CMibViewerDlg viewer(this, CMibViewerDlg::Owner::Utility, m_oid->text().toStdString());
    if (viewer.exec() == QDialog::Accepted)
        m_oid->setText(ToQString(viewer.Oid()));
}
