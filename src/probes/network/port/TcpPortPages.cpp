#include "probes/framework/ConfigSheet.h"
#include "probes/network/port/TcpPortService.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(PortProbe)

public:
    CPage1(const std::string& host, TTcpPortSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_port.htm#basic"}) {
        AddHostGroup(host, tr("You cannot change IP address."));
        AddPortGroup(settings.port, tr("Please enter the port you want to monitor. By default, 9999."));
    }
};

class CPage2 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(PortProbe)

public:
    explicit CPage2(TTcpPortSettings& settings) : CProbePage(tr("Advanced"), THelpTopic{"svc_port.htm#adv"}) {
        AddGroup(tr("Greeting"), tr("When the connection is established, some server sends a greeting. If the server "
                                    "sends a greeting, you must check 'Retrieve ...'. And you can search expression in "
                                    "the greeting message."));
        auto* read = AddRow(BindCheck("readGreeting", tr("Retrieve the greeting message"), settings.readGreeting));
        EnableWith(read, {AddRow(tr("Expression :"), BindText("expression", settings.expression, 255))});

        AddGroup(tr("Command"),
                 tr("Please enter a command string you want to request.") + '\n' + tr("Ex) USER myid\\r\\n"));
        auto* send = AddRow(BindCheck("sendCommand", tr("Send command string"), settings.sendCommand));
        EnableWith(send, {AddRow(tr("command : "), BindText("command", settings.command, 1024))});
    }
};

} // namespace

void CTcpPortService::AddPages(CSheet& sheet, TTcpPortSettings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
    sheet.AddPage<CPage2>(draft);
}
