#include "probes/framework/ConfigSheet.h"

#include "base/Text.h"
#include "probes/sharedpages/PageAlert.h"
#include "probes/sharedpages/PageMonitor.h"
#include "widgets/Form.h"

#include <QLineEdit>
#include <QPushButton>

CConfigSheet::CConfigSheet(const QString& typeName, const NotificationNames& notifications, TCommonSettings& settings,
                           QWidget* parent)
    : CSheet(typeName, parent) {
    setObjectName("configSheet");
    AddPage<CPageMonitor>(typeName, settings);
    AddPage<CPageAlert>(notifications, settings);
}

void CProbePage::AddHostGroup(const std::string& host, const QString& note) {
    AddGroup(tr("IP"), note);
    AddRow(MakeHostField(host));
}

QLineEdit* CProbePage::MakeHostField(const std::string& host) {
    auto* field = new QLineEdit(ToQString(host));
    field->setObjectName("host");
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = field->palette();
    colours.setBrush(QPalette::Base, colours.window());
    field->setPalette(colours);
    return field;
}

bool CProbePage::CheckLogin(QLineEdit* user, QLineEdit* password) {
    if (user->text().isEmpty() == password->text().isEmpty())
        return true;
    return Refuse(tr("User ID or Password is invalid."), user->text().isEmpty() ? user : password);
}

void CProbePage::AddPortGroup(std::string& port, const QString& note) {
    AddGroup(tr("Port"), note);
    m_port = AddRow(BindDigits("port", port));
}

bool CProbePage::CheckPort(QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->text().toUShort() != 0)
        return true;
    return Refuse(tr("Please enter a port between 1 and 65535."), edit);
}

QLineEdit* CProbePage::AddItemRow(const QString& label, const std::string& item, std::function<void()> search) {
    QLineEdit* edit = MakeHostField(item);
    edit->setObjectName("item");
    m_search = MakeButton("search", tr("Search"), std::move(search));
    AddRow(label, SideBySide({edit, m_search}));
    return edit;
}

CPageServerConnection::CPageServerConnection(const QString& caption, THelpTopic topic, const QString& group,
                                             const QString& note, const std::string& host)
    : CProbePage(caption, std::move(topic)) {
    AddGroup(group, note);
    AddRow(tr("IP Address :"), MakeHostField(host));
}
