/*
 * Shows a cylinder status as a tinted icon with a coloured label of up to two lines. It can be a
 * widget laid out in a row or column, or be painted directly into a rect for item delegates. Both
 * forms take text, colour, icon path and size from the same static helpers, so they look alike.
 */
#include "common/widgets/bottle_status_with_label.h"

#include "l10n/s.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_cache.h"
#include "widgets/controls/tinted_svg_widget.h"

#include <QBoxLayout>
#include <QPainter>

namespace kestrio {

namespace {
// Pixels between icon and label, in both layouts and in paint.
constexpr int kStatusLabelGap = 4;
} // namespace

QString BottleStatusWithLabel::labelText(BottleStatus status)
{
    switch (status) {
    case BottleStatus::inUse:
        return S::stock_management_cylinder_in_use_label();
    case BottleStatus::full:
        return S::stock_management_cylinder_full_label();
    case BottleStatus::empty:
        return S::stock_management_cylinder_empty_label();
    }
    return {};
}

QColor BottleStatusWithLabel::statusColor(BottleStatus status)
{
    // Each status uses its own extras colour when the theme has extras, otherwise a fixed fallback
    // colour.
    const auto &extras = currentTheme().extras;
    switch (status) {
    case BottleStatus::inUse:
        return extras ? extras->blueColor : QColor::fromRgba(0xFF2196F3);
    case BottleStatus::full:
        return extras ? extras->greenColor : QColor::fromRgba(0xFF4CAF50);
    case BottleStatus::empty:
        return extras ? extras->redColor : QColor::fromRgba(0xFFF44336);
    }
    return {};
}

QString BottleStatusWithLabel::iconPath(BottleStatus status)
{
    switch (status) {
    case BottleStatus::inUse:
        return QStringLiteral(":/assets/graphics/bottle_use.svg");
    case BottleStatus::full:
        return QStringLiteral(":/assets/graphics/bottle_full.svg");
    case BottleStatus::empty:
        return QStringLiteral(":/assets/graphics/bottle_empty.svg");
    }
    return {};
}

QSize BottleStatusWithLabel::iconSize(BottleStatus status, bool small)
{
    // The small form uses a fixed box regardless of the SVG; the large form passes only a height
    // of 32 to TintedSvgCache::resolveSize.
    return small ? QSize(16, 24) : TintedSvgCache::resolveSize(iconPath(status), QSize(0, 32));
}

QFont BottleStatusWithLabel::labelFont()
{
    const Theme &t = currentTheme();
    return t.extras ? t.extras->statusLabelStyle.font() : t.textTheme.titleMedium.font();
}

BottleStatusWithLabel::BottleStatusWithLabel(BottleStatus status, bool small, bool shrink, bool vertical,
                                             QWidget *parent)
    : QWidget(parent)
    , m_status(status)
    , m_icon(new TintedSvgWidget(iconPath(status), iconSize(status, small), statusColor(status), this))
    , m_label(new ElidedLabel(labelText(status), labelFont(), statusColor(status), 2, this))
{
    // Fixed so the icon keeps its size while the label takes or gives up space.
    m_icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (vertical) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(m_icon, 0, Qt::AlignHCenter);
        column->addSpacing(kStatusLabelGap);
        m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column->addWidget(m_label, 0, Qt::AlignHCenter);
        // Without shrink, the trailing stretch keeps icon and label at the top while the widget
        // expands vertically.
        if (!shrink) {
            column->addStretch(1);
        }
        setSizePolicy(QSizePolicy::Preferred, shrink ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
        row->addSpacing(kStatusLabelGap);
        // Stretch 1 gives the label the spare width unless shrink is set.
        row->addWidget(m_label, shrink ? 0 : 1, Qt::AlignVCenter);
        setSizePolicy(shrink ? QSizePolicy::Maximum : QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
}

void BottleStatusWithLabel::paint(QPainter &painter, const QRectF &rect, BottleStatus status, bool small)
{
    const QSize icon = iconSize(status, small);
    const QColor color = statusColor(status);
    // Falls back to ratio 1 when the painter has no device, so the pixmap is rendered at logical
    // size.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = TintedSvgCache::pixmap(iconPath(status), icon, color, dpr);
    // The icon box starts at the rect's left edge, vertically centred; e.g. a 48-high rect at top
    // 10 with a 32-high icon gives top 10 + 24 − 16 = 18.
    const QRectF iconRect(rect.left(), rect.center().y() - icon.height() / 2.0, icon.width(), icon.height());
    if (!pm.isNull()) {
        const QSizeF logical = pm.deviceIndependentSize();
        // The pixmap is centred in iconRect by its logical size, which may differ from the
        // requested box.
        painter.drawPixmap(QPointF(iconRect.center().x() - logical.width() / 2,
                                   iconRect.center().y() - logical.height() / 2),
                           pm);
    }
    // The label gets the width left after icon and gap, the full rect height, and at most 2 lines.
    ElidedLabel::paint(painter,
                       QRectF(iconRect.right() + kStatusLabelGap, rect.top(),
                              rect.right() - iconRect.right() - kStatusLabelGap, rect.height()),
                       labelText(status), labelFont(), color, 2, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
