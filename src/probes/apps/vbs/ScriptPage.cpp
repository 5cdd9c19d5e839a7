#include "base/Text.h"
#include "probes/apps/vbs/VbsService.h"
#include "probes/framework/ConfigSheet.h"
#include "widgets/Messages.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <fmt/format.h>

namespace {

constexpr int kMaxPathLength = 260;
constexpr int kMaxParameterLength = 1024;
constexpr int kMaxLabelLength = 100;

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(VbsProbe)

public:
    CPage1(std::string host, std::string service, TVbsSettings& settings)
        : CProbePage(tr("Vbs"), THelpTopic{"svc_vbs.htm#basic"}),
          m_host(std::move(host)),
          m_service(std::move(service)),
          m_settings(settings) {
        AddGroup(tr("Script"), tr("The script reports through Results: Status, Value, Code and Message. It reads "
                                  "its words as Arguments(1) to Arguments(Arguments.Count), and the server and "
                                  "service as Arguments.Host and Arguments.ServiceName."));
        m_file = BindText("scriptFile", settings.scriptFile, kMaxPathLength);
        AddRow(tr("VB script file"), SideBySide({m_file, MakeButton("browse", tr("Browse..."), [this] { Browse(); })}));
        AddRow(tr("Parameter"), SideBySide({BindText("parameter", settings.parameter, kMaxParameterLength),
                                            MakeButton("test", tr("Test"), [this] { Test(); })}));

        AddGroup(tr("Graph"));
        m_title = AddRow(tr("Title of graph"), BindText("graphTitle", settings.graphTitle, kMaxLabelLength));
        AddRow(tr("Unit of Yaxis"), BindText("valueAxis", settings.valueAxis, kMaxLabelLength));
    }

    bool OnApply() override {
        if (m_settings.scriptFile.empty())
            return Refuse(tr("A vb script file is required."), m_file);
        if (m_settings.graphTitle.empty() || m_settings.valueAxis.empty())
            return Refuse(tr("Title of graph and unit of yaxis are required."), m_title);
        return true;
    }

private:
    void Browse() {
        const QString file = QFileDialog::getOpenFileName(this, {}, ToQString(m_settings.scriptFile),
                                                          tr("VBS Files (*.vbs)"), nullptr, QFileDialog::ReadOnly);
        if (!file.isEmpty())
            m_file->setText(file);
    }

    void Test() {
        const TScriptRun run = RunCheckScript(m_settings, m_host, m_service);
        const TPollOutcome& outcome = run.outcome;
        if (!run.ran) {
            const TScriptFault& fault = run.fault;
            return ShowError(this,
                             ToQString(fmt::format("File:{}\nLine:{}\nError:{:08x}\nDesc:{}", fault.source, fault.line,
                                                   static_cast<uint32_t>(fault.code), fault.description)));
        }
        ShowInformation(this,
                        tr("Status: %1\n%2: %3 %4\nReply code: %5\nReply message: %6")
                            .arg(outcome.status)
                            .arg(ToQString(m_settings.graphTitle))
                            .arg(outcome.rtt)
                            .arg(ToQString(m_settings.valueAxis), ToQString(outcome.code), ToQString(outcome.message)));
    }

    std::string m_host;
    std::string m_service;
    TVbsSettings& m_settings;
    QLineEdit* m_file;
    QLineEdit* m_title;
};

} // namespace

void CVbsService::AddPages(CSheet& sheet, TVbsSettings& draft) {
    sheet.AddPage<CPage1>(Host(), GetSubName(), draft);
}
