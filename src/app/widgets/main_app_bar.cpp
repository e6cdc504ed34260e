/*
 * Holds a fixed-height row: the leading widget is inserted at index 0, then comes a stretch, then
 * the action is appended after it. The app-bar background is painted from the theme when one is
 * set.
 */
#include "app/widgets/main_app_bar.h"

#include "theme/apply_theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kestrio {

MainAppBar::MainAppBar(QWidget *leading, QWidget *action, int height, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_height(height)
{
    setObjectName(QStringLiteral("mainAppBar"));
    setFixedHeight(m_height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->setContentsMargins(4, 0, 16, 0);
    m_layout->setSpacing(0);
    // At first the stretch is the only item: leading goes before it and the action after it, so
    // the two sit at opposite ends.
    m_layout->addStretch(1);
    setLeading(leading);
    setAction(action);
}

void MainAppBar::setLeading(QWidget *leading)
{
    // Passing the current widget again returns early, so it is not deleted.
    if (leading == m_leading)
        return;
    // Deleting the old widget also takes it out of the layout. QPointer makes a widget deleted
    // elsewhere read as null here.
    delete m_leading;
    m_leading = leading;
    if (m_leading) {
        m_layout->insertWidget(0, m_leading, 0, Qt::AlignVCenter);
        m_leading->show();
    }
}

void MainAppBar::setAction(QWidget *action)
{
    if (action == m_action)
        return;
    delete m_action;
    m_action = action;
    if (m_action) {
        m_layout->addWidget(m_action, 0, Qt::AlignVCenter | Qt::AlignRight);
        m_action->show();
    }
}

QSize MainAppBar::sizeHint() const
{
    // The width comes from the layout, and the height is always the one given at construction.
    return QSize(QWidget::sizeHint().width(), m_height);
}

void MainAppBar::paintEvent(QPaintEvent *)
{
    const QColor background = currentTheme().appBar.backgroundColor;
    if (!background.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

} // namespace kestrio
