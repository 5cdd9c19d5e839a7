#pragma once

#include <QCoreApplication>
#include <QDialog>

/// Names the program and its build.
class CAboutDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    CAboutDlg(uint32_t buildNumber, QWidget* parent);
};
