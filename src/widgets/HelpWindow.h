#pragma once

#include "widgets/HelpLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

class QListWidget;
class QTextBrowser;

/// The help pages beside a list of their titles. It deletes itself when it is closed.
class CHelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CHelpWindow)

public:
    explicit CHelpWindow(QWidget* parent);

    void Open(const THelpTopic& topic);

    /// Puts the window over `anchor`, wholly on the screen that it is on, and smaller where that screen is;
    /// without an anchor in the middle of the first screen.
    void PlaceOver(const QWidget* anchor);

private:
    QWidget* MakeToolBar();
    void ListPages();
    void MarkPage(const QString& fileName);

    QDir m_folder;
    QListWidget* m_pages;
    QTextBrowser* m_browser;
};
