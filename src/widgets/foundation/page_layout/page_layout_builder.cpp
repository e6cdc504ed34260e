#include "widgets/foundation/page_layout/page_layout_builder.h"

#include "widgets/foundation/page_layout/layout_data.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace kestrio {

PageLayoutBuilder::PageLayoutBuilder(QWidget *mainChild, QWidget *sideChild, QWidget *parent)
    : QWidget(parent)
    , m_main(mainChild)
    , m_side(sideChild)
{
    Q_ASSERT(mainChild != nullptr);
    m_main->setParent(this);
    if (m_side) {
        m_side->setParent(this);
    }
    watchLayoutData();
}

QSize PageLayoutBuilder::sizeHint() const
{
    return m_main ? m_main->sizeHint() : QWidget::sizeHint();
}

QSize PageLayoutBuilder::minimumSizeHint() const
{
    return QSize(0, 0);
}

bool PageLayoutBuilder::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchLayoutData();
        break;
    case QEvent::Resize:
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void PageLayoutBuilder::watchLayoutData()
{
    LayoutData *holder = LayoutData::find(parentWidget());
    if (holder != m_data) {
        if (m_data) {
            disconnect(m_data, nullptr, this, nullptr);
        }
        m_data = holder;
        if (holder) {
            connect(holder, &LayoutData::dataChanged, this, &PageLayoutBuilder::relayout);
        }
    }
    relayout();
}

void PageLayoutBuilder::relayout()
{
    if (!m_main) {
        return;
    }
    const auto current = m_data ? m_data->data() : std::nullopt;
    if (!current) {
        m_main->setGeometry(rect());
        m_main->show();
        if (m_side) {
            m_side->hide();
        }
        return;
    }
    // A builder narrower than the page (inside a padding) keeps its content within itself.
    const int total = std::min(static_cast<int>(std::round(current->totalWidth)), width());
    const int x = current->widthCapped ? (width() - total) / 2 : 0;
    const int h = height();
    const bool twoColumns = current->sideColumnShown && m_side;
    if (twoColumns) {
        const int mainWidth = std::min(static_cast<int>(std::round(current->mainColumnWidth)), total);
        m_main->setGeometry(x, 0, mainWidth, h);
        m_side->setGeometry(x + mainWidth, 0, total - mainWidth, h);
        m_side->show();
    } else {
        m_main->setGeometry(x, 0, total, h);
        if (m_side) {
            m_side->hide();
        }
    }
    m_main->show();
}

} // namespace kestrio
