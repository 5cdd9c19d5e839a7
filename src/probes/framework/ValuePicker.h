#pragma once

#include "widgets/HelpLauncher.h"

#include <QCoreApplication>
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

/// Lets the user select one of the values that a probe asks the server for. It asks once it is on the screen, so
/// that the progress shows over it; what came before a failure can still be selected, and only the user's own
/// choice enables Select.
class CValuePickerDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CValuePickerDlg)

public:
    const std::string& Choice() const { return m_choice; }

protected:
    /// `asking` shows while the server is asked and `listed` after it; `choice` is the current value, and the
    /// selected one after OK.
    CValuePickerDlg(QWidget* parent, const QString& caption, QString asking, QString listed, THelpTopic topic,
                    std::string choice);

    /// Asks the server and lists what it found; false after a failure that the user was told of.
    virtual bool Fill() = 0;

    void showEvent(QShowEvent* event) override;

    /// Adds the values to the list, selecting none of them.
    void List(const std::vector<std::string>& values);

    /// Shows the row of the current value, which Select does not take for the user's choice; -1 for none.
    void ShowCurrent(int row);

    QListWidget* Values() const { return m_list; }
    const QString& Asking() const { return m_asking; }

private:
    bool m_filled = false;
    QString m_asking;
    QString m_listed;
    std::string m_choice;
    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_select;
};
