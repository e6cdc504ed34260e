/*
 * A combo box of empties amounts whose items are built once, while refresh recomputes their texts,
 * the current index and the width from m_amount. Choosing a listed item sets the amount and
 * reports it; choosing the last item, one past m_largest, opens a number dialog instead and
 * reports only a positive answer. The owner pushes amounts with setOwnerAmount. The closed box is
 * painted by hand: a rounded frame, the fitted amount, a divider and a down arrow.
 */
#include "cart/widgets/empties_amount_drop_down.h"

#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/key_stroke_gate.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kestrio {

namespace {
constexpr int kHeight = 36;
constexpr int kEntryWidth = 48;
constexpr double kRadius = 8;
constexpr int kArrowBox = 24;
constexpr int kSideGaps = 8;
} // namespace

EmptiesAmountDropDown::EmptiesAmountDropDown(std::optional<int> amount, bool allowNull, OnChanged onChanged,
                                             int largestListed, QWidget *parent)
    : DropDown(parent)
    , m_amount(amount)
    , m_ownerAmount(amount)
    , m_allowNull(allowNull)
    , m_largest(std::max(0, largestListed))
    , m_onChanged(std::move(onChanged))
{
    for (const std::optional<int> &item : generateItems(allowNull, m_largest)) {
        // Item data holds the amount, an invalid QVariant for none; the texts stay empty here and
        // refresh fills them in.
        addItem(QString(), item ? QVariant(*item) : QVariant());
        setItemData(count() - 1, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    setFont(currentTheme().textTheme.titleMedium.font());
    // A long count takes the room it needs where the row has it, but never widens the
    // narrow side column: there it gives up room down to an entry's width.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    view()->setTextElideMode(Qt::ElideNone);
    drawListedTextsAligned();
    connect(this, &QComboBox::activated, this, &EmptiesAmountDropDown::onChosen);
    refresh();
}

QList<std::optional<int>> EmptiesAmountDropDown::generateItems(bool allowNull, int largestListed)
{
    QList<std::optional<int>> items;
    if (allowNull)
        items.append(std::nullopt);
    // The loop runs to largestListed + 1: with allowNull and largestListed 25 there are 28 items,
    // none, 0 to 25, and 26 for "more".
    for (int value = 0; value <= largestListed + 1; ++value)
        items.append(value);
    return items;
}

QString EmptiesAmountDropDown::listText(const std::optional<int> &item, const std::optional<int> &current,
                                        int largestListed)
{
    if (!item)
        return QStringLiteral("-");
    if (*item <= largestListed)
        return QString::number(*item);
    // The "more" text depends on the current amount, which is why refresh rewrites every item text
    // on each change.
    return AmountDropDown::moreText(current.value_or(0), largestListed);
}

QString EmptiesAmountDropDown::closedText(const std::optional<int> &current, bool allowNull)
{
    // Without allowNull an unset amount shows nothing, since no item matches it.
    if (!current)
        return allowNull ? QStringLiteral("-") : QString();
    return QString::number(*current);
}

void EmptiesAmountDropDown::setOwnerAmount(const std::optional<int> &amount)
{
    // The check is against the last owner amount, not the shown one: owner 3, user picks 5, owner
    // sends 3 again, and 5 stays.
    if (amount == m_ownerAmount)
        return;
    m_ownerAmount = amount;
    m_amount = amount;
    refresh();
}

void EmptiesAmountDropDown::refresh()
{
    const QList<std::optional<int>> items = generateItems(m_allowNull, m_largest);
    for (int i = 0; i < items.size(); ++i)
        setItemText(i, listText(items.at(i), m_amount, m_largest));
    int index = -1;
    if (!m_amount)
        index = m_allowNull ? 0 : -1;
    else
        index = (m_allowNull ? 1 : 0) + std::min(std::max(*m_amount, 0), m_largest + 1);
    setCurrentIndex(index);
    setAccessibleDescription(closedText(m_amount, m_allowNull));
    // The width follows the count shown.
    updateGeometry();
    update();
}

void EmptiesAmountDropDown::onChosen(int index)
{
    const QVariant amountData = itemData(index);
    // Invalid item data marks the none item.
    if (!amountData.isValid()) {
        m_amount = std::nullopt;
    } else if (amountData.toInt() > m_largest) {
        // Until the dialog answers, the drop-down keeps showing the amount.
        refresh();
        // The coroutine is started but not awaited, so this returns at once and the callback runs
        // later, only for a positive answer.
        askForAmount();
        return;
    } else {
        m_amount = amountData.toInt();
    }
    refresh();
    if (m_onChanged)
        m_onChanged(m_amount);
}

QCoro::Task<> EmptiesAmountDropDown::askForAmount()
{
    // A second choice of "more" while the dialog is open is ignored.
    if (m_asking)
        co_return;
    // The widget can be destroyed while the dialog is open, so this guard is checked after the
    // await before any member is touched.
    QPointer<EmptiesAmountDropDown> self(this);
    DialogHost *host = DialogHost::of(this);
    if (host == nullptr) {
        qWarning() << "EmptiesAmountDropDown: no dialog host for the number dialog";
        co_return;
    }
    m_asking = true;
    try {
        auto *dialog = new NumberInputDialog(m_amount ? QString::number(*m_amount) : QString());
        const QVariant answer = co_await host->showDialog(new DialogFrame(dialog, 4));
        if (!self)
            co_return;
        m_asking = false;
        // Cancel, a dismissal, 0, negatives and non-numbers change nothing.
        if (answer.isValid() && answer.toInt() >= 1) {
            m_amount = answer.toInt();
            refresh();
            if (m_onChanged)
                m_onChanged(m_amount);
        }
        Q_EMIT numberDialogFinished();
    } catch (...) {
        qWarning() << "EmptiesAmountDropDown: number dialog failed";
        // The flag is cleared only while the widget still exists.
        if (self)
            self->m_asking = false;
    }
}

QSize EmptiesAmountDropDown::sizeHint() const
{
    // The preferred width follows the shown amount's text: 2 px of frame, the number box, the side
    // gaps and the arrow box.
    const int numberBox = AmountDropDown::numberBoxWidth(fontMetrics(), closedText(m_amount, m_allowNull));
    return {2 + numberBox + kSideGaps + kArrowBox, kHeight};
}

QSize EmptiesAmountDropDown::minimumSizeHint() const
{
    // The smallest width keeps room for one entry: 2 + 48 + 8 + 24 = 82 px.
    return {2 + kEntryWidth + kSideGaps + kArrowBox, kHeight};
}

void EmptiesAmountDropDown::keyPressEvent(QKeyEvent *e)
{
    // Activation keys open the list instead of taking the combo box's own key handling.
    if (KeyStrokeGate::isActivationKey(e->key())) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void EmptiesAmountDropDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme &t = currentTheme();
    // The half-pixel inset puts the 1 px frame on pixel centres so it draws sharp.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(hasFocus() ? t.colorScheme.primary : t.dividerColor, hasFocus() ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, kRadius, kRadius);

    // The arrow box sits at the right with half a side gap after it; the number is centred in the
    // area to its left.
    const double iconLeft = width() - kArrowBox - kSideGaps / 2.0;
    p.setFont(font());
    p.setPen(isEnabled() ? t.textTheme.titleMedium.color : QColor::fromRgba(0x61000000));
    const QRectF text(1, 0, iconLeft - 3, height());
    p.drawText(
        text, Qt::AlignCenter,
        AmountDropDown::fittedNumber(fontMetrics(), closedText(m_amount, m_allowNull), int(text.width())));
    // A 1 px divider, inset 6 px top and bottom, separates the number from the arrow.
    p.fillRect(QRectF(iconLeft - 2, 6, 1, height() - 12), t.dividerColor);
    const QPointF c(iconLeft + kArrowBox / 2.0, height() / 2.0);
    QPainterPath arrow;
    arrow.moveTo(c.x() - 5, c.y() - 2.5);
    arrow.lineTo(c.x() + 5, c.y() - 2.5);
    arrow.lineTo(c.x(), c.y() + 2.5);
    arrow.closeSubpath();
    p.fillPath(arrow, isEnabled() ? QColor::fromRgba(0x8A000000) : QColor::fromRgba(0x61000000));
}

} // namespace kestrio
