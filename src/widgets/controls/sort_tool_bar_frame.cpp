/*
 * Builds the sort tool bar's frame: a filled band above a primary-coloured line. The band has a
 * left half with the sort-by label and the caller's drop-down, and a right half with the caller's
 * view switch, split by a thin translucent white divider. Adding the given widgets to the layouts
 * reparents them into the halves. The accessors hand the parts back so callers can adjust them.
 * The frame keeps a fixed height.
 */
#include "widgets/controls/sort_tool_bar_frame.h"

#include "l10n/s.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/line_divider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrio {

namespace {
// Side padding of the band in compact mode; otherwise the theme's big spacing is used.
constexpr int kCompactPadding = 8;
constexpr int kPartPaddingY = 8;
constexpr int kToolGap = 8;
constexpr int kSeparatorSpace = 2;
} // namespace

QColor SortToolBarFrame::bandColor()
{
    const Theme &t = currentTheme();
    // Without theme extras the band falls back to white.
    return t.extras ? t.extras->bandBackgroundColor : QColor(Qt::white);
}

SortToolBarFrame::SortToolBarFrame(bool compact, QWidget *dropDown, QWidget *viewSwitch, QWidget *parent)
    : QWidget(parent)
    , m_dropDown(dropDown)
    , m_switch(viewSwitch)
{
    const Theme &t = currentTheme();
    m_band = new QWidget(this);
    // Auto-fill with the Window role is what makes the band paint bandColor(); without it the
    // parent's background would show through.
    m_band->setAutoFillBackground(true);
    QPalette pal = m_band->palette();
    pal.setColor(QPalette::Window, bandColor());
    m_band->setPalette(pal);
    const int paddingX = compact ? kCompactPadding : kit::px(kit::extras().spacingBig);

    QFont sortFont = t.textTheme.labelLarge.font();
    // The sort-by label keeps the labelLarge family but is forced to 14 px bold.
    sortFont.setPixelSize(14);
    sortFont.setWeight(QFont::Bold);
    auto *sortBy = new ElidedLabel(S::sort_tool_bar_sort_by(), sortFont, t.colorScheme.primary, 1);
    m_sortBy = sortBy;

    // Left half: the label (it may shrink) and the drop-down.
    auto *left = new QWidget(m_band);
    auto *leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, kPartPaddingY, 0, kPartPaddingY);
    leftRow->setSpacing(0);
    leftRow->addWidget(sortBy, 0, Qt::AlignVCenter);
    leftRow->addSpacing(kToolGap);
    leftRow->addWidget(dropDown, 0, Qt::AlignVCenter);
    leftRow->addStretch(1);

    QColor separatorColor = Qt::white;
    separatorColor.setAlphaF(0.54);
    m_separator = new LineDivider(LineDividerSize::small, separatorColor, true);

    // Right half: the view switch at the end (it may shrink).
    auto *right = new QWidget(m_band);
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, kPartPaddingY, 0, kPartPaddingY);
    rightRow->setSpacing(0);
    rightRow->addStretch(1);
    rightRow->addWidget(viewSwitch, 0, Qt::AlignVCenter);

    auto *bandRow = new QHBoxLayout(m_band);
    bandRow->setContentsMargins(paddingX, 0, paddingX, 0);
    bandRow->setSpacing(0);
    // Both halves take stretch 1, so the separator stays at the band's middle whatever the widths
    // of the drop-down and the switch.
    bandRow->addWidget(left, 1);
    bandRow->addSpacing(kSeparatorSpace);
    bandRow->addWidget(m_separator);
    bandRow->addSpacing(kSeparatorSpace);
    bandRow->addWidget(right, 1);

    m_line = new LineDivider(LineDividerSize::medium, t.colorScheme.primary);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_band);
    column->addWidget(m_line);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

} // namespace kestrio
