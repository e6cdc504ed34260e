/*
 * Declares a widget that draws a cylinder at a fixed width-to-height ratio and reports
 * height-for-width so layouts keep that shape.
 */
#pragma once

#include "product_information/model/cylinder_painter.h"

#include <QWidget>

namespace kestrio {

// The drawn cylinder at the proportions 123 : 112 (width to height).
class CylinderWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr double kAspectRatio = 123.0 / 112.0;

    explicit CylinderWidget(CylinderPainter painter, QWidget *parent = nullptr);

    [[nodiscard]] const CylinderPainter &painter() const { return m_painter; }
    void setPainter(const CylinderPainter &painter);

    QSize sizeHint() const override;
    // Layouts consult heightForWidth only because this returns true.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CylinderPainter m_painter;
};

} // namespace kestrio
