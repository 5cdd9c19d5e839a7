#include "ui/main/results/ResultDetailDlg.h"

#include "base/Text.h"
#include "core/model/PollResult.h"
#include "core/model/ResultTexts.h"
#include "widgets/Form.h"
#include "widgets/HelpLauncher.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TResultDetail TResultDetail::Of(const CPollResult& result, std::string_view serverName, std::string_view serviceName,
                                CServiceNode* service) {
    const TValueLabels labels = GetValueLabels(service);
    return {.time = FormatPollTime(result.pollTime),
            .server = ToQString(serverName),
            .service = ToQString(serviceName),
            .valueLabel = labels.name + " :",
            .value = Fill("%1 (%2)", result.rtt, labels.unit),
            .status = StatusWord(result.status),
            .code = ToQString(result.code),
            .message = ToQString(result.message)};
}

CResultDetailDlg::CResultDetailDlg(const TResultDetail& detail, Stepper stepper, QWidget* parent)
    : QDialog(parent), m_stepper(std::move(stepper)), m_valueLabel(new QLabel), m_message(new QPlainTextEdit) {
    setObjectName("resultDetail");
    setWindowTitle(tr("View Monitoring results"));
    CHelpLauncher::Attach(this, THelpTopic{"ui_monresults.htm#details"});

    QPushButton* close = MakeButton("close", tr("Clos&e"), [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("up", tr("Up(&A)"), [this] { Step(-1); }));
    buttons->addWidget(MakeButton("down", tr("Down(&Z)"), [this] { Step(1); }));
    buttons->addWidget(MakeButton("copy", tr("&Copy"), [this] { Copy(); }));
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeFields());
    layout->addLayout(buttons);
    close->setDefault(true);
    close->setFocus();
    Show(detail);
}

QWidget* CResultDetailDlg::MakeFields() {
    auto* box = new QGroupBox(tr("Monitoring results"));
    auto* form = new QFormLayout(box);
    const auto add = [&](auto label, const char* name, QString TResultDetail::*text) {
        auto* line = new QLineEdit;
        line->setObjectName(name);
        line->setReadOnly(true);
        form->addRow(label, line);
        m_lines.emplace_back(line, text);
    };
    add(tr("Time :"), "time", &TResultDetail::time);
    add(tr("Server :"), "server", &TResultDetail::server);
    add(tr("Service :"), "service", &TResultDetail::service);
    add(m_valueLabel, "value", &TResultDetail::value);
    add(tr("Status :"), "status", &TResultDetail::status);
    add(tr("Reply code :"), "code", &TResultDetail::code);
    form->addRow(tr("Reply message :"), m_message);

    m_valueLabel->setObjectName("valueLabel");
    m_valueLabel->setTextFormat(Qt::PlainText);
    m_message->setObjectName("message");
    m_message->setReadOnly(true);
    m_message->setTabChangesFocus(true);
    m_message->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    return box;
}

void CResultDetailDlg::Show(const TResultDetail& detail) {
    m_detail = detail;
    for (const auto& [line, text] : m_lines)
        line->setText(detail.*text);
    m_valueLabel->setText(detail.valueLabel);
    m_message->setPlainText(detail.message);
}

void CResultDetailDlg::Step(int step) {
    if (const auto neighbour = m_stepper(step))
        Show(*neighbour);
}

void CResultDetailDlg::Copy() const {
    // The copied lines end in CR LF in every language.
    const QString pattern = tr("Time : %1\r\nServer : %2\r\nService : %3\r\n%4 %5\r\nStatus : %6\r\nReply code : "
                               "%7\r\nReply message : %8");
    QGuiApplication::clipboard()->setText(Fill(pattern, m_detail.time, m_detail.server, m_detail.service,
                                               m_detail.valueLabel, m_detail.value, m_detail.status, m_detail.code,
                                               m_detail.message));
}
