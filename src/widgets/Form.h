#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CSecret;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

/// A label that wraps and never reads its text as markup.
QLabel* MakeNote(const QString& text);

// Controls that write each change into the variable they were made from. The variable, which is a part of a
// working copy of the settings, must outlive them. `name` is the object name that tests find them by.

QLineEdit* BindText(const char* name, std::string& value, int maxLength = 0);
QLineEdit* BindDigits(const char* name, std::string& value, int maxLength = 0);
QPlainTextEdit* BindLines(const char* name, std::string& value);
QSpinBox* BindNumber(const char* name, int& value, int minimum, int maximum);
QCheckBox* BindCheck(const char* name, const QString& text, bool& value);
QComboBox* BindChoice(const char* name, const QStringList& choices, int& index);

/// Never shows the secret; it stays as it is unless the user types.
QLineEdit* BindSecret(const char* name, CSecret& value, int maxLength = 0);

QPushButton* MakeButton(const char* name, const QString& text, std::function<void()> onClick);

/// The widgets side by side. One that can grow takes the spare width.
QWidget* SideBySide(const std::vector<QWidget*>& widgets);

/// Keeps the widgets, and their labels in a form, enabled, or disabled, only while the button is checked.
void EnableWith(QAbstractButton* button, const std::vector<QWidget*>& widgets);
void DisableWith(QAbstractButton* button, const std::vector<QWidget*>& widgets);

/// Shows or hides the row of a form that holds the control, with its label; the other rows stay as they are.
void SetRowVisible(QWidget* control, bool visible);

/// Labelled rows of controls, in titled groups.
class CForm : public QWidget {
public:
    explicit CForm(QWidget* parent = nullptr);

    /// The rows that follow go into this group.
    QGroupBox* AddGroup(const QString& title, const QString& note = {});

    /// The rows that follow stand in no group.
    void EndGroup();

    QLabel* AddNote(const QString& text);

    /// A row with a label; without one the control takes the whole width.
    template <typename T>
    T* AddRow(const QString& label, T* control) {
        Place(label, control);
        return control;
    }

    template <typename T>
    T* AddRow(T* control) {
        return AddRow({}, control);
    }

    /// One radio button a row, named `name` and their index.
    QButtonGroup* AddRadios(const char* name, const QStringList& choices, int& index);

private:
    void Place(const QString& label, QWidget* control);
    void AddSection(QWidget* section);

    QVBoxLayout* m_sections;
    QFormLayout* m_rows = nullptr;
};
