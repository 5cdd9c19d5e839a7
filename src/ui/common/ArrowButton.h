#pragma once

#include <QPushButton>

/// A button with a single or a double arrow that repeats its click while it is held down.
class CArrowButton : public QPushButton {
public:
    enum class Arrows { Single, Double };

    CArrowButton(Qt::ArrowType direction, Arrows arrows, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::ArrowType m_direction;
    Arrows m_arrows;
    bool m_lit = false; ///< flips with every repeat
};
