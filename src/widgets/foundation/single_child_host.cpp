#include "widgets/foundation/single_child_host.h"

#include <QVBoxLayout>

namespace kestrio {

SingleChildHost::SingleChildHost(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void SingleChildHost::setContent(QWidget *content)
{
    if (content == m_content) {
        return;
    }
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
        m_content->hide();
    }
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
        // Below whatever the host shows over its content (a dialog, a barrier, a snack bar).
        content->lower();
        content->show();
    }
}

} // namespace kestrio
