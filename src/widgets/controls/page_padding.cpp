/*
 * Wraps a child in a vertical layout whose margins are the theme's page padding, with each flagged
 * side set to zero.
 */
#include "widgets/controls/page_padding.h"

#include "widgets/controls/kit_style.h"

#include <QVBoxLayout>

namespace kestrio {

PagePadding::PagePadding(QWidget *child, const Flags &flags, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(marginsFor(flags));
    // With a null child the result is an empty padded widget.
    if (child) {
        layout->addWidget(child);
    }
}

QMargins PagePadding::marginsFor(const Flags &flags)
{
    const QMargins page = kit::extras().pagePadding;
    // Each flag zeroes only its own side; for example, noTop on a padding of 24, 8, 24, 8 gives
    // 24, 0, 24, 8.
    return {flags.noLeft ? 0 : page.left(), flags.noTop ? 0 : page.top(), flags.noRight ? 0 : page.right(),
            flags.noBottom ? 0 : page.bottom()};
}

} // namespace kestrio
