/*
 * Lists label and value pairs as rows in a bordered box. Each value is right-aligned and
 * selectable by mouse, with a small divider between rows.
 */
#include "product_information/widgets/product_extra_information_widget.h"

#include "product_information/widgets/product_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/line_divider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

ProductExtraInformationWidget::ProductExtraInformationWidget(const QList<ProductLabelValue> &rows,
                                                             QWidget *parent)
    : QWidget(parent)
{
    const ThemeExtras &extras = kit::extras();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Dividers go only between rows: three rows get two, and an empty list leaves an empty
        // box.
        if (i > 0)
            column->addWidget(new LineDivider(LineDividerSize::small));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(8);
        // The equal stretch of 1 on label and value splits each row's width between them.
        row->addWidget(productLabel(rows.at(i).label, extras.infoSmallLabelStyle), 1);
        auto *value = productLabel(rows.at(i).value, extras.infoSmallValueStyle);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(value, 1);
        column->addLayout(row);
    }
}

void ProductExtraInformationWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor border = palette().color(QPalette::WindowText);
    // The border is the palette's text colour at 12% opacity, so it follows whatever palette is
    // set.
    border.setAlphaF(0.12f);
    painter.setPen(QPen(border, 1));
    // The half-pixel inset keeps the 1 px line inside the widget on pixel centres.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace kestrio
