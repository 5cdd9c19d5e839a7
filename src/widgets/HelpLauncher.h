#pragma once

#include <QString>

#include <functional>

class QWidget;

/// A page of the help, perhaps with an anchor. The build checks each one that is written with its type and
/// a literal in braces.
struct THelpTopic {
    QString path;
};

/// Opens the help of this run's language.
class CHelpLauncher {
public:
    /// A topic that does not exist, or that leads out of the help folder, opens the contents.
    static void ShowTopic(const THelpTopic& topic);
    static void ShowContents();

    /// Makes F1 open the topic while the focus is inside the widget.
    static void Attach(QWidget* widget, const THelpTopic& topic);
    static void Attach(QWidget* widget, std::function<THelpTopic()> topic);
};
