#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for one phone or pager number. OK stays off while the field is empty.
class CAddNumberDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAddNumberDlg(QWidget* parent = nullptr);

    /// As typed.
    QString Number() const;

private:
    QLineEdit* m_number;
};
