/*
 * Mirrors the top-level rows of a flat model as Row records in m_rows, kept in display order,
 * where a removed row stays in place until its leave animation ends, so a display index and a
 * model row can differ. Model signals update m_rows and then call relayout, which measures the
 * rows that have widgets. It then makes or drops widgets according to whether each row's target
 * position meets the visible band plus the margin, and places every slot at its current animated
 * height. One progress value per row drives both parts of the animation: the height moves in the
 * first two thirds of the time, the opacity in the last third. Relayouts asked for by events are
 * queued through scheduleRelayout, so several changes in one event-loop step lead to one pass.
 */
#include "widgets/foundation/animated_keyed_list.h"

#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/widget_opacity.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScrollBar>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace kestrio {

namespace {
// The height changes during the first two thirds of the time, the opacity during the last third.
constexpr double kSizeShare = 2.0 / 3.0;
} // namespace

// Owned by m_rows through unique_ptr, so its address stays the same while the vector is reordered;
// the animation lambdas in startAnimation hold that address.
struct AnimatedKeyedList::Row {
    QString key;
    // The last measured full height and the width it was measured at; -1 before.
    int height = -1;
    int measuredWidth = -1;
    // The clipping holder of the row's widget while the row has one.
    QWidget *slot = nullptr;
    QWidget *widget = nullptr;
    QVariantAnimation *animation = nullptr;
    // 0 absent .. 1 fully there.
    double progress = 1;
    // Once set, the row no longer counts as a model row in displayIndexOfModelRow or relayout, and
    // it is never given a widget again.
    bool leaving = false;
    // Entered while the list was shown: it animates when it gets its widget.
    bool entering = false;
};

AnimatedKeyedList::AnimatedKeyedList(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

AnimatedKeyedList::~AnimatedKeyedList()
{
    // The animations are children of this widget and outlive m_rows, which is destroyed as soon as
    // this body ends; cutting them off first keeps their signals from reaching lambdas that hold
    // Row pointers.
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    for (auto &row : m_rows)
        if (row->animation)
            row->animation->disconnect(this);
}

// For example, progress 1/3 gives 0.5 and progress 0.8 gives 1; opacityFactor(0.8) is (0.8 - 2/3)
// / (1/3) = 0.4, and any progress up to 2/3 gives opacity 0.
double AnimatedKeyedList::sizeFactor(double progress)
{
    return std::clamp(progress / kSizeShare, 0.0, 1.0);
}

double AnimatedKeyedList::opacityFactor(double progress)
{
    return std::clamp((progress - kSizeShare) / (1.0 - kSizeShare), 0.0, 1.0);
}

void AnimatedKeyedList::setModel(QAbstractItemModel *model, int keyRole)
{
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    m_keyRole = keyRole;
    if (model) {
        // The rows are removed in rowsAboutToBeRemoved, while the model's rows still line up with
        // m_rows; rowsRemoved then only relayouts. Moves and layout changes are matched again by
        // key in syncOrder.
        m_modelConnections = {
            connect(model, &QAbstractItemModel::rowsInserted, this, &AnimatedKeyedList::onRowsInserted),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &AnimatedKeyedList::onRowsAboutToBeRemoved),
            connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { relayout(); }),
            connect(model, &QAbstractItemModel::rowsMoved, this, [this] { syncOrder(); }),
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { syncOrder(); }),
            connect(model, &QAbstractItemModel::modelReset, this, [this] { rebuildAll(); }),
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &tl, const QModelIndex &br) { onDataChanged(tl, br); }),
        };
    }
    // All rows are dropped and made again without animation, even when the model is the same as
    // before.
    rebuildAll();
}

void AnimatedKeyedList::setRowFactory(RowFactory factory)
{
    m_factory = std::move(factory);
}

void AnimatedKeyedList::setRowUpdater(RowUpdater updater)
{
    m_updater = std::move(updater);
}

void AnimatedKeyedList::setSpacing(int spacing)
{
    m_spacing = std::max(0, spacing);
    scheduleRelayout();
}

void AnimatedKeyedList::setEstimatedRowHeight(int height)
{
    // At least 1, so an unmeasured row never counts as having no height.
    m_estimate = std::max(1, height);
    scheduleRelayout();
}

