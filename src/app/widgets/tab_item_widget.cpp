/*
 * Builds a bottom-bar entry from an icon glyph label and a one-line elided title. It rebuilds
 * their arrangement on each change of layout variant: a row for wide, a column otherwise.
 * Selection drives the colours and whether the entry takes keyboard focus, and each real change is
 * reported to screen readers. The layout watch calls applyVariant on every variant change; the
 * constructor applies the current variant once.
 */
#include "app/widgets/tab_item_widget.h"

#include "theme/apply_theme.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/accessibility/tell_reader.h"
#include "widgets/foundation/focus_mark.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace kestrio {

TabItemWidget::TabItemWidget(bool selected, char32_t icon, const QString &title, QWidget *parent)
    : TapButton(parent)
    , m_selected(selected)
    , m_icon(icon)
    , m_title(title)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_iconLabel(new QLabel(kit::glyph(icon)))
    , m_titleLabel(new ElidedLabel(title))
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleRole(this, QAccessible::PageTab);
    setAccessibleName(title);
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    m_layout->setContentsMargins(4, 6, 4, 6);
    m_iconLabel->setFont(kit::iconFont(kIconSize));
    m_iconLabel->setTextFormat(Qt::PlainText);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // Mouse events pass through both labels, so a press anywhere reaches the button.
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setMaxLines(1);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a LayoutState above it, as when built without a parent, the entry uses the small
    // layout.
    applyVariant(LayoutState::find(this) ? LayoutState::of(this) : LayoutVariant::small);
}

TabItemWidget *TabItemWidget::ellipsized(bool selected, const QString &title, char32_t icon, QWidget *parent)
{
    // The parameter order differs: here the title comes before the icon, in the constructor the
    // icon comes before the title.
    return new TabItemWidget(selected, icon, withNoBreakSpaces(title), parent);
}

QString TabItemWidget::withNoBreakSpaces(QString title)
{
    // replace changes the by-value copy, so "Order history" comes back with a no-break space
    // between its two words.
    return title.replace(u' ', QChar(0x00A0));
}

void TabItemWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    applyColors();
    QAccessible::State changed;
    // Only the selected flag is marked as changed; the reader reads the new value through the
    // selected property.
    changed.selected = true;
    TellReader::stateChanged(this, changed);
}

QColor TabItemWidget::iconColor() const
{
    const Theme &theme = currentTheme();
    if (m_selected)
        return theme.primaryColor;
    // Without theme extras, an unselected icon falls back to the palette's text colour.
    return theme.extras ? theme.extras->greyColor : palette().color(QPalette::WindowText);
}

QColor TabItemWidget::titleColor() const
{
    const Theme &theme = currentTheme();
    if (m_selected)
        return theme.primaryColor;
    return theme.extras ? theme.extras->lightGreyColor : palette().color(QPalette::WindowText);
}

bool TabItemWidget::event(QEvent *e)
{
    m_layoutWatch.handle(e);
    return TapButton::event(e);
}

void TabItemWidget::paintEvent(QPaintEvent *)
{
    // Only the focus mark is painted here, since the labels draw themselves; without focus nothing
    // is painted.
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusMark(painter, QRectF(rect()).adjusted(2, 2, -2, -2), 8);
}

void TabItemWidget::applyVariant(LayoutVariant variant)
{
    m_variant = variant;
    // takeAt removes only the layout item, so the deletes leave the label widgets alive for
    // re-adding below.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    QFont titleFont = font();
    if (variant == LayoutVariant::wide) {
        // Icon, a normal gap, the title; the pair centred in the cell.
        m_layout->setDirection(QBoxLayout::LeftToRight);
        m_layout->setSpacing(16);
        m_layout->addStretch(1);
        m_layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
        m_layout->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
        m_layout->addStretch(1);
        titleFont.setPixelSize(kWideTitleSize);
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    } else {
        // Icon above a tiny gap above the centred title.
        m_layout->setDirection(QBoxLayout::TopToBottom);
        m_layout->setSpacing(4);
        m_layout->addStretch(1);
        m_layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
        m_layout->addWidget(m_titleLabel);
        m_layout->addStretch(1);
        titleFont.setPixelSize(kSmallTitleSize);
        m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // An expanding width lets the centred title use the whole cell before it is elided.
        m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    m_titleLabel->setTextFont(titleFont);
    // This is also where colours are first applied, since the constructor reaches them only
    // through applyVariant.
    applyColors();
}

void TabItemWidget::applyColors()
{
    QPalette palette = m_iconLabel->palette();
    palette.setColor(QPalette::WindowText, iconColor());
    m_iconLabel->setPalette(palette);
    m_titleLabel->setColor(titleColor());
}

} // namespace kestrio
