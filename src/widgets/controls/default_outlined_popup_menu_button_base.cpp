/*
 * A bordered button that opens a QMenu of text entries when pressed. openMenu builds a new menu
 * from m_entries on each press, marks m_initialIndex, and reports by index: entrySelected from the
 * chosen action, canceled from a queued check after the menu hides without one. The queued check
 * also deletes the menu and clears m_menu, so the next press can open a new one. Sizing and
 * painting share the same icon, text and padding constants.
 */
#include "widgets/controls/default_outlined_popup_menu_button_base.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_icon.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/accessibility/menu_button_accessible.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>

namespace kestrio {

namespace {
constexpr double kIconSize = 16;
constexpr double kTextSize = 13;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr double kMenuButtonRadius = 8;
} // namespace

DefaultOutlinedPopupMenuButtonBase::DefaultOutlinedPopupMenuButtonBase(const QColor &boxColor,
                                                                       const QColor &textColor,
                                                                       const QString &label, QWidget *parent)
    : PaintedButton(parent)
    , m_boxColor(boxColor)
    , m_textColor(textColor)
    , m_label(label)
{
    MenuButtonAccessible::mark(this);
    setText(label);
    setAccessibleName(label);
    setOnPressed([this] { openMenu(); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DefaultOutlinedPopupMenuButtonBase::setLabel(const QString &label)
{
    // The same label returns early, avoiding a needless relayout and repaint.
    if (label == m_label)
        return;
    m_label = label;
    setText(label);
    setAccessibleName(label);
    updateGeometry();
    update();
}

QColor DefaultOutlinedPopupMenuButtonBase::borderColor() const
{
    const Theme &t = currentTheme();
    return t.extras ? t.extras->outlineColor : t.dividerColor;
}

QFont DefaultOutlinedPopupMenuButtonBase::labelFont() const
{
    QFont f = currentTheme().textTheme.labelLarge.font();
    // A fixed 13-pixel size, not scaled through kit::px.
    f.setPixelSize(static_cast<int>(kTextSize));
    f.setWeight(QFont::Black);
    return f;
}

// Replaced entries take effect the next time the menu opens; an open menu keeps its actions.
void DefaultOutlinedPopupMenuButtonBase::setEntries(const QList<Entry> &entries, int initialIndex)
{
    m_entries = entries;
    m_initialIndex = initialIndex;
}

void DefaultOutlinedPopupMenuButtonBase::openMenu()
{
    // A press while a menu is open does nothing; m_menu is a QPointer, so it also reads null once
    // the menu is gone.
    if (m_menu) {
        return;
    }
    auto *menu = new QMenu(this);
    m_menu = menu;
    // Shared between the action handlers and the hide handler so it outlives this call; -1 means
    // nothing was chosen.
    auto chosen = std::make_shared<int>(-1);
    for (int i = 0; i < m_entries.size(); ++i) {
        QAction *action = menu->addAction(m_entries.at(i).text);
        connect(action, &QAction::triggered, this, [this, chosen, i] {
            *chosen = i;
            // At once, and the button told again: the menu has handed the keys back already,
            // and Qt told a screen reader of the button before it showed the choice.
            Q_EMIT entrySelected(i);
            if (hasFocus())
                TellReader::keysOn(this);
        });
        // An initial index of -1, or one past the entries, marks no action.
        if (i == m_initialIndex) {
            menu->setActiveAction(action);
        }
    }
    // One stylesheet sets every item to the first entry's height, 48 for an empty list: entries 40
    // and 56 high both come out 40.
    const int itemHeight = m_entries.isEmpty() ? 48 : m_entries.first().height;
    menu->setStyleSheet(
        QStringLiteral("QMenu::item { min-height: %1px; max-height: %1px; padding: 0px 16px; }")
            .arg(itemHeight));
    // A choice arrives after the menu hides: the menu closed without one once both have
    // happened.
    connect(menu, &QMenu::aboutToHide, this, [this, chosen, menu] {
        // Queued, the check runs once control returns to the event loop, after the triggered
        // handler has had its chance to set `chosen`.
        QMetaObject::invokeMethod(
            this,
            [this, chosen, menu] {
                // A menu hidden by a choice is not closed, so it would never go away by itself.
                menu->deleteLater();
                // Cleared so that the next press opens a new menu instead of returning early.
                m_menu = nullptr;
                if (*chosen < 0) {
                    Q_EMIT canceled();
                }
            },
            Qt::QueuedConnection);
    });
    // Opens at the button's bottom-left corner, mapped to global coordinates.
    menu->popup(mapToGlobal(QPoint(0, height())));
}

QSize DefaultOutlinedPopupMenuButtonBase::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    const double gap = kit::extras().spacingSmall;
    const double content = kIconSize + gap + fm.horizontalAdvance(m_label);
    const double height = std::max(kIconSize, fm.height());
    // Padding 6 each side and 4 above and below: a 50-wide label in a font 18 high gives ceil(66 +
    // gap) + 12 by 26.
    return {static_cast<int>(std::ceil(content)) + 2 * kPaddingX,
            static_cast<int>(std::ceil(height)) + 2 * kPaddingY};
}

QSize DefaultOutlinedPopupMenuButtonBase::minimumSizeHint() const
{
    // 16 + 12 = 28 wide: icon and padding; the label may elide to nothing.
    return {static_cast<int>(kIconSize) + 2 * kPaddingX, sizeHint().height()};
}

void DefaultOutlinedPopupMenuButtonBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kMenuButtonRadius, kMenuButtonRadius);
    const Theme &t = currentTheme();
    paintSurface(p, shape, m_boxColor, m_textColor, borderColor());
    const QRectF inner = QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const QRectF iconBox(inner.left(), inner.center().y() - kIconSize / 2, kIconSize, kIconSize);
    KitIcon::glyph(kit::kIconSortDropDown).paint(p, iconBox, kIconSize, t.colorScheme.primary);
    const double gap = kit::extras().spacingSmall;
    // The label takes what is left of the inner box after the icon and the gap, clamped at 0, and
    // is elided to one line.
    const QRectF labelBox(iconBox.right() + gap, inner.top(),
                          std::max(0.0, inner.right() - iconBox.right() - gap), inner.height());
    ElidedLabel::paint(p, labelBox, m_label, labelFont(), m_textColor, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
