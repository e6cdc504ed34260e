#include "links/widgets/link_widget.h"

#include "links/provider/link_service_provider.h"
#include "platform/state/provider_container.h"
#include "theme/apply_theme.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kestrio {

namespace {

// Started without being awaited: nothing may escape, and the service stays alive.
QCoro::Task<> openDetached(std::shared_ptr<LinkService> service, LinkedAction action)
{
    try {
        co_await service->openLink(action);
    } catch (...) {
        qWarning() << "Opening a link failed by an unexpected error";
    }
}

} // namespace

LinkWidget::LinkWidget(ProviderContainer &container, const QString &text, LinkedAction action, QWidget *parent)
    : QLabel(parent), m_container(container), m_action(action)
{
    setText(text);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
    QFont f = font();
    f.setPixelSize(kFontSize);
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, currentTheme().primaryColor);
    setPalette(p);
}

void LinkWidget::activate()
{
    Q_EMIT activated(m_action);
    std::shared_ptr<LinkService> service = m_container.read(linkServiceProvider);
    if (service)
        openDetached(std::move(service), m_action);
}

void LinkWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QLabel::mousePressEvent(e);
}

void LinkWidget::mouseReleaseEvent(QMouseEvent *e)
{
    const bool tapped = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    update();
    if (tapped)
        activate();
    QLabel::mouseReleaseEvent(e);
}

void LinkWidget::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        activate();
        return;
    }
    QLabel::keyPressEvent(e);
}

void LinkWidget::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    QLabel::enterEvent(e);
}

void LinkWidget::leaveEvent(QEvent *e)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QLabel::leaveEvent(e);
}

void LinkWidget::paintEvent(QPaintEvent *e)
{
    if (m_hovered || m_pressed || hasFocus()) {
        // The touch feedback: a light wash of the link colour behind the text.
        QPainter painter(this);
        QColor wash = currentTheme().primaryColor;
        wash.setAlphaF(m_pressed ? 0.16 : 0.06);
        painter.fillRect(rect(), wash);
    }
    QLabel::paintEvent(e);
}

} // namespace kestrio
