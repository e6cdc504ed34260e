#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kestrio {

// The camera picture, fitted into the widget, with the scan line across it.
class ScannerPreview : public QWidget {
    Q_OBJECT
public:
    explicit ScannerPreview(QColor lineColor, QWidget *parent = nullptr);

    void setFrame(const QImage &frame);
    [[nodiscard]] const QImage &frame() const { return m_frame; }
    [[nodiscard]] QColor lineColor() const { return m_lineColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    QColor m_lineColor;
};

} // namespace kestrio
