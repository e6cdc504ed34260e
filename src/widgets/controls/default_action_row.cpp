/*
 * Builds a list row from optional leading, content and trailing widgets plus an end icon. It takes
 * padding, gaps, colours and icon choice from DefaultActionRowPainter, so it matches rows that
 * delegates paint with the same painter. Selection changes drive a QVariantAnimation whose values
 * are written into m_background and repainted. The tap handler in m_onTap decides whether the row
 * is interactive at all: setOnTap switches cursor and focus policy, and the mouse and key
 * overrides pass events on when there is no handler.
 */
#include "widgets/controls/default_action_row.h"

#include "widgets/controls/default_action_row_painter.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/focus_mark.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace kestrio {

using P = DefaultActionRowPainter;

DefaultActionRow::DefaultActionRow(const DefaultActionRowParts &parts, std::function<void()> onTap,
                                   bool selected, bool information, QWidget *parent)
    : TapButton(parent)
    , m_selected(selected)
    , m_information(information)
    , m_endIcon(new TintedSvgWidget(P::endIconPath(information), P::endIconSize(information),
                                    P::endIconTint(information, selected), this))
    , m_background(P::backgroundColor(selected))
    , m_animation(new QVariantAnimation(this))
{
    // The layout is installed on the row, so the part widgets added to it become the row's
    // children.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(P::kPaddingX, P::kPaddingY, P::kPaddingX, P::kPaddingY);
    row->setSpacing(0);
    // Only the leading slot adds its gap conditionally. The gaps before the trailing slot and
    // before the end icon are always added, so without a trailing widget 2 × kGap stands before
    // the end icon.
    if (parts.leading) {
        row->addWidget(parts.leading, 0, Qt::AlignVCenter);
        row->addSpacing(P::kGap);
    }
    if (parts.content) {
        // The content takes all the width the other parts leave.
        parts.content->setSizePolicy(QSizePolicy::Expanding, parts.content->sizePolicy().verticalPolicy());
        row->addWidget(parts.content, 1);
    } else {
        // Without content, a stretch still pushes the trailing widget and end icon to the right
        // edge.
        row->addStretch(1);
    }
    row->addSpacing(P::kGap);
    if (parts.trailing) {
        row->addWidget(parts.trailing, 0, Qt::AlignVCenter);
    }
    row->addSpacing(P::kGap);
    row->addWidget(m_endIcon, 0, Qt::AlignVCenter);

    m_animation->setDuration(P::kColorAnimationMs);
    // Each animation step stores the interpolated colour, which paintEvent then fills.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_background = v.value<QColor>();
        update();
    });
    // Read as the plain widget it was before it became a button.
    setAccessibleRole(this, QAccessible::Client);
    // The handler is copied into a local before the call, so the function object stays alive even
    // if the call replaces m_onTap through setOnTap.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The handler may drop the row.
        if (auto handler = m_onTap)
            handler();
    });
    // Called last, so the cursor and focus policy reflect the initial handler.
    setOnTap(std::move(onTap));
}

void DefaultActionRow::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
}

void DefaultActionRow::setSelected(bool selected)
{
    // Setting the same value does nothing, so a running animation is not restarted.
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    applyEndIcon();
    const QColor target = P::backgroundColor(selected);
    // Stopping first and starting from m_background lets a change mid-animation continue from the
    // colour on screen rather than jump.
    m_animation->stop();
    if (AnimationSettings::enabled()) {
        m_animation->setStartValue(m_background);
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        // With animations off, the colour switches at once and the row repaints once.
        m_background = target;
        update();
    }
}

void DefaultActionRow::applyEndIcon()
{
    m_endIcon->setTint(P::endIconTint(m_information, m_selected));
}

void DefaultActionRow::paintEvent(QPaintEvent *)
{
    // An unselected row at rest has a transparent background and paints nothing.
    if (m_background.alpha() == 0 && !hasFocus() && !isDown()) {
        return;
    }
    QPainter p(this);
    // The background goes first, then the pressed wash over it, then the focus mark on top.
    p.fillRect(rect(), m_background);
    // Down while the mouse button is held on the row (not on a control inside it).
    if (isDown())
        P::paintPressed(p, QRectF(rect()));
    if (hasFocus()) {
        paintFocusMark(p, QRectF(rect()), 0);
    }
}

// Without a tap action the row lets the pointer and the keys through to what holds it.
void DefaultActionRow::mousePressEvent(QMouseEvent *e)
{
    if (m_onTap)
        TapButton::mousePressEvent(e);
    else
        QWidget::mousePressEvent(e);
}

void DefaultActionRow::keyPressEvent(QKeyEvent *e)
{
    if (m_onTap)
        TapButton::keyPressEvent(e);
    else
        QWidget::keyPressEvent(e);
}

} // namespace kestrio