void AnimatedKeyedList::setRealiseMargin(int margin)
{
    m_margin = std::max(0, margin);
    scheduleRelayout();
}

// Returns the first row with the key that is not leaving; when every match is leaving, the last
// one. With [A leaving, A] it returns the second A.
AnimatedKeyedList::Row *AnimatedKeyedList::rowByKey(const QString &key) const
{
    // A leaving row gives way to a new one with its key.
    Row *found = nullptr;
    for (const auto &row : m_rows) {
        if (row->key == key) {
            found = row.get();
            if (!row->leaving)
                break;
        }
    }
    return found;
}

QWidget *AnimatedKeyedList::rowWidget(const QString &key) const
{
    const Row *row = rowByKey(key);
    return row ? row->widget : nullptr;
}

int AnimatedKeyedList::realisedCount() const
{
    // Counts rows that have a slot, leaving ones included.
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const auto &r) { return r->slot != nullptr; }));
}

QVariantAnimation *AnimatedKeyedList::rowAnimation(const QString &key) const
{
    const Row *row = rowByKey(key);
    return row ? row->animation : nullptr;
}

int AnimatedKeyedList::rowExtent(const QString &key) const
{
    const Row *row = rowByKey(key);
    // For example, a full height of 120 at progress 1/3 gives 60.
    return row ? static_cast<int>(std::lround(fullHeight(*row) * sizeFactor(row->progress))) : 0;
}

double AnimatedKeyedList::rowOpacity(const QString &key) const
{
    const Row *row = rowByKey(key);
    return row ? opacityFactor(row->progress) : 0.0;
}

QSize AnimatedKeyedList::sizeHint() const
{
    return {0, m_total};
}

QSize AnimatedKeyedList::minimumSizeHint() const
{
    return {0, m_total};
}

// Skips leaving rows. With m_rows [A, B leaving, C], model row 1 maps to index 2. A row past the
// end maps to size(): inserting there appends, and the other callers read it as no row.
qsizetype AnimatedKeyedList::displayIndexOfModelRow(int modelRow) const
{
    int seen = 0;
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_rows.size()); ++i) {
        if (m_rows[i]->leaving)
            continue;
        if (seen == modelRow)
            return i;
        ++seen;
    }
    return static_cast<qsizetype>(m_rows.size());
}

void AnimatedKeyedList::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    // The list is flat, so rows under a parent are ignored.
    if (parent.isValid() || !m_model)
        return;
    // A row inserted while hidden or with animations off comes in at full size.
    const bool animate = AnimationSettings::enabled() && isVisible();
    // The inserted rows go in one after another, in front of the row that held model row `first`.
    const qsizetype at = displayIndexOfModelRow(first);
    for (int r = first; r <= last; ++r) {
        auto row = std::make_unique<Row>();
        row->key = m_model->index(r, 0).data(m_keyRole).toString();
        row->entering = animate;
        row->progress = animate ? 0.0 : 1.0;
        m_rows.insert(m_rows.begin() + at + (r - first), std::move(row));
    }
    // Rows inside the band get their widgets here, and realise starts their enter animation.
    relayout();
}

void AnimatedKeyedList::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const bool animate = AnimationSettings::enabled() && isVisible();
    // Working from last to first keeps the lower model rows in place, both when a row is marked
    // leaving and when it is erased.
    for (int r = last; r >= first; --r) {
        const qsizetype at = displayIndexOfModelRow(r);
        if (at >= static_cast<qsizetype>(m_rows.size()))
            continue;
        Row &row = *m_rows[at];
        // Only a row that has a widget and some visible height animates out; any other row is
        // dropped at once.
        if (animate && row.slot && sizeFactor(row.progress) > 0) {
            row.leaving = true;
            row.entering = false;
            // A leaving row takes no more input: its key is gone already.
            row.slot->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The focus is moved on before the row goes, so that it does not stay on a widget that
            // is about to leave.
            handFocusOn(row.slot);
            // The animation starts from the current progress, so a half-grown row shrinks back
            // from where it stands, in a time scaled to match.
            startAnimation(row, false);
        } else {
            unrealise(row);
            m_rows.erase(m_rows.begin() + at);
        }
    }
    // The new positions are worked out once the model has dropped the rows.
}

