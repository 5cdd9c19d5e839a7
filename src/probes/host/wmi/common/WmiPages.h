#pragma once

#include "probes/framework/ConfigSheet.h"
#include "probes/host/wmi/common/WmiProbe.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

/// The page "WMI Connection": the server's address, which cannot be changed here, and the logon.
class CPageWmiBasic : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(Wmi)

public:
    CPageWmiBasic(const std::string& host, TWmiSettings& settings, THelpTopic topic);
};

/// A page of a WMI probe, with the rows that several of them share.
class CWmiPage : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(Wmi)

public:
    using CProbePage::CProbePage;

protected:
    /// A read-only field for the item, with the button beside it that opens the picker.
    QLineEdit* AddItemRow(const QString& label, const std::string& item, std::function<void()> search);

    QPushButton* SearchButton() const { return m_search; }

private:
    QPushButton* m_search = nullptr;
};

/// What CWmiPickerDlg asks the host for, and its texts.
struct TWmiPickerQuery {
    QString caption;
    std::string wql;
    std::string property;            ///< the property whose values are offered
    std::vector<std::string> hidden; ///< values that are never offered
    QString asking;
    QString listed;
    THelpTopic topic;
    /// The current value is selected where a value equals it; otherwise where one begins with it.
    bool selectsEqual = false;
};

/// Asks the host for the values of one property and lets the user select one of them. It logs on with the
/// settings as they stand on the sheet, before it is confirmed.
class CWmiPickerDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Wmi)

public:
    /// `choice` is the current value, and the selected one after OK.
    CWmiPickerDlg(QWidget* parent, TWmiPickerQuery query, std::string host, const TWmiSettings& settings,
                  std::string choice);

    const std::string& Choice() const { return m_choice; }

    /// True when the host answered; false after a failure that the user was told of.
    bool Fill();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_filled = false;
    TWmiPickerQuery m_query;
    std::string m_host;
    const TWmiSettings& m_settings;
    std::string m_choice;
    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_select;
};
