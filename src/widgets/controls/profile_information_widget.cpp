/*
 * Builds the app bar's tappable profile block. The name and the number sit stacked and
 * right-aligned, with the user icon to their right, and a leading stretch pushes the whole group
 * to the right end. A click arrives through the button's clicked signal and calls the stored tap
 * action. setValues replaces both texts and keeps the accessible name in step with them.
 * enterEvent and leaveEvent track hover so that paintEvent can draw a primary-colour wash and a
 * focus mark.
 */
#include "widgets/controls/profile_information_widget.h"

#include "theme/apply_theme.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/focus_mark.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// A 14-pixel font at a numeric weight cast to QFont::Weight: 700 for the name, 400 for the number.
QFont textFont(int weight)
{
    QFont f;
    f.setPixelSize(14);
    f.setWeight(QFont::Weight(weight));
    return f;
}

} // namespace

ProfileInformationWidget::ProfileInformationWidget(const QString &name, const QString &number,
                                                   std::function<void()> onTap, QWidget *parent)
    : TapButton(parent)
    , m_name(new ElidedLabel(name, textFont(700), currentTheme().primaryColor, 1))
    , m_number(new ElidedLabel(number, textFont(400), kit::extras().greyColor, 1))
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("profileInformation"));
    setMaximumWidth(kMaxWidth);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, QAccessible::Button);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The screen reader hears both texts joined by one space, so name "Ann" and number "1001" give
    // "Ann 1001".
    setAccessibleName(name % u' ' % number);
    connect(this, &QAbstractButton::clicked, this, &ProfileInformationWidget::tap);

    m_name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    // The equal stretches above and below keep the two lines together at the vertical centre of
    // the row.
    texts->addStretch(1);
    texts->addWidget(m_name);
    texts->addWidget(m_number);
    texts->addStretch(1);

    auto *row = new QHBoxLayout(this);
    // Room for the focus ring, which would otherwise run through the name's first letter.
    constexpr int kFocusRingRoom = 4;
    row->setContentsMargins(kFocusRingRoom, 0, 0, 0);
    row->setSpacing(8);
    // The stretch takes the spare width, so texts and icon stay at the right; the Maximum policy
    // and kMaxWidth cap the block at 272.
    row->addStretch(1);
    row->addLayout(texts, 0);
    row->addWidget(
        new TintedSvgWidget(QStringLiteral(":/assets/graphics/user_icon.svg"), QSize(kIconSize, kIconSize)),
        0, Qt::AlignVCenter);
}

void ProfileInformationWidget::setValues(const QString &name, const QString &number)
{
    m_name->setText(name);
    m_number->setText(number);
    setAccessibleName(name % u' ' % number);
}

QString ProfileInformationWidget::name() const
{
    return m_name->text();
}

QString ProfileInformationWidget::number() const
{
    return m_number->text();
}

void ProfileInformationWidget::tap()
{
    // An empty action is tolerated, and a tap then does nothing.
    if (m_onTap)
        m_onTap();
}

void ProfileInformationWidget::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    TapButton::enterEvent(e);
}

void ProfileInformationWidget::leaveEvent(QEvent *e)
{
    m_hovered = false;
    update();
    TapButton::leaveEvent(e);
}

void ProfileInformationWidget::paintEvent(QPaintEvent *)
{
    // With no hover, press or focus, nothing is painted and the app bar shows through.
    if (!m_hovered && !isDown() && !hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hovered || isDown()) {
        QColor wash = currentTheme().primaryColor;
        // The wash is stronger while pressed (0.14 alpha) than while only hovered (0.06).
        wash.setAlphaF(isDown() ? 0.14 : 0.06);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    if (hasFocus())
        paintFocusMark(painter, QRectF(rect()), 4);
}

} // namespace kestrio