void AnimatedKeyedList::handFocusOn(QWidget *slot)
{
    // To the next control after the row, as Tab would, and where it can be seen.
    KeysHandover::passOn(slot);
}

// Only rows with widgets are refreshed here; the others read their data when realise makes their
// widget.
void AnimatedKeyedList::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_model || topLeft.parent().isValid())
        return;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const qsizetype at = displayIndexOfModelRow(r);
        if (at >= static_cast<qsizetype>(m_rows.size()))
            continue;
        Row &row = *m_rows[at];
        if (!row.slot)
            continue;
        const QModelIndex index = m_model->index(r, 0);
        // Without an updater, or when it returns false, a new widget is made. The old one is
        // hidden at once and deleted later.
        if (!m_updater || !m_updater(row.widget, index)) {
            row.widget->hide();
            row.widget->deleteLater();
            row.widget = m_factory ? m_factory(index) : new QWidget;
            row.widget->setParent(row.slot);
            row.widget->show();
        }
        // Makes the next relayout measure the row again.
        row.measuredWidth = -1;
    }
    relayout();
}

// Rebuilds m_rows in model order. Each row that is not leaving and whose key is still in the model
// keeps its widget and animation. A key with no row gets a new unmeasured row without animation.
void AnimatedKeyedList::syncOrder()
{
    if (!m_model)
        return;
    QHash<QString, Row *> byKey;
    std::vector<std::unique_ptr<Row>> old = std::move(m_rows);
    m_rows.clear();
    for (auto &row : old)
        if (!row->leaving)
            byKey.insert(row->key, row.get());
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QString key = m_model->index(r, 0).data(m_keyRole).toString();
        // byKey holds one row per key, so with duplicate keys the later model rows find an already
        // moved-out entry and get new rows.
        auto it = std::find_if(old.begin(), old.end(),
                               [&](const auto &p) { return p && p.get() == byKey.value(key); });
        if (it != old.end()) {
            m_rows.push_back(std::move(*it));
        } else {
            auto row = std::make_unique<Row>();
            row->key = key;
            m_rows.push_back(std::move(row));
        }
    }
    // Rows that left without notice, and leaving ones, go at once.
    for (auto &row : old)
        if (row)
            unrealise(*row);
    relayout();
}

// Every row starts unmeasured and without a widget, at the estimated height.
void AnimatedKeyedList::rebuildAll()
{
    for (auto &row : m_rows)
        unrealise(*row);
    m_rows.clear();
    if (m_model) {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            auto row = std::make_unique<Row>();
            row->key = m_model->index(r, 0).data(m_keyRole).toString();
            m_rows.push_back(std::move(row));
        }
    }
    relayout();
}

// Uses the height for the current width when the widget supports that, otherwise its size hint,
// and never less than its minimums or 0. Before the list has a width, the hint is used.
int AnimatedKeyedList::measure(QWidget *widget) const
{
    const int w = width();
    int h = (w > 0 && widget->hasHeightForWidth()) ? widget->heightForWidth(w) : widget->sizeHint().height();
    return std::max({h, widget->minimumSizeHint().height(), widget->minimumHeight(), 0});
}

int AnimatedKeyedList::fullHeight(const Row &row) const
{
    return row.height >= 0 ? row.height : m_estimate;
}

void AnimatedKeyedList::realise(Row &row, const QModelIndex &index)
{
    // The slot clips the widget: the slot takes the animated extent and the widget keeps its full
    // height inside it.
    row.slot = new QWidget(this);
    row.slot->setObjectName(QStringLiteral("animatedKeyedListSlot"));
    // When the widget's hint changes, a LayoutRequest comes to its parent, the slot; eventFilter
    // catches it there.
    row.slot->installEventFilter(this);
    row.widget = m_factory ? m_factory(index) : new QWidget;
    row.widget->setParent(row.slot);
    row.height = measure(row.widget);
    row.measuredWidth = width();
    // A row that was entering starts its animation only here, so it grows where it can be seen.
    if (row.entering) {
        row.entering = false;
        startAnimation(row, true);
    }
    applyOpacity(row);
    row.slot->show();
    row.widget->show();
}

