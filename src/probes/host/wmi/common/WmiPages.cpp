#include "probes/host/wmi/common/WmiPages.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/ProgressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto kPickerTimeout = std::chrono::seconds(20);
constexpr int kMaxLogonLength = 64;

bool StartsNoCase(const QString& text, const QString& start) {
    return text.startsWith(start, Qt::CaseInsensitive);
}

} // namespace

CPageWmiBasic::CPageWmiBasic(const std::string& host, TWmiSettings& settings, THelpTopic topic)
    : CPageServerConnection(
          tr("WMI Connection"), std::move(topic), tr("Logon"),
          tr("The server's WS-Management service answers on port 5985. Enter an account of the server or "
             "of its domain (DOMAIN\\user) and its password, or leave both empty to log on with the "
             "station's own Kerberos ticket."),
          host) {
    AddRow(tr("Account :"), BindText("account", settings.account, kMaxLogonLength));
    AddRow(tr("Password :"), BindSecret("password", settings.password, kMaxLogonLength));
}

CPageWmiName::CPageWmiName(TWmiNameForm form) : CProbePage(form.caption, form.topic), m_form(std::move(form)) {
    AddGroup(m_form.caption, m_form.note);
    m_name = AddRow(m_form.label, BindText(m_form.field, *m_form.name, m_form.maxLength));
    if (m_form.limit)
        AddRow(m_form.limitLabel, BindNumber(m_form.limitField, *m_form.limit, 0, m_form.limitMaximum));
}

bool CPageWmiName::OnApply() {
    if (m_form.accepts(*m_form.name))
        return true;
    m_name->selectAll();
    return Refuse(m_form.refusal, m_name);
}

CWmiPickerDlg::CWmiPickerDlg(QWidget* parent, TWmiPickerQuery query, std::string host, const TWmiSettings& settings,
                             std::string choice)
    : CValuePickerDlg(parent, query.caption, query.asking, query.listed, query.topic, std::move(choice)),
      m_query(std::move(query)),
      m_host(std::move(host)),
      m_settings(settings) {
    setObjectName("wmiPicker");
}

bool CWmiPickerDlg::Fill() {
    TWmiLogon logon;
    try {
        logon = MakeLogon(m_host, m_settings);
    } catch (const CSystemError& error) {
        ShowError(this, ToQString(ErrorText(error.Code())));
        return false;
    }
    std::vector<std::string> values;
    uint32_t failure = kWmiOk;
    RunWithProgress(this, Asking(), [&](CProgress&) {
        const CDeadline deadline(kPickerTimeout);
        CWmiConnection connection;
        const bool done = connection.Connect(logon, deadline) &&
                          connection.ExecQuery(
                              m_query.wql,
                              [&](const CWmiObject& object) {
                                  const std::optional<std::string> value = object.Get(m_query.property);
                                  if (value && std::ranges::find(m_query.hidden, *value) == m_query.hidden.end())
                                      values.push_back(*value);
                                  return true;
                              },
                              deadline);
        if (!done)
            failure = connection.GetLastError();
    });
    List(values);
    if (failure != kWmiOk) {
        ShowError(this, QStringLiteral("%1 (%2)").arg(WmiErrorText(failure), ToQString(WmiCode(failure))));
        return false;
    }
    // The first value that begins with the current one, or that equals it.
    const QString current = ToQString(Choice());
    for (int row = 0; row < Values()->count(); ++row) {
        const QString value = Values()->item(row)->text();
        if (!current.isEmpty() &&
            (m_query.selectsEqual ? value.compare(current, Qt::CaseInsensitive) == 0 : StartsNoCase(value, current))) {
            ShowCurrent(row);
            break;
        }
    }
    return true;
}
