#include "app/widgets/page_built_when_shown.h"

#include <QVBoxLayout>

#include <utility>

namespace kestrio {

PageBuiltWhenShown::PageBuiltWhenShown(std::function<QWidget *()> make, QWidget *parent)
    : QWidget(parent)
    , m_make(std::move(make))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void PageBuiltWhenShown::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_make)
        return;
    const std::function<QWidget *()> make = std::exchange(m_make, nullptr);
    m_page = make();
    if (!m_page)
        return;
    m_layout->addWidget(m_page);
    // Shown and laid out now, before the holder's first paint: a page added to a
    // shown widget would otherwise show itself only in a later event-loop step.
    m_page->show();
    m_layout->activate();
}

} // namespace kestrio