// The measured height is kept, so a row without a widget still takes its true place.
void AnimatedKeyedList::unrealise(Row &row)
{
    if (row.animation) {
        row.animation->disconnect(this);
        row.animation->stop();
        row.animation->deleteLater();
        row.animation = nullptr;
    }
    // A row that is not leaving shows at full size the next time it gets a widget.
    if (!row.leaving)
        row.progress = 1;
    row.entering = false;
    if (row.slot) {
        // Later: the row's own control may still be in the signal that led here.
        row.slot->removeEventFilter(this);
        row.slot->hide();
        row.slot->deleteLater();
        row.slot = nullptr;
        row.widget = nullptr;
    }
}

void AnimatedKeyedList::startAnimation(Row &row, bool entering)
{
    if (row.animation) {
        row.animation->disconnect(this);
        row.animation->stop();
        row.animation->deleteLater();
    }
    auto *animation = new QVariantAnimation(this);
    const double from = row.progress;
    const double to = entering ? 1.0 : 0.0;
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The duration is scaled by the distance: going from 0.4 to 0 takes 0.4 × 500 = 200 ms, and
    // never less than 1 ms.
    animation->setDuration(std::max(1, static_cast<int>(std::lround(kDurationMs * std::abs(to - from)))));
    Row *target = &row;
    connect(animation, &QVariantAnimation::valueChanged, this, [this, target](const QVariant &value) {
        target->progress = value.toDouble();
        applyOpacity(*target);
        relayout();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, target] { finishAnimation(target); });
    row.animation = animation;
    animation->start();
}

void AnimatedKeyedList::finishAnimation(Row *row)
{
    // Returns without doing anything when the row is no longer listed.
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [row](const auto &p) { return p.get() == row; });
    if (it == m_rows.end())
        return;
    if (row->leaving) {
        unrealise(*row);
        m_rows.erase(it);
    } else {
        // An entered row ends at exactly 1, whatever the last value of the animation was.
        row->animation->disconnect(this);
        row->animation->deleteLater();
        row->animation = nullptr;
        row->progress = 1;
        applyOpacity(*row);
    }
    relayout();
}

void AnimatedKeyedList::applyOpacity(Row &row)
{
    if (!row.slot)
        return;
    setWidgetOpacity(row.slot, opacityFactor(row.progress));
}

// Takes the nearest scroll area whose viewport holds this list, not one it sits in some other way.
// Scrolling and viewport resizes then lead to a relayout.
void AnimatedKeyedList::findScrollArea()
{
    QAbstractScrollArea *area = nullptr;
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *candidate = qobject_cast<QAbstractScrollArea *>(p);
            candidate && candidate->viewport()->isAncestorOf(this)) {
            area = candidate;
            break;
        }
    }
    if (area == m_scrollArea)
        return;
    if (m_scrollArea)
        m_scrollArea->verticalScrollBar()->disconnect(this);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_scrollArea = area;
    m_viewport = area ? area->viewport() : nullptr;
    if (area) {
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { relayout(); });
        m_viewport->installEventFilter(this);
    }
}

// Gives the viewport's rectangle in this list's coordinates; for example, with the page scrolled
// 300 down, the band starts at y = 300. Without a scroll area it uses the window. While hidden it
// is empty, and relayout then neither makes nor drops widgets.
QRect AnimatedKeyedList::visibleBand() const
{
    if (!isVisible())
        return {};
    const QWidget *frame = m_viewport ? m_viewport.data() : window();
    return {mapFrom(frame, QPoint(0, 0)), frame->size()};
}

bool AnimatedKeyedList::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
        findScrollArea();
        scheduleRelayout();
        break;
    case QEvent::Show:
        findScrollArea();
        scheduleRelayout();
        break;
    case QEvent::Resize:
    case QEvent::Move:
        // Size and position are handled at once, because the width decides the measured heights
        // and the position decides the band.
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool AnimatedKeyedList::eventFilter(QObject *watched, QEvent *e)
{
    // Any LayoutRequest schedules a pass; only a request from a row's slot also clears that row's
    // measurement.
    if (watched == m_viewport && e->type() == QEvent::Resize) {
        scheduleRelayout();
    } else if (e->type() == QEvent::LayoutRequest) {
        // A row's widget asks for another height.
        for (auto &row : m_rows)
            if (row->slot == watched)
                row->measuredWidth = -1;
        scheduleRelayout();
    }
    return QWidget::eventFilter(watched, e);
}

