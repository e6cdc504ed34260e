#include "app/widgets/fonts_after_first_paint.h"

#include "theme/application_fonts.h"

#include <QEvent>
#include <QWidget>

namespace kestrio {

FontsAfterFirstPaint::FontsAfterFirstPaint(QWidget *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool FontsAfterFirstPaint::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Paint && !m_scheduled) {
        m_scheduled = true;
        watched->removeEventFilter(this);
        // Queued: the paint is finished and shown before the fonts are read.
        QMetaObject::invokeMethod(
            this, [] { registerApplicationFonts(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
}

} // namespace kestrio
