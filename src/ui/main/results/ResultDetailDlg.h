#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <optional>

class CServiceNode;
struct CPollResult;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// The texts of one poll result.
struct TResultDetail {
    QString time;
    QString server;
    QString service;
    QString valueLabel;
    QString value;
    QString status;
    QString code;
    QString message;

    /// The service gives the name and unit of the value; it may be null.
    static TResultDetail Of(const CPollResult& result, std::string_view serverName, std::string_view serviceName,
                            CServiceNode* service);
};

/// Shows one row of a list of results, and steps through that list.
class CResultDetailDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CResultDetailDlg)

public:
    /// Moves the list one row up (-1) or down (1) and gives that row; nothing when there is none.
    using Stepper = std::function<std::optional<TResultDetail>(int step)>;

    CResultDetailDlg(const TResultDetail& detail, Stepper stepper, QWidget* parent);

private:
    QWidget* MakeFields();
    void Show(const TResultDetail& detail);
    void Step(int step);
    void Copy() const;

    TResultDetail m_detail;
    Stepper m_stepper;
    std::vector<std::pair<QLineEdit*, QString TResultDetail::*>> m_lines;
    QLabel* m_valueLabel;
    QPlainTextEdit* m_message;
};
