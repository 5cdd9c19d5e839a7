#pragma once

#include "widgets/Form.h"
#include "widgets/HelpLauncher.h"

#include <QDialog>

#include <functional>
#include <vector>

class QDialogButtonBox;
class QListWidget;
class QTabWidget;

/// OK and Cancel, wired to the dialog, with a Help button and F1 when there is a topic.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, std::function<THelpTopic()> topic = {});

/// Gives a dialog room for its wrapped texts, at a width of at least `characters`.
void FitDialog(QDialog* dialog, int characters = 72);

/// A tab of a sheet. Its controls change a working copy of the settings, which the owner takes after OK.
class CSheetPage : public CForm {
public:
    CSheetPage(const QString& title, THelpTopic topic);

    const THelpTopic& Topic() const { return m_topic; }

    /// Asked at OK. A page that refuses says why, and the sheet stays open at it.
    virtual bool OnApply() { return true; }

protected:
    /// Brings this page to the front, tells the user, puts the focus on the control and returns false.
    bool Refuse(const QString& reason, QWidget* control = nullptr);

private:
    THelpTopic m_topic;
};

/// A dialog of tabbed pages with OK, Cancel and Help.
class CSheet : public QDialog {
public:
    /// How the pages are chosen: by their tabs, or from a bar of large icons at the left.
    enum class Style { Tabs, IconBar };

    CSheet(const QString& title, QWidget* parent, Style style = Style::Tabs);

    template <typename TPage, typename... Arguments>
    TPage* AddPage(Arguments&&... arguments) {
        auto* page = new TPage(std::forward<Arguments>(arguments)...);
        Insert(page);
        return page;
    }

    void SelectPage(int index);
    void SelectPage(CSheetPage* page);
    CSheetPage* CurrentPage() const;

    /// The page's picture on its tab or in the bar; it may show the page's state.
    void SetPageIcon(CSheetPage* page, const QIcon& icon);

    void accept() override;
    void setVisible(bool visible) override;

protected:
    /// Called when every page has agreed. False keeps the sheet open, as after a failed store.
    virtual bool Commit() { return true; }

private:
    void Insert(CSheetPage* page);

    QTabWidget* m_tabs;
    QListWidget* m_bar = nullptr;
    QDialogButtonBox* m_buttons;
    std::vector<CSheetPage*> m_pages;
};

/// A dialog that is one form with OK and Cancel.
class CFormDialog : public QDialog {
public:
    CFormDialog(const QString& title, QWidget* parent, const THelpTopic& topic = {});

    CForm& Form() { return *m_form; }
    QDialogButtonBox& Buttons() { return *m_buttons; }

    void setVisible(bool visible) override;

private:
    CForm* m_form;
    QDialogButtonBox* m_buttons;
};
