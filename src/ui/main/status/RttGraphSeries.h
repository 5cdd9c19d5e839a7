#pragma once

#include "ui/main/status/RttGraphStyle.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

/// The texts and colours of one mini graph.
struct TGraphLook {
    QString title;
    QString unit;
    QColor titleText;
    QColor valueText;
    QColor frame;
    QColor plot;
    QColor line;
    QColor fill;
};

/// The recent values of one service, and their mini graph.
class CRttGraphSeries {
public:
    /// The scale runs from 0 to `fixedTop`; with 0 it follows the samples.
    CRttGraphSeries(const CRttGraphStyle& style, int fixedTop);

    void AddSample(int value);
    void Reset();

    /// Follows a change of the style's layout. The newest samples stay.
    void Resize();

    /// Oldest first.
    const std::vector<int>& Samples() const { return m_samples; }
    int64_t Top() const { return m_top; }
    int64_t Bottom() const { return m_bottom; }

    /// The two lines under the plot.
    QString ValueText() const;
    QString AverageText() const;

    /// Draws the whole cell with its corner at `origin`.
    void Draw(QPainter& painter, QPoint origin, const TGraphLook& look, const QColor& background) const;

private:
    void DrawTexts(QPainter& painter, const TGraphLook& look) const;
    void DrawGrid(QPainter& painter, const TGraphLook& look) const;
    void DrawSamples(QPainter& painter, const TGraphLook& look) const;

    const CRttGraphStyle& m_style;
    int m_fixedTop;
    std::vector<int> m_samples;
    int64_t m_top = 0;
    int64_t m_bottom = 0;
};
