#pragma once

#include "probes/framework/ConfigSheet.h"
#include "probes/framework/ValuePicker.h"
#include "probes/host/wmi/common/WmiProbe.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

/// The page "WMI Connection": the server's address, which cannot be changed here, and the logon.
class CPageWmiBasic : public CPageServerConnection {
    Q_DECLARE_TR_FUNCTIONS(Wmi)

public:
    CPageWmiBasic(const std::string& host, TWmiSettings& settings, THelpTopic topic);
};

/// What a page that names one thing of the server shows: the name, and the limit beside it where the probe has one.
struct TWmiNameForm {
    QString caption; ///< of the page and of its group
    THelpTopic topic;
    QString note;
    QString label;
    const char* field;
    std::string* name;
    int maxLength;
    /// What OK says while `accepts` refuses the name.
    QString refusal;
    std::function<bool(const std::string&)> accepts = [](const std::string& text) { return !text.empty(); };
    QString limitLabel; ///< empty for no limit
    const char* limitField = nullptr;
    int* limit = nullptr;
    int limitMaximum = 0;
};

/// The page of a probe that reads one thing of the server by its name: a disk, a file or a process.
class CPageWmiName : public CProbePage {
public:
    explicit CPageWmiName(TWmiNameForm form);

    bool OnApply() override;

private:
    TWmiNameForm m_form;
    QLineEdit* m_name;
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
class CWmiPickerDlg : public CValuePickerDlg {
    Q_DECLARE_TR_FUNCTIONS(Wmi)

public:
    /// `choice` is the current value, and the selected one after OK.
    CWmiPickerDlg(QWidget* parent, TWmiPickerQuery query, std::string host, const TWmiSettings& settings,
                  std::string choice);

private:
    /// True when the host answered.
    bool Fill() override;

    TWmiPickerQuery m_query;
    std::string m_host;
    const TWmiSettings& m_settings;
};
