/*
 * A drop-down of cylinder statuses that paints the current status itself and treats a pick as a
 * request rather than a change. Each item keeps its status as an int under Qt::UserRole, and the
 * delegate draws the style's item background with the coloured status label on top. Activating an
 * item resets the shown index to m_status and passes the picked status to onChanged; only
 * setStatus moves the displayed value. Keys that would step through the items open the popup
 * instead, so every choice goes through activation.
 */
#include "product_information/widgets/bottle_status_select.h"

#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace kestrio {

namespace {

constexpr int kSelectHeight = 52;
constexpr int kArrowWidth = 40;
// Item i holds kStatuses[i]. The constructor and setStatus use the enum's integer as the index,
// which agrees only while full, inUse and empty are 0, 1 and 2.
constexpr BottleStatus kStatuses[] = {BottleStatus::full, BottleStatus::inUse, BottleStatus::empty};

class StatusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The item's panel (its highlight) from the style, without the item's text: the
        // status draws its own coloured label. QStyledItemDelegate::paint would read the
        // text back from the model.
        QStyleOptionViewItem panel = option;
        // Fills state, palette and selection from the model before the text and icon are stripped.
        initStyleOption(&panel, index);
        panel.text.clear();
        panel.icon = QIcon();
        panel.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
        // Without a text the style would highlight nothing: the highlight takes the whole row.
        panel.showDecorationSelected = true;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);
        const auto status = static_cast<BottleStatus>(index.data(Qt::UserRole).toInt());
        // Insets of 12 and 4 match the content box in paintEvent, so list items and the closed box
        // line up.
        BottleStatusWithLabel::paint(*painter, QRectF(option.rect).adjusted(12, 4, -12, -4), status, false);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The style's hint comes from the item's text; this raises it to at least 160 by 44.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(160, 44));
    }
};

} // namespace

BottleStatusSelect::BottleStatusSelect(BottleStatus status, std::function<void(BottleStatus)> onChanged,
                                       QWidget *parent)
    : DropDown(parent)
    , m_status(status)
    , m_onChanged(std::move(onChanged))
{
    // Parented to this widget, which frees it.
    setItemDelegate(new StatusDelegate(this));
    for (const BottleStatus s : kStatuses)
        addItem(BottleStatusWithLabel::labelText(s), static_cast<int>(s));
    setCurrentIndex(static_cast<int>(status));
    setAccessibleName(S::product_cylinderStatus_label());
    // activated fires only for a user's pick, not for setCurrentIndex, so resetting the index here
    // does not loop.
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Back to the status the product has until it comes back changed.
        setCurrentIndex(static_cast<int>(m_status));
        // Guards against an index outside the three items before it selects from kStatuses.
        if (index >= 0 && index < 3 && m_onChanged)
            m_onChanged(kStatuses[index]);
    });
}

void BottleStatusSelect::setStatus(BottleStatus status)
{
    m_status = status;
    setCurrentIndex(static_cast<int>(status));
    // The index may already match while m_status has changed, and paintEvent draws m_status, so a
    // repaint is requested.
    update();
}

QSize BottleStatusSelect::sizeHint() const
{
    return {200, kSelectHeight};
}

QSize BottleStatusSelect::minimumSizeHint() const
{
    return {140, kSelectHeight};
}

void BottleStatusSelect::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the list as Space does; arrows must not change the status
    // without a choice being sent.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showPopup();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Alt held, the key goes on to QComboBox's own handling.
        if (!(event->modifiers() & Qt::AltModifier)) {
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void BottleStatusSelect::paintEvent(QPaintEvent *)
{
    const Theme &theme = currentTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a 1 px pen on pixel centres; the further inset in drawRoundedRect
    // leaves room for the 2 px focus pen.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(palette().color(QPalette::Base));
    painter.setPen(QPen(hasFocus() ? theme.primaryColor : theme.dividerColor, hasFocus() ? 2 : 1));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    // The status ends 8 px left of the divider; at width 200 it spans x 12 to 152, with the
    // divider at 160.
    const QRectF content(12, 4, width() - kArrowWidth - 20, height() - 8);
    BottleStatusWithLabel::paint(painter, content, m_status, false);

    const double dividerX = width() - kArrowWidth;
    painter.setPen(QPen(theme.dividerColor, 1));
    painter.drawLine(QPointF(dividerX, 12), QPointF(dividerX, height() - 12));

    // A 10 by 5 downward triangle centred in the 40 px section right of the divider.
    const QPointF centre(width() - kArrowWidth / 2.0, height() / 2.0);
    QPainterPath arrow;
    arrow.moveTo(centre + QPointF(-5, -2.5));
    arrow.lineTo(centre + QPointF(5, -2.5));
    arrow.lineTo(centre + QPointF(0, 2.5));
    arrow.closeSubpath();
    painter.fillPath(arrow,
                     palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
}

} // namespace kestrio
