#pragma once

#include "ui/main/frame/UserTools.h"

#include <QCoreApplication>
#include <QDialog>

class QFormLayout;
class QLineEdit;
class QListWidget;

/// Edits the list of user tools.
class CUserToolsDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CUserToolsDlg)

public:
    CUserToolsDlg(std::vector<TUserTool> tools, QWidget* parent);

    const std::vector<TUserTool>& Tools() const { return m_tools; }

    void accept() override;

private:
    using Field = QString TUserTool::*;

    QLayout* MakeListButtons();
    QLineEdit* AddField(const QString& label, const char* name, Field field, QWidget* button = nullptr);
    void AddMacroField(const QString& label, const char* name, Field field, const QStringList& macros);
    void Refill(int current);
    void ShowCurrent();
    void Move(int step);

    std::vector<TUserTool> m_tools;
    QListWidget* m_list;
    QFormLayout* m_form;
    std::vector<std::pair<QLineEdit*, Field>> m_fields;
    std::vector<QWidget*> m_needTool;
};
