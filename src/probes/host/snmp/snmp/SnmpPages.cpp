#include "probes/host/snmp/common/SnmpPages.h"

#include "base/Text.h"
#include "probes/host/snmp/common/MibViewerDlg.h"
#include "probes/host/snmp/snmp/SnmpService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kMaxOidLength = 255;

class CPageGeneral : public CPageSnmpBasic {
    Q_DECLARE_TR_FUNCTIONS(SnmpProbe)

public:
    CPageGeneral(const std::string& host, TGenericSnmpSettings& settings)
        : CPageSnmpBasic(tr("General"), THelpTopic{"svc_snmp.htm"},
                         tr("The SNMP agent of the server answers on UDP port 161, in SNMP version 1."), host,
                         settings.community),
          m_settings(settings) {
        AddGroup(tr("Object"), tr("Enter the identifier of a scalar object, or choose one in the MIB viewer. "
                                  "\".0\" is added when it is asked for."));
        m_oid = BindText("oid", settings.oid, kMaxOidLength);
        auto* view = MakeButton("mibView", tr("&MIB View"), [this] { OpenViewer(); });
        AddRow(tr("Object ID :"), SideBySide({m_oid, view}));
        m_path = AddRow(tr("Name :"), MakeHostField(settings.namePath));
        m_path->setObjectName("namePath");

        AddGroup(tr("Condition"));
        auto* compare = AddRow(BindCheck("compare", tr("Return value must be "), settings.compare));
        m_operator = AddRow(tr("Condition :"), BindChoice("operator", OperatorTexts(), settings.operatorIndex));
        auto* value = AddRow(tr("Value :"), BindText("compareValue", settings.compareValue, kMaxOidLength));
        EnableWith(compare, {m_operator, value});
    }

    bool OnApply() override {
        if (!CPageSnmpBasic::OnApply())
            return false;
        if (m_settings.oid.empty())
            return Refuse(tr("Object ID is required."), m_oid);
        if (m_settings.compare && m_operator->currentIndex() < 0)
            return Refuse(tr("Comparison type is required."), m_operator);
        return true;
    }

private:
    void OpenViewer() {
        CMibViewerDlg viewer(this, CMibViewerDlg::Owner::Probe, m_settings.oid, m_settings.namePath);
        if (viewer.exec() != QDialog::Accepted)
            return;
        m_settings.namePath = viewer.NamePath();
        m_oid->setText(ToQString(viewer.Oid()));
        m_path->setText(ToQString(m_settings.namePath));
    }

    TGenericSnmpSettings& m_settings;
    QLineEdit* m_oid;
    QLineEdit* m_path;
    QComboBox* m_operator;
};

} // namespace

void CSnmpService::AddPages(CSheet& sheet, TGenericSnmpSettings& draft) {
    sheet.AddPage<CPageGeneral>(Host(), draft);
}
