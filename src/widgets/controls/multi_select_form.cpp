/*
 * Keeps a multi-select form's check boxes, toggle-all row and flow of cells in step with its
 * working copies of the options. Each tick changes m_options through setOption or setAll, and
 * syncChecks then mirrors the whole list back onto the widgets. relayoutFor recomputes the columns
 * only when the width changes, resizes every label, and adds or removes empty filler cells.
 * heightForWidth repeats the same column arithmetic without touching any widget. applyVariant
 * switches the apply button between a centred fixed width and full width, depending on the layout
 * variant.
 */
#include "widgets/controls/multi_select_form.h"

#include "widgets/controls/default_button.h"
#include "widgets/controls/full_width_selection_widget.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/selection_widget.h"
#include "widgets/foundation/flow_layout.h"
#include "widgets/foundation/layout_state.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace kestrio {

namespace {
constexpr int kGap = 16;
constexpr int kDividerHeight = 16;
constexpr int kApplyMinWidth = 300;

// A divider line of 1 in the middle of a band 16 high.
class SecondaryDivider : public QWidget {
public:
    explicit SecondaryDivider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(kDividerHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A 1-pixel line centred in the band: for a height of 16 it spans 7.5 to 8.5.
        p.fillRect(QRectF(0, height() / 2.0 - 0.5, width(), 1), currentTheme().colorScheme.secondary);
    }
};

// An empty cell that pads the last line; it asks for a cell's width but may shrink.
class EmptyCell : public QWidget {
public:
    explicit EmptyCell(QWidget *parent)
        : QWidget(parent)
    {
    }
    void setCellWidth(int width)
    {
        m_width = width;
        updateGeometry();
    }
    // A filler asks for a whole cell's width but may shrink to nothing, so it does not force the
    // line wider than the cells above it.
    QSize sizeHint() const override { return {m_width, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    int m_width = 0;
};
} // namespace

MultiSelectForm::MultiSelectForm(const QList<SelectionOption> &options, const QString &buttonText,
                                 std::function<void(const QList<SelectionOption> &)> onApply,
                                 const QString &toggleAllTitle, int maxColumns, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
    , m_onApply(std::move(onApply))
    , m_maxColumns(std::max(1, maxColumns))
{
    const TextStyle labelStyle = currentTheme().textTheme.bodyLarge;
    const QFont font = labelStyle.font();
    const QFontMetricsF fm(font);
    double longest = 0;
    for (const SelectionOption &o : m_options) {
        longest = std::max(longest, fm.horizontalAdvance(o.label));
    }
    // Rounded up so that the measured longest label fits in its cell.
    m_longest = static_cast<int>(std::ceil(longest));

    m_toggleAll = new FullWidthSelectionWidget(
        toggleAllTitle, false, [this](bool on) { setAll(on); }, font, labelStyle.color, this);
    m_grid = new QWidget(this);
    m_flow = new FlowLayout(m_grid, 0, 0);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setStretchItems(true);
    // Each cell captures its own index, and setOption ignores any index out of range.
    for (int i = 0; i < m_options.size(); ++i) {
        auto *cell = new SelectionWidget(
            m_options.at(i).label, m_options.at(i).selected, [this, i](bool on) { setOption(i, on); },
            m_longest, font, labelStyle.color, m_grid);
        m_cells.append(cell);
        m_flow->addWidget(cell);
    }
    m_apply = new DefaultButton({.onPressed =
                                     [this] {
                                         // Without an apply handler, pressing the button does
                                         // nothing.
                                         if (auto handler = m_onApply) {
                                             handler(selectedOptions());
                                         }
                                     },
                                 .label = buttonText},
                                this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(kGap);
    column->addWidget(m_toggleAll);
    column->addWidget(new SecondaryDivider(this));
    column->addWidget(m_grid);
    column->addSpacing(kGap);
    column->addWidget(m_apply);
    // Maximum vertically: the form may shrink below its height hint but does not grow past it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Ticks first, then columns for the current width, then the button variant. resizeEvent redoes
    // the last two once the form has its real width.
    syncChecks();
    relayoutFor(width());
    applyVariant();
}

QList<SelectionOption> MultiSelectForm::selectedOptions() const
{
    QList<SelectionOption> out;
    for (const SelectionOption &o : m_options) {
        if (o.selected) {
            out.append(SelectionOption{o.label, o.value, o.selected});
        }
    }
    return out;
}

void MultiSelectForm::setOption(int index, bool selected)
{
    if (index < 0 || index >= m_options.size()) {
        return;
    }
    m_options[index].selected = selected;
    syncChecks();
}

void MultiSelectForm::setAll(bool selected)
{
    for (SelectionOption &o : m_options) {
        o.selected = selected;
    }
    syncChecks();
}

void MultiSelectForm::syncChecks()
{
    // Ticked exactly when every option is (so also with no options at all).
    bool all = true;
    for (int i = 0; i < m_options.size(); ++i) {
        // Indexes m_cells by option index; the constructor builds one cell per option, so both
        // lists have the same length.
        m_cells.at(i)->setSelected(m_options.at(i).selected);
        all = all && m_options.at(i).selected;
    }
    m_toggleAll->setSelected(all);
}

void MultiSelectForm::relayoutFor(int width)
{
    // An unchanged width is skipped, because both resizeEvent and the constructor call this and
    // the filler churn would be wasted.
    if (width == m_laidOutWidth) {
        return;
    }
    m_laidOutWidth = width;
    m_columns = MultiSelectColumns::compute(width, m_longest, m_maxColumns);
    // Floored so that labels stay within the computed width.
    const int labelWidth = static_cast<int>(std::floor(m_columns.minLabelWidth));
    for (SelectionWidget *cell : m_cells) {
        cell->setLabelWidth(labelWidth, m_columns.wrapLabels);
    }
    // Empty cells keep the cells of the last line as wide as those above.
    const int wanted = m_columns.emptyCells(m_cells.size());
    // Removes or adds fillers until the last line is full; for example, 5 options in 2 columns
    // want 1 filler.
    while (m_fillers.size() > wanted) {
        QWidget *filler = m_fillers.takeLast();
        m_flow->removeWidget(filler);
        delete filler;
    }
    while (m_fillers.size() < wanted) {
        auto *filler = new EmptyCell(m_grid);
        m_fillers.append(filler);
        m_flow->addWidget(filler);
    }
    for (QWidget *filler : m_fillers) {
        // A filler takes a whole cell: the label width plus the cell chrome.
        static_cast<EmptyCell *>(filler)->setCellWidth(labelWidth + SelectionWidget::kChrome);
    }
    // Invalidating the flow and updating geometry make the flow and the enclosing layout ask again
    // for the new hints and height for width.
    m_flow->invalidate();
    updateGeometry();
}

void MultiSelectForm::applyVariant()
{
    const LayoutState *state = LayoutState::find(this);
    const LayoutVariant variant =
        state ? state->variant() : LayoutState::variantForWidth(window() ? window()->width() : 0);
    auto *column = static_cast<QVBoxLayout *>(layout());
    if (variant == LayoutVariant::wide) {
        m_apply->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_apply->setMinimumWidth(kApplyMinWidth);
        column->setAlignment(m_apply, Qt::AlignHCenter);
    } else {
        m_apply->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_apply->setMinimumWidth(0);
        column->setAlignment(m_apply, Qt::Alignment());
    }
}

bool MultiSelectForm::event(QEvent *e)
{
    // Reparenting or showing can place the form under a different LayoutState or window, so the
    // variant is checked again.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
        applyVariant();
    }
    return QWidget::event(e);
}

void MultiSelectForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    relayoutFor(width());
    applyVariant();
}

bool MultiSelectForm::hasHeightForWidth() const
{
    return true;
}

int MultiSelectForm::heightForWidth(int width) const
{
    // The flow's height for the cells as they will be sized at this width.
    const MultiSelectColumns columns = MultiSelectColumns::compute(width, m_longest, m_maxColumns);
    const int labelWidth = static_cast<int>(std::floor(columns.minLabelWidth));
    int gridHeight = 0;
    int lineHeight = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        const int h =
            SelectionWidget::cellHeight(m_cells.at(i)->label(), currentTheme().textTheme.bodyLarge.font(),
                                        labelWidth, columns.wrapLabels);
        lineHeight = std::max(lineHeight, h);
        // Closes a line after every columns.count cells and after the last cell, each line being
        // as high as its tallest cell. For example, 5 cells in 2 columns give lines of cells 0–1,
        // 2–3 and 4.
        if ((i + 1) % columns.count == 0 || i + 1 == m_cells.size()) {
            gridHeight += lineHeight;
            lineHeight = 0;
        }
    }
    // Adds the parts in the constructor's column order: gap, toggle row, divider band, grid, gap
    // and button.
    return kGap + m_toggleAll->sizeHint().height() + kDividerHeight + gridHeight + kGap
           + m_apply->sizeHint().height();
}

} // namespace kestrio
