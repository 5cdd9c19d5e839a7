#pragma once

#include "probes/host/snmp/common/SnmpSession.h"

#include <QCoreApplication>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

/// What the utility keeps in its profile between runs.
struct TSnmpUtilSettings {
    QStringList addresses; ///< newest first
    std::string community;
    std::string oid = "1.3.6.1.2.1.1.1";
    int timeout = 1; ///< seconds
    int retries = 2;

    static TSnmpUtilSettings Load();
    void Store() const;
};

/// The utility's window: asks an agent by hand and lists the answers as identifier, value and type. The
/// requests run on a thread of their own behind a progress dialog.
class CSnmpUtilDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(SnmpUtil)

public:
    enum class Command { Get, GetNext, GetNext20, Walk };

    explicit CSnmpUtilDlg(const TSnmpUtilSettings& settings, QWidget* parent = nullptr);

    /// The settings as the controls show them, the address list in its order.
    TSnmpUtilSettings Settings() const;

    void Execute();

    static QString TypeText(int syntax);

    /// The program's name, which its title shows.
    static QString Title();

private:
    struct TAnswer {
        std::vector<TSnmpBinding> rows;
        QString failure;
    };

    void Run(Command command, const std::string& peer, const TSnmpTarget& target);
    TAnswer DoGet(CSnmpSession& session, const COid& oid) const;
    TAnswer DoGetNext(CSnmpSession& session, COid oid, int count) const;
    TAnswer DoWalk(CSnmpSession& session, const COid& oid) const;
    void AddRow(const TSnmpBinding& binding);
    void OpenViewer();

    QComboBox* m_address;
    QLineEdit* m_community;
    QSpinBox* m_timeout;
    QSpinBox* m_retries;
    QLineEdit* m_oid;
    QComboBox* m_command;
    QTreeWidget* m_results;
};
