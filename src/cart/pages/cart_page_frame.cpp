#include "cart/pages/cart_page_frame.h"

#include "cart/widgets/cart_card_column.h"
#include "cart/widgets/cart_line_list_model.h"
#include "l10n/s.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/keyboard_scroll_area.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"
#include "widgets/foundation/reading_tab_order.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

namespace {

QScrollArea *scrolling(QWidget *content, QScrollArea *area)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

QVBoxLayout *part(QVBoxLayout *into, int spacing)
{
    auto *w = new QWidget;
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    into->addWidget(w);
    return column;
}

// The name of the control of the part that holds the focus: the focused widget itself, or
// the nearest named widget around it (the focus may sit in an unnamed inner widget).
QString focusedControlName(QVBoxLayout *part)
{
    QWidget *holder = part->parentWidget();
    for (QWidget *w = QApplication::focusWidget(); w && holder->isAncestorOf(w); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}

void clear(QVBoxLayout *part, const QWidget *kept)
{
    for (int index = part->count() - 1; index >= 0; --index) {
        if (kept && part->itemAt(index)->widget() == kept)
            continue;
        QLayoutItem *item = part->takeAt(index);
        if (QWidget *child = item->widget()) {
            child->hide();
            // Later: the control that led here may still be in its own signal.
            child->deleteLater();
        }
        delete item;
    }
}

} // namespace

CartPageFrame::CartPageFrame(const QString &title, MainColumnKeys keys, QWidget *parent)
    : QWidget(parent)
{
    auto *main = new QWidget;
    m_mainColumn = new QVBoxLayout(main);
    m_mainColumn->setContentsMargins(8, 8, 8, 16);
    m_mainColumn->setSpacing(8);
    m_top = part(m_mainColumn, 8);
    m_bottom = part(m_mainColumn, 8);
    m_mainColumn->addStretch(1);
    m_mainScroll =
        scrolling(main, keys == MainColumnKeys::wholeColumn ? new KeyboardScrollArea : new QScrollArea);
    m_mainScroll->setObjectName(QStringLiteral("cartScroll"));
    setAccessibleRole(m_mainScroll, QAccessible::Pane);
    m_mainScroll->setAccessibleName(title);

    auto *side = new QWidget;
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(8, 8, 8, 8);
    m_side = part(sideColumn, 8);
    sideColumn->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new HeaderWidget(title));
    QScrollArea *sideScroll = scrolling(side, new QScrollArea);
    setAccessibleRole(sideScroll, QAccessible::Pane);
    sideScroll->setAccessibleName(S::cart_options_header());
    layout->addWidget(new PageLayoutBuilder(m_mainScroll, sideScroll), 1);
}

CartPageFrame *CartPageFrame::fill(QWidget *page, const QString &title, MainColumnKeys keys)
{
    auto *frame = new CartPageFrame(title, keys, page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return frame;
}

void CartPageFrame::addList(QWidget *list)
{
    m_mainColumn->insertWidget(1 + m_lists, list);
    ++m_lists;
}

AnimatedKeyedList *CartPageFrame::addLineList(CartLineListModel *model, const QString &name,
                                              AnimatedKeyedList::RowFactory factory,
                                              AnimatedKeyedList::RowUpdater updater)
{
    auto *list = new AnimatedKeyedList;
    list->setSpacing(CartCardColumn::cardGap());
    list->setObjectName(name);
    list->setRowFactory(std::move(factory));
    list->setRowUpdater(std::move(updater));
    list->setModel(model, KeyedListModel::KeyRole);
    connect(list, &AnimatedKeyedList::rowsRealised, this, &CartPageFrame::scheduleTabOrder);
    addList(list);
    return list;
}

QString CartPageFrame::clearParts(const QWidget *kept)
{
    QString focusName;
    QWidget *focus = QApplication::focusWidget();
    if (kept && focus && (focus == kept || kept->isAncestorOf(focus)))
        focus = nullptr;
    for (QVBoxLayout *p : {m_top, m_bottom, m_side}) {
        if (focus && p->parentWidget()->isAncestorOf(focus)) {
            focusName = focusedControlName(p);
            // Hiding the focused control would hand the focus down the chain, out of the
            // page; the page holds it until the control's successor stands.
            setFocus(Qt::OtherFocusReason);
        }
    }
    for (QVBoxLayout *p : {m_top, m_bottom, m_side})
        clear(p, kept);
    return focusName;
}

void CartPageFrame::partsRebuilt(const QString &focusName)
{
    // Shown at once, not after the layout's queued show: the page is whole when this returns.
    for (QVBoxLayout *p : {m_top, m_bottom, m_side})
        for (int i = 0; i < p->count(); ++i)
            if (QWidget *w = p->itemAt(i)->widget())
                w->show();
    if (!focusName.isEmpty()) {
        // The parts just dropped are still there, hidden, until they are deleted.
        for (QWidget *again : findChildren<QWidget *>(focusName)) {
            if (again->isVisibleTo(this)) {
                giveFocusInView(again);
                break;
            }
        }
    }
    // At once: new parts join the Tab chain at its end, and the page may be asked for its
    // first control before a queued pass (uncovered as it rebuilds, it takes the keys).
    setTabOrderInReadingOrder(this);
}

void CartPageFrame::scheduleTabOrder()
{
    if (m_tabOrderPending)
        return;
    m_tabOrderPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_tabOrderPending = false;
            setTabOrderInReadingOrder(this);
        },
        Qt::QueuedConnection);
}

} // namespace kestrio
