/*
 * Draws one snack bar from a `SnackBar` description. The bar holds either the caller's content
 * widget or a white wrapped label of the text. It is announced to screen readers as a notification
 * named by the text. A single-shot timer starts at the first show and dismisses the bar with the
 * timeout reason. `dismiss` runs once: it hides the bar, emits `closed` and schedules deletion
 * unless a listener already destroyed it. `placement` computes the bar's rectangle at the bottom
 * of a host size from the margin, the optional fixed width and the height for that width.
 * `paintEvent` fills a rounded box with the background and an optional border.
 */
#include "widgets/foundation/snack_bar_view.h"

#include "theme/apply_theme.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/accessibility/accessible_role.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kestrio {

namespace {

constexpr QRgb kDefaultBackground = 0xFF333333; // light-on-dark bar of the standard theme
const QMargins kFloatingMargin(15, 5, 15, 10);
const QMargins kDefaultPadding(16, 14, 16, 14);
constexpr double kFloatingRadius = 4;

} // namespace

SnackBarView::SnackBarView(const SnackBar &snackBar, QWidget *parent)
    : QWidget(parent)
    , m_snackBar(snackBar)
{
    // Clicks on the bar are not passed on to the content beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    // Told as a desktop program's notification is: a screen reader reads it out as it shows,
    // wherever the keys are. Its text names it, also when a widget of its own shows it.
    setAccessibleRole(this, QAccessible::Notification);
    setAccessibleName(m_snackBar.text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(m_snackBar.padding.value_or(kDefaultPadding));
    if (m_snackBar.content) {
        // The content widget is taken over and the stored copy's pointer is cleared, so the
        // description no longer refers to it.
        m_content = m_snackBar.content;
        m_snackBar.content = nullptr;
    } else {
        // Made without a parent; the layout below reparents it to the bar.
        auto *label = new WrappedLabel(m_snackBar.text);
        QFont f = font();
        f.setPixelSize(16);
        f.setWeight(QFont::Normal);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        m_content = label;
    }
    row->addWidget(m_content);

    if (m_snackBar.elevation > 0) {
        auto *shadow = new QGraphicsDropShadowEffect(this);
        // Example: the default elevation 6 gives a blur of 12 and a downward offset of 3.
        shadow->setBlurRadius(m_snackBar.elevation * 2);
        shadow->setOffset(0, m_snackBar.elevation / 2);
        shadow->setColor(QColor::fromRgba(0x55000000));
        setGraphicsEffect(shadow);
    }

    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_snackBar.duration);
    connect(&m_timer, &QTimer::timeout, this, [this] { dismiss(SnackBarClosedReason::timeout); });
}

void SnackBarView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Starts only once: a later show while the timer runs does not restart it, and a closed bar
    // never starts it.
    if (!m_closed && !m_timer.isActive()) {
        m_timer.start();
    }
}

void SnackBarView::dismiss(SnackBarClosedReason reason)
{
    // Repeated calls, from the timer or the messenger, do nothing after the first.
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_timer.stop();
    // Hidden before `closed` is emitted, so listeners see the bar already gone from the screen.
    hide();
    // A listener of closed may take the messenger, and this bar with it, away.
    const QPointer<SnackBarView> self(this);
    Q_EMIT closed(reason);
    // Deletion is deferred so callers up the stack can still return through this object.
    if (self) {
        deleteLater();
    }
}

QMargins SnackBarView::margin() const
{
    return m_snackBar.floating ? m_snackBar.margin.value_or(kFloatingMargin) : QMargins();
}

double SnackBarView::radius() const
{
    // An explicit radius wins; otherwise 4 when floating, square corners when not.
    return m_snackBar.borderRadius.value_or(m_snackBar.floating ? kFloatingRadius : 0);
}

QRect SnackBarView::placement(const QSize &hostSize) const
{
    const QMargins m = margin();
    // Example: a host of 800 × 600, floating with the default margin and width 400. Then w = 400,
    // x = 200, and the bar's top is 600 − 10 − h. A bar that is not floating has no margin and
    // spans all 800.
    int w = hostSize.width() - m.left() - m.right();
    int x = m.left();
    if (m_snackBar.floating && m_snackBar.width) {
        // A fixed width is centred; only the bottom margin applies.
        w = std::min(*m_snackBar.width, hostSize.width());
        x = (hostSize.width() - w) / 2;
    }
    w = std::max(w, 0);
    // The height is taken for the chosen width, so wrapped text gets the lines it needs.
    const int h = hasHeightForWidth() ? heightForWidth(w) : sizeHint().height();
    return {x, hostSize.height() - m.bottom() - h, w, h};
}

void SnackBarView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor background = m_snackBar.backgroundColor.value_or(QColor::fromRgba(kDefaultBackground));
    const double r = radius();
    const double bw = m_snackBar.borderColor ? m_snackBar.borderWidth : 0;
    // Inset by half the border width so the stroke stays inside the widget. Without a border
    // colour the inset is 0.
    const QRectF box = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p.setBrush(background);
    if (m_snackBar.borderColor) {
        p.setPen(QPen(*m_snackBar.borderColor, bw));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawRoundedRect(box, r, r);
}

} // namespace kestrio
