/*
 * A combo box that paints its own closed look: a rounded frame, the amount as a number, a divider
 * and an arrow. Entries are 1..largest, plus "more" at index largest. showAmount records the
 * amount in m_amount, which may exceed the list, rewrites the "more" text, selects the matching
 * entry and asks for new geometry. sizeHint sizes the number box from m_amount through
 * numberBoxWidth, and paintEvent fits the number into whatever room it gets through fittedNumber.
 */
#include "widgets/controls/amount_drop_down.h"

#include "l10n/s.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/focus_mark.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>

namespace kestrio {

namespace {
// Closed width is 2 + number box + divider + icon gap + arrow box + end gap. With the narrowest
// number box of 48 that is 82.
constexpr int kHeight = 36;
constexpr int kEntryWidth = 48;
constexpr double kRadius = 8;
constexpr int kDividerWidth = 2;
constexpr int kDividerIndent = 6;
constexpr int kArrowBox = 24;
constexpr int kIconGap = 2;
constexpr int kEndGap = 4;
// Keeps a wide number off the frame and the divider.
constexpr int kNumberPadding = 6;
} // namespace

AmountDropDown::AmountDropDown(int largestListed, QWidget *parent)
    : DropDown(parent)
    , m_largest(std::max(1, largestListed))
{
    // Read out as "Order amount", not only as the bare number it shows.
    setAccessibleName(S::product_amount_dialog_enter_number_hint());
    // One more iteration than largest adds "more" at index largest. With 24, there are 25 items
    // and "more" is at 24. Each item's data is its 1-based value.
    for (int value = 1; value <= m_largest + 1; ++value) {
        addItem(value <= m_largest ? QString::number(value) : moreText(1, m_largest), value);
        // Centres each entry in the popup list.
        setItemData(value - 1, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    setFont(currentTheme().textTheme.titleMedium.font());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Entry texts are never elided in the popup, so a two-line "more" entry shows in full.
    view()->setTextElideMode(Qt::ElideNone);
    drawListedTextsAligned();
    showAmount(1);
}

QString AmountDropDown::moreText(int amount, int largestListed)
{
    // With largest 24, amounts up to 24 give "more"; 30 gives "more" and "(30)" on a second line.
    if (amount <= largestListed) {
        return QStringLiteral("more");
    }
    return QStringLiteral("more\n(") + QString::number(amount) + QLatin1Char(')');
}

int AmountDropDown::numberBoxWidth(const QFontMetrics &metrics, const QString &number)
{
    // A number 20 px wide asks for 32 and gets the entry width 48; one 60 px wide gets 72.
    return std::max(kEntryWidth, metrics.horizontalAdvance(number) + 2 * kNumberPadding);
}

QString AmountDropDown::fittedNumber(const QFontMetrics &metrics, const QString &number, int boxWidth)
{
    // Leaves the padding on both sides; a number that already fits comes back unchanged.
    return metrics.elidedText(number, Qt::ElideRight, boxWidth - 2 * kNumberPadding);
}

void AmountDropDown::showAmount(int amount)
{
    m_amount = amount;
    setItemText(moreIndex(), moreText(amount, m_largest));
    // Amounts beyond the list select "more": 30 with largest 24 gives min(30, 25) - 1 = 24. Amount
    // 5 gives index 4.
    setCurrentIndex(std::min(amount, m_largest + 1) - 1);
    // A screen reader hears the amount as the closed box shows it, also beyond the list.
    setAccessibleDescription(QString::number(amount));
    // The width follows the number shown.
    updateGeometry();
    update();
}

QSize AmountDropDown::sizeHint() const
{
    // Depends on m_amount, so the updateGeometry in showAmount lets a longer number widen the box.
    const int numberBox = numberBoxWidth(fontMetrics(), QString::number(m_amount));
    return {2 + numberBox + kDividerWidth + kIconGap + kArrowBox + kEndGap, kHeight};
}

QSize AmountDropDown::minimumSizeHint() const
{
    // Layouts are never asked for less than the full number. fittedNumber still covers a widget
    // that is given less anyway.
    return sizeHint();
}

void AmountDropDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme &t = currentTheme();
    // A half-pixel inset puts the 1 px pen on pixel centres, so the frame is not clipped at the
    // widget edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(t.dividerColor, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, kRadius, kRadius);

    // The divider, gap and arrow block is anchored to the right, inside the 1 px frame and the end
    // gap; the number takes the rest.
    const QRectF icon(width() - 1 - kEndGap - kArrowBox - kIconGap - kDividerWidth, 0,
                      kDividerWidth + kIconGap + kArrowBox, height());
    const QRectF text(1, 0, icon.left() - 1, height());
    p.setFont(font());
    p.setPen(isEnabled() ? t.textTheme.titleMedium.color : QColor::fromRgba(0x61000000));
    p.drawText(text, Qt::AlignCenter,
               fittedNumber(fontMetrics(), QString::number(m_amount), int(text.width())));

    // The divider stops 6 px short of the top and bottom edges.
    p.fillRect(QRectF(icon.left(), kDividerIndent, kDividerWidth, height() - 2 * kDividerIndent),
               t.dividerColor);
    // The standard drop-down arrow: a small triangle in a 24 box.
    const QPointF c(icon.left() + kDividerWidth + kIconGap + kArrowBox / 2.0, height() / 2.0);
    QPainterPath arrow;
    arrow.moveTo(c.x() - 5, c.y() - 2.5);
    arrow.lineTo(c.x() + 5, c.y() - 2.5);
    arrow.lineTo(c.x(), c.y() + 2.5);
    arrow.closeSubpath();
    p.fillPath(arrow, isEnabled() ? QColor::fromRgba(0x8A000000) : QColor::fromRgba(0x61000000));
    // Drawn 1 px inside the frame, with the same corner radius.
    if (hasFocus())
        paintFocusMark(p, QRectF(rect()).adjusted(1, 1, -1, -1), kRadius);
}

} // namespace kestrio