void AnimatedKeyedList::scheduleRelayout()
{
    // At most one queued pass is waiting at a time.
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_relayoutPending = false;
            relayout();
        },
        Qt::QueuedConnection);
}

void AnimatedKeyedList::relayout()
{
    // A call made during a pass, for example from a Resize raised by setGeometry, is queued
    // instead of running nested.
    if (m_inRelayout) {
        scheduleRelayout();
        return;
    }
    m_inRelayout = true;
    const int w = width();

    // Rows never measured are assumed as high as the measured ones are on average.
    qint64 sum = 0;
    int count = 0;
    for (const auto &row : m_rows) {
        if (row->height >= 0) {
            sum += row->height;
            ++count;
        }
    }
    // For example, measured heights of 100 and 140 make 120 the estimate for every unmeasured row.
    if (count > 0)
        m_estimate = std::max(1, static_cast<int>(sum / count));

    // Which rows get a widget is decided on the layout the rows head for, so that rows
    // that only begin to grow do not pull every other row into view.
    const QRect band = visibleBand();
    const QWidget *focus = QApplication::focusWidget();
    bool realisedChanged = false;
    int y = 0;
    int modelRow = 0;
    for (auto &holder : m_rows) {
        Row &row = *holder;
        // Leaving rows have no model row, and they are never realised.
        const int thisModelRow = row.leaving ? -1 : modelRow++;
        if (row.slot && row.measuredWidth != w) {
            row.height = measure(row.widget);
            row.measuredWidth = w;
        }
        const int target = row.leaving
                               ? static_cast<int>(std::lround(fullHeight(row) * sizeFactor(row.progress)))
                               : fullHeight(row);
        // With the band from 300 to 799 and a margin of 200, a row at y = 1000 is outside it,
        // since 1000 is not below 999.
        const bool inBand =
            band.isValid() && y < band.bottom() + m_margin && y + target > band.top() - m_margin;
        // A row that holds the focus keeps its widget even outside the band.
        const bool holdsFocus = row.slot && focus && row.slot->isAncestorOf(focus);
        if (!row.slot && inBand && !row.leaving && m_model) {
            realise(row, m_model->index(thisModelRow, 0));
            realisedChanged = true;
        } else if (row.slot && band.isValid() && !inBand && !holdsFocus && !row.leaving) {
            // (A hidden list keeps its rows: it is shown again as it was.)
            unrealise(row);
            realisedChanged = true;
        }
        // An entering row that got no widget appears whole and does not animate later.
        if (!row.slot && row.entering) {
            row.entering = false;
            row.progress = 1;
        }
        y += (row.leaving ? static_cast<int>(std::lround(fullHeight(row) * sizeFactor(row.progress)))
                          : fullHeight(row))
             + m_spacing;
    }

    // Where the rows stand now, with the growing and shrinking ones at their current size.
    y = 0;
    int lastGap = 0;
    for (auto &holder : m_rows) {
        Row &row = *holder;
        const double factor = sizeFactor(row.progress);
        const int full = fullHeight(row);
        const int extent = static_cast<int>(std::lround(full * factor));
        if (row.slot) {
            row.slot->setGeometry(0, y, w, extent);
            row.widget->setGeometry(0, 0, w, full);
        }
        // The gap after a row scales with it, so a row at progress 1/3 with spacing 8 adds 60 + 4.
        // The last gap is cut from the total.
        lastGap = static_cast<int>(std::lround(m_spacing * factor));
        y += extent + lastGap;
    }
    const int total = std::max(0, y - lastGap);
    // Only a changed total calls updateGeometry, which lets the page around the list resize it.
    if (total != m_total) {
        m_total = total;
        updateGeometry();
    }
    m_inRelayout = false;
    // Emitted after m_inRelayout is cleared, so handlers may call relayout again.
    if (realisedChanged)
        Q_EMIT rowsRealised();
}

} // namespace kestrio
