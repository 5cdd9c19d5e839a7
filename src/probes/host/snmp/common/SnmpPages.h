#pragma once

#include "probes/framework/ConfigSheet.h"
#include "probes/framework/ValuePicker.h"
#include "probes/host/snmp/common/SnmpProbe.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

/// The page "SNMP Connection": the agent's address, which cannot be changed here, and the read community.
class CPageSnmpBasic : public CPageServerConnection {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    CPageSnmpBasic(const std::string& host, CSecret& community, THelpTopic topic);

    /// False, after telling the user, while the community is empty.
    bool OnApply() override;

protected:
    /// A page that begins with the agent's group, as this one, and goes on with rows of its own.
    CPageSnmpBasic(const QString& caption, THelpTopic topic, const QString& note, const std::string& host,
                   CSecret& community);

private:
    CSecret& m_community;
    QLineEdit* m_edit;
};

/// The column of a table that CTablePickerDlg offers, and its texts.
struct TPickerColumn {
    QString caption;
    std::string oid;
    QString walking;
    QString listed;
    THelpTopic topic;
};

/// Asks the agent for one column of a table and lets the user select one of its values. The walk runs on a
/// thread of its own behind a progress dialog.
class CTablePickerDlg : public CValuePickerDlg {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    /// `choice` is the current item, and the selected one after OK.
    CTablePickerDlg(QWidget* parent, TPickerColumn column, std::string host, const CSecret& community,
                    std::string choice);

private:
    /// True when the walk ended normally.
    bool Fill() override;

    TPickerColumn m_column;
    std::string m_host;
    const CSecret& m_community;
};

/// A fixed object that a probe can watch.
struct TManagedItem {
    const char* name;
    QString explanation;
    const char* oid;
};

/// Lets the user choose one of a fixed list of objects.
class CItemChooserDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    CItemChooserDlg(QWidget* parent, std::vector<TManagedItem> items, const std::string& name, const std::string& oid);

    const std::string& Name() const { return m_name; }
    const std::string& Oid() const { return m_oid; }

private:
    void Take(int row);

    std::vector<TManagedItem> m_items;
    std::string m_name;
    std::string m_oid;
    QPlainTextEdit* m_explanation;
};
