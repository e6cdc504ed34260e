/*
 * Stacks a fixed-height coloured line above the given child in a column with no margins or
 * spacing. Added to the layout, the child is reparented to this widget. A null child leaves only
 * the line.
 */
#include "app/widgets/bottom_navigation_bar_wrapper.h"

#include <QVBoxLayout>

namespace kestrio {

BottomNavigationBarWrapper::BottomNavigationBarWrapper(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("bottomBarLine"));
    line->setFixedHeight(kLineHeight);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // autoFillBackground makes the palette colour paint. The style sheet sets the same colour
    // value, so a style sheet from the application cannot replace it.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kLineColor));
    line->setPalette(palette);
    // The application style sheet must not repaint the line.
    line->setStyleSheet(QStringLiteral("background-color: #F44336;"));
    layout->addWidget(line);
    if (m_child)
        layout->addWidget(m_child);
}

} // namespace kestrio
