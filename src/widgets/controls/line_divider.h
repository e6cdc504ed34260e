#pragma once

#include "widgets/controls/line_divider_size.h"

#include <QColor>
#include <QWidget>

namespace kestrio {

// A divider as high (or, vertical, as wide) as its thickness. Without a colour, the
// theme's divider colour.
class LineDivider : public QWidget {
    Q_OBJECT

public:
    explicit LineDivider(LineDividerSize size = LineDividerSize::small, const QColor &color = {},
                         bool vertical = false, QWidget *parent = nullptr);

    double thickness() const;
    QColor color() const;
    bool isVertical() const { return m_vertical; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    LineDividerSize m_size;
    QColor m_color;
    bool m_vertical;
};

} // namespace kestrio
