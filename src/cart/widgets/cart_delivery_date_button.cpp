/*
 * Draws the delivery-date button as a rounded primary-coloured surface with a centred row: the
 * calendar picture, then a label that wraps instead of being cut. labelWidth is the one measure of
 * the label's room: the width left after padding, picture and gap, capped at the label's one-line
 * width. sizeHint, heightForWidth, labelLines and paintEvent all go through it, so the height a
 * layout is given fits the lines painted.
 */
#include "cart/widgets/cart_delivery_date_button.h"

#include "l10n/s.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kestrio {

namespace {

constexpr double kPictureSize = 20;
constexpr double kGap = 4;
// kMinSide is the least width and height that every size method here reports.
constexpr int kMinSide = 32;

} // namespace

CartDeliveryDateButton::CartDeliveryDateButton(std::function<void()> onPressed, QWidget *parent)
    : PaintedButton(parent)
    , m_icon(KitIcon::svg(QStringLiteral(":/assets/graphics/calendar.svg")))
{
    setText(S::cart_deliveryDate_button());
    setAccessibleName(text());
    setOnPressed(std::move(onPressed));
    // Height for width in the policy too, so a layout asks heightForWidth and a narrow button
    // grows a line taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QFont CartDeliveryDateButton::labelFont() const
{
    return currentTheme().textTheme.titleMedium.font();
}

QMargins CartDeliveryDateButton::padding() const
{
    const ThemeExtras &e = kit::extras();
    const int vertical = kit::px(e.spacingSmall);
    const int horizontal = kit::px(e.spacingCompact);
    return {horizontal, vertical, horizontal, vertical};
}

double CartDeliveryDateButton::labelWidth(int buttonWidth) const
{
    const QMargins pad = padding();
    // Never negative: a button narrower than padding, picture and gap leaves the label no room.
    // Example: at 200 wide with 12 of padding each side, room is 200 − 24 − 20 − 4 = 152, and a
    // label 180 wide gets 152 and wraps.
    const double room = std::max(0.0, buttonWidth - pad.left() - pad.right() - kPictureSize - kGap);
    return std::min(room, QFontMetricsF(labelFont()).horizontalAdvance(text()));
}

QStringList CartDeliveryDateButton::labelLines() const
{
    // The same width plus 1 that heightForWidth measures with and paintEvent draws in, so these
    // are the lines on screen.
    return ElidedLabel::lines(text(), labelFont(), kMaxLines, labelWidth(width()) + 1);
}

QSize CartDeliveryDateButton::sizeHint() const
{
    const QMargins pad = padding();
    const QFontMetricsF fm(labelFont());
    // The preferred size puts the whole label on one line beside the picture, rounded up before
    // the padding is added.
    const double width = kPictureSize + kGap + fm.horizontalAdvance(text());
    const double height = std::max(kPictureSize, fm.height());
    return QSize(static_cast<int>(std::ceil(width)) + pad.left() + pad.right(),
                 static_cast<int>(std::ceil(height)) + pad.top() + pad.bottom())
        .expandedTo({kMinSide, kMinSide});
}

QSize CartDeliveryDateButton::minimumSizeHint() const
{
    const QMargins pad = padding();
    // The least width leaves the label no room; the height stays the one-line height of sizeHint.
    return QSize(kit::px(kPictureSize) + pad.left() + pad.right(), sizeHint().height())
        .expandedTo({kMinSide, kMinSide});
}

bool CartDeliveryDateButton::hasHeightForWidth() const
{
    return true;
}

int CartDeliveryDateButton::heightForWidth(int width) const
{
    const QMargins pad = padding();
    // With kMaxLines 0 the label takes as many lines as the width needs, and the height grows with
    // them.
    const QSizeF label = ElidedLabel::measure(text(), labelFont(), kMaxLines, labelWidth(width) + 1);
    const double height = std::max(kPictureSize, label.height());
    return std::max(kMinSide, static_cast<int>(std::ceil(height)) + pad.top() + pad.bottom());
}

void CartDeliveryDateButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double radius = kit::extras().radiusSmall;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    const QColor fg = currentTheme().colorScheme.onPrimary;
    paintSurface(p, shape, currentTheme().colorScheme.primary, fg);

    const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(padding()));
    const double labelW = labelWidth(width());
    const double rowWidth = kPictureSize + kGap + labelW;
    // The row is centred in the padded area when it fits; otherwise it starts at the left padding.
    const double x = inner.left() + std::max(0.0, (inner.width() - rowWidth) / 2);
    const QRectF pictureBox(x, inner.center().y() - kPictureSize / 2, kPictureSize, kPictureSize);
    m_icon.paint(p, pictureBox, kPictureSize, fg);
    ElidedLabel::paint(p, QRectF(pictureBox.right() + kGap, inner.top(), labelW + 1, inner.height()), text(),
                       labelFont(), fg, kMaxLines, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
