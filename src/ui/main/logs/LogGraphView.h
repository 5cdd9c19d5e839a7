#pragma once

#include "ui/main/logs/LogGraphDoc.h"
#include "ui/main/logs/SeriesWalk.h"

#include <QTimer>
#include <QWidget>

class CArrowButton;
class QMenu;

/// The plot of a log graph: time to the right, the value upward. The user moves through time with the arrow
/// buttons, the keys and the wheel, changes the scale, and places a threshold line.
class CLogGraphView : public QWidget {
    Q_OBJECT

public:
    CLogGraphView(CLogGraphDoc& doc, std::function<void()> editNode, QWidget* parent = nullptr);
    ~CLogGraphView() override;

    CTimeWindow& Window() { return m_window; }
    const CValueAxis& Axis() const { return m_axis; }

    /// Takes the labels and the bound of the document's service, and reads its log.
    void OnNodeSet();

    /// Has the writer write out the service, then reads the newest days again and shows the newest polls.
    void Refresh();

    void SetScaleMode(bool fixed, int64_t bound);
    void GoToDate(QDate date);

    /// What the last paint drew of the series.
    const TSeriesDrawing& Drawing() const { return m_drawing; }

    /// Builds the context menu; the caller opens it.
    void FillMenu(QMenu& menu);

signals:
    /// The value axis has a new bound; `flexible` says whether it follows the data.
    void ScaleChanged(int64_t bound, bool flexible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PlaceButtons();
    void Moved();
    void GoToFirst();
    void GoToLast();
    void Zoom(int change);
    void MoveThreshold(int pixels);
    void StepAxis(bool up);
    void Reload();
    double Now() const;

    void DrawFrame(QPainter& painter, const TGraphGeometry& geometry) const;
    void DrawDataDays(QPainter& painter, const TGraphGeometry& geometry) const;
    void DrawTimeAxis(QPainter& painter, const TGraphGeometry& geometry) const;
    void DrawValueAxis(QPainter& painter, const TGraphGeometry& geometry) const;
    void DrawThumb(QPainter& painter, const TGraphGeometry& geometry);
    void DrawSeries(QPainter& painter, const TGraphGeometry& geometry) const;

    CLogGraphDoc& m_doc;
    std::function<void()> m_editNode;
    CTimeWindow m_window;
    CValueAxis m_axis;
    CArrowButton* m_pageLeft;
    CArrowButton* m_pageRight;
    CArrowButton* m_stepLeft;
    CArrowButton* m_stepRight;
    TSeriesDrawing m_drawing;
    QTimer m_reload;
    bool m_waiting = false; ///< the wait cursor is on show until the reload

    int m_continuity = kFirstScale;
    ColumnValue m_value = ColumnValue::Maximum;
    bool m_verticalLines = true;
    bool m_horizontalLines = true;
    bool m_fill = true;
    bool m_thresholdVisible = false;
    std::optional<int> m_thumbGrab; ///< the offset of the press from the thumb's centre, while it is dragged
    int m_thumbCentre = 0;
    QString m_graphTitle;
    QString m_axisLabel;
};
