#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace kestrio {

// An indeterminate circular progress indicator: a turning arc that grows and shrinks.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT

public:
    explicit CircularProgressIndicator(QWidget *parent = nullptr);

    // Invalid: the theme's primary colour.
    void setColor(const QColor &color);
    QColor color() const;
    void setStrokeWidth(double width);
    double strokeWidth() const { return m_strokeWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    QColor m_color;
    double m_strokeWidth = 4;
    QTimer m_tick;
    QElapsedTimer m_clock;
};

} // namespace kestrio
