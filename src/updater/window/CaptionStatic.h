#pragma once

#include <QWidget>

class QLabel;

/// The banner of the update window: the first line of its text in bold, and the others as a list.
class CCaptionStatic : public QWidget {
public:
    explicit CCaptionStatic(const QIcon& icon);

    void SetText(const QString& text);

private:
    QLabel* m_heading;
    QLabel* m_details;
};
