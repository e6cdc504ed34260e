#include "widgets/controls/display_switch_button.h"

#include "l10n/s.h"
#include "widgets/controls/display_switch_button_single.h"
#include "widgets/controls/kit_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

namespace {
constexpr double kRadius = 8;
constexpr int kPadding = 4;
} // namespace

DisplaySwitchButton::DisplaySwitchButton(bool cardView, std::function<void()> onPressed, QWidget *parent)
    : PaintedButton(parent)
    , m_cardView(cardView)
    , m_card(new DisplaySwitchButtonSingle(cardView, KitIcon::glyph(kit::kIconCardView), S::display_switch_card_view(),
                                           true, this))
    , m_list(new DisplaySwitchButtonSingle(!cardView, KitIcon::glyph(kit::kIconListView),
                                           S::display_switch_list_view(), false, this))
{
    setOnPressed(std::move(onPressed));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(0);
    row->addWidget(m_card);
    row->addWidget(m_list);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DisplaySwitchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    const Theme &t = currentTheme();
    const QColor background = t.extras ? t.extras->lightButtonBackgroundColor : t.colorScheme.surface;
    paintSurface(p, shape, background, t.colorScheme.primary);
}

} // namespace kestrio
