#pragma once

#include "widgets/controls/selection_widget_base.h"
#include "widgets/foundation/wrapped_text.h"

namespace kestrio {

// One option of the multi-select form: a check box and its label, which is at least the
// minimum label width (and wraps beyond it when `wrapLabel` is set); padded 8 left and
// right and 4 top and bottom. A tap anywhere reports the opposite of the selected flag.
class SelectionWidget : public SelectionWidgetBase {
    Q_OBJECT

public:
    SelectionWidget(const QString &label, bool selected, std::function<void(bool)> onChanged,
                    int minLabelWidth, const QFont &labelFont, const QColor &labelColor,
                    QWidget *parent = nullptr);

    QString label() const { return m_label; }
    int minLabelWidth() const { return m_minLabelWidth; }
    // The label width of the cell and whether its label wraps within it.
    void setLabelWidth(int minLabelWidth, bool wrapLabel);

    // Padding and check box: the width a cell takes besides its label.
    static constexpr int kChrome = 48;

    // Where the label lies in the cell, and the label as painted there.
    QRectF labelRect() const;
    WrappedText laidOutLabel() const;

    // The height of a cell with this label, label width and wrapping.
    static int cellHeight(const QString &label, const QFont &font, int labelWidth, bool wrapLabel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int labelWidth() const;

    QString m_label;
    int m_minLabelWidth;
    bool m_wrap = false;
};

} // namespace kestrio
