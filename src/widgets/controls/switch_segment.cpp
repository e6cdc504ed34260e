/*
 * Implements the sizing and drawing that all switch segments share, while subclasses supply the
 * colours, the font and an optional icon through the virtual getters. The owning switch changes
 * the state through setOn, which keeps the "selected" property in step, tells a screen reader the
 * checked state changed and repaints. Mouse input passes through to the switch.
 */
#include "widgets/controls/switch_segment.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/half_rounded_rect.h"
#include "widgets/controls/icon_label_row.h"
#include "widgets/controls/kit_icon.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrio {

SwitchSegment::SwitchSegment(SwitchButtonActiveSide side, const QString &label, bool on,
                             const Measures &measures, QWidget *parent)
    : QWidget(parent)
    , m_side(side)
    , m_label(label)
    , m_on(on)
    , m_measures(measures)
{
    // Presses belong to the switch as a whole.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(label);
    setProperty("selected", on);
}

void SwitchSegment::setOn(bool on)
{
    // Returning on no change keeps the screen reader from hearing a state change that did not
    // happen.
    if (on == m_on)
        return;
    m_on = on;
    setProperty("selected", on);
    QAccessible::State changed;
    changed.checked = true;
    TellReader::stateChanged(this, changed);
    update();
}

QSize SwitchSegment::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    const bool withIcon = icon() != nullptr;
    // The icon, the gap and the label advance lie side by side. For example, iconSize 16, gap 8
    // and a 40 px label give 64; with paddingX 12 the hint is 88 wide.
    const double contentWidth =
        (withIcon ? m_measures.iconSize + m_measures.gap : 0) + fm.horizontalAdvance(m_label);
    const double contentHeight = withIcon ? std::max(m_measures.iconSize, fm.height()) : fm.height();
    return {static_cast<int>(std::ceil(contentWidth)) + 2 * m_measures.paddingX,
            static_cast<int>(std::ceil(contentHeight)) + 2 * m_measures.paddingY};
}

QSize SwitchSegment::minimumSizeHint() const
{
    // Room for the icon at least; the label may shrink to an ellipsis.
    const int iconWidth = icon() ? static_cast<int>(m_measures.iconSize) : 0;
    return {iconWidth + 2 * m_measures.paddingX, sizeHint().height()};
}

void SwitchSegment::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    // The fill is rounded on the outer side only, chosen by whether the segment sits on the left.
    if (const QColor box = boxColor(); box.isValid())
        p.fillPath(halfRoundedRect(r, m_measures.radius, m_side == SwitchButtonActiveSide::left), box);
    const QRectF inner =
        r.adjusted(m_measures.paddingX, m_measures.paddingY, -m_measures.paddingX, -m_measures.paddingY);
    const QFont font = labelFont();
    const QColor foreground = foregroundColor();
    if (const KitIcon *segmentIcon = icon()) {
        // With an icon, the icon and the label's full advance are centred as one group inside the
        // padding. The label is left-aligned in its slot, so it elides at its end when space runs
        // short.
        const IconLabelRow row = IconLabelRow::centred(inner, m_measures.iconSize, m_measures.gap,
                                                       QFontMetricsF(font).horizontalAdvance(m_label));
        segmentIcon->paint(p, row.icon, m_measures.iconSize, foreground);
        ElidedLabel::paint(p, row.label, m_label, font, foreground, 1, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        ElidedLabel::paint(p, inner, m_label, font, foreground, 1, Qt::AlignCenter);
    }
}

} // namespace kestrio
