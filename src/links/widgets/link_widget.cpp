#include "links/widgets/link_widget.h"

#include "links/provider/link_service_provider.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/focus_mark.h"
#include "widgets/foundation/key_stroke_gate.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kestrio {

namespace {

// Room around the text for the focus mark.
constexpr int kMargin = 4;

// Started without being awaited: nothing may escape, and the service stays alive.

} // namespace

LinkWidget::LinkWidget(ProviderContainer &container, const QString &text, LinkedAction action,
                       QWidget *parent)
    : WrappedLabel({}, parent)
    , m_container(container)
    , m_action(action)
{
    // A screen reader says what it is: a link to follow, not a text to read. Set before the
    // text, whose change Qt tells the reader of with the label's accessible.
    setAccessibleRole(this, QAccessible::Link);
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
    setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin / 2);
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
        // The task holds the service, so a page that goes away meanwhile cannot end it.
        startDetached(
            [](std::shared_ptr<LinkService> held, LinkedAction action) -> QCoro::Task<bool> {
                co_return co_await held->openLink(action);
            }(std::move(service), m_action),
            QStringLiteral("Opening a link"));
}

void LinkWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    WrappedLabel::mousePressEvent(e);
}

void LinkWidget::mouseReleaseEvent(QMouseEvent *e)
{
    const bool tapped =
        m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    update();
    if (tapped)
        activate();
    WrappedLabel::mouseReleaseEvent(e);
}

void LinkWidget::keyPressEvent(QKeyEvent *e)
{
    if (KeyStrokeGate::isActivationKey(e->key())) {
        activate();
        return;
    }
    WrappedLabel::keyPressEvent(e);
}

void LinkWidget::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    WrappedLabel::enterEvent(e);
}

void LinkWidget::leaveEvent(QEvent *e)
{
    m_hovered = false;
    m_pressed = false;
    update();
    WrappedLabel::leaveEvent(e);
}

void LinkWidget::paintEvent(QPaintEvent *e)
{
    if (m_hovered || m_pressed) {
        // The touch feedback: a light wash of the link colour behind the text.
        QColor wash = currentTheme().primaryColor;
        wash.setAlphaF(m_pressed ? 0.16 : 0.06);
        QPainter(this).fillRect(rect(), wash);
    }
    WrappedLabel::paintEvent(e);
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusMark(painter, QRectF(rect()), 4);
    }
}

QSize LinkWidget::minimumSizeHint() const
{
    // It may be as narrow as a few letters: the text wraps instead of being cut.
    const int narrow = std::min(sizeHint().width(), 4 * fontMetrics().averageCharWidth() + 2 * kMargin);
    return {narrow, heightForWidth(narrow)};
}

} // namespace kestrio
