#include "base/Text.h"
#include "probes/framework/ConfigSheet.h"
#include "probes/network/dns/DnsService.h"
#include "widgets/Messages.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class CNameDialog : public CFormDialog {
    Q_DECLARE_TR_FUNCTIONS(DnsProbe)

public:
    explicit CNameDialog(QWidget* parent) : CFormDialog(tr("Input"), parent) {
        Form().AddNote(tr("Type a host or domain name you want to query."));
        m_edit = Form().AddRow(BindText("name", m_name, 250));
    }

    QString Name() const { return m_edit->text().trimmed(); }

    void accept() override {
        if (!Name().isEmpty())
            return CFormDialog::accept();
        ShowError(this, tr("Please type valid host name."));
        m_edit->setFocus();
    }

private:
    std::string m_name;
    QLineEdit* m_edit;
};

/// One list of names with its two buttons.
class CNameList : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(DnsProbe)

public:
    CNameList(const char* name, std::string& names) : m_names(names), m_list(new QListWidget) {
        setObjectName(name);
        for (const std::string& entry : TDnsSettings::Names(names))
            m_list->addItem(ToQString(entry));
        m_list->setMaximumHeight(m_list->fontMetrics().height() * 8);

        auto* buttons = new QVBoxLayout;
        buttons->addWidget(MakeButton("add", tr("Add"), [this] { Add(); }));
        buttons->addWidget(MakeButton("delete", tr("Delete"), [this] { Delete(); }));
        buttons->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(m_list);
        layout->addLayout(buttons);
    }

private:
    void Add() {
        if (CNameDialog dialog(this); dialog.exec() == QDialog::Accepted)
            m_list->addItem(dialog.Name());
        Store();
    }

    void Delete() {
        qDeleteAll(m_list->selectedItems());
        Store();
    }

    void Store() {
        m_names.clear();
        for (int row = 0; row < m_list->count(); ++row)
            m_names += m_list->item(row)->text().toStdString() + ';';
    }

    std::string& m_names;
    QListWidget* m_list;
};

class CPageDnsLookup : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(DnsProbe)

public:
    explicit CPageDnsLookup(TDnsSettings& settings) : CProbePage(tr("General"), THelpTopic{"svc_dns.htm"}) {
        AddGroup(tr("Query DNS Record"), tr("Type a host or domain name you want to query Record."));
        AddRow(tr("A Records :"), new CNameList("addressNames", settings.addressNames));
        AddRow(tr("MX Records :"), new CNameList("mailNames", settings.mailNames));
    }
};

} // namespace

void CDnsService::AddPages(CSheet& sheet, TDnsSettings& draft) {
    sheet.AddPage<CPageDnsLookup>(draft);
}
