#pragma once

#include <QCoreApplication>
#include <QStatusBar>

#include <array>
#include <optional>

class QLabel;

/// The main window's status bar. "Done" gives way to "Ready" once the user has moved on.
class CStatusLine : public QStatusBar {
    Q_DECLARE_TR_FUNCTIONS(CStatusLine)

public:
    explicit CStatusLine(QWidget* parent = nullptr);

    /// It stays until the next text.
    void SetStatusText(const QString& text);

    /// The same, painted at once, before work that keeps the event loop waiting.
    void ShowWork(const QString& text);

    void SetStatusDone();

    /// Lets the present text fade, after the user has turned to something else.
    void StartCountdown();

    /// Counts the moves of the mouse over that widget.
    void Watch(QWidget* widget);

    QString Text() const;

    /// The texts of the Caps, Num and Scroll Lock indicators, empty for a key that is off; none where the display
    /// does not tell their state.
    std::optional<std::array<QString, 3>> Indicators() const;

    /// Reads the lock keys again. It follows by itself each key and each return to the program.
    void UpdateIndicators();

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QLabel* m_text;
    std::array<QLabel*, 3> m_locks{};
    QObject* m_keyWatch;
    int m_countdown = 0;
};
