/*
 * Covers the host's content with a `ProgressBarrier` child that dims it and swallows mouse, wheel
 * and key events. The barrier also refuses to move the focus on Tab. `showProgress` builds the
 * barrier and its panel (spinner and label) once, then reuses them. On each new showing it records
 * who had the focus and the `Navigator` around it, raises and shows the barrier, makes an
 * `InputBlocker` on it and focuses it. `dismiss` deletes the blocker and gives the focus back
 * before hiding the barrier. `resizeEvent` keeps the barrier covering the whole host.
 */
#include "widgets/foundation/progress_overlay.h"

#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/input_blocker.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/navigator.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr QRgb kBarrierColor = 0x66000000;
constexpr QRgb kPanelColor = 0xDD000000;
constexpr int kPanelRadius = 12;

// Dims the content and swallows every pointer event that reaches it.
class ProgressBarrier : public QWidget {
public:
    explicit ProgressBarrier(QWidget *parent)
        : QWidget(parent)
    {
        // The barrier can hold the focus itself, so key presses land in its own swallowing
        // handlers.
        setFocusPolicy(Qt::StrongFocus);
        // Mouse events the barrier gets are not passed on to the host behind it.
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(kBarrierColor));
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void wheelEvent(QWheelEvent *e) override { e->accept(); }
    void keyPressEvent(QKeyEvent *e) override { e->accept(); }
    void keyReleaseEvent(QKeyEvent *e) override { e->accept(); }
    // Returning false keeps Tab and Backtab from moving the focus out of the barrier.
    bool focusNextPrevChild(bool) override { return false; }
};

class ProgressPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kPanelColor));
        p.drawRoundedRect(rect(), kPanelRadius, kPanelRadius);
    }
};

} // namespace

ProgressOverlay::ProgressOverlay(QWidget *parent)
    : SingleChildHost(parent)
{
}

ProgressOverlay::~ProgressOverlay()
{
    // `m_blocker` is a `QPointer`, so a blocker already gone reads as null here.
    delete m_blocker;
}

void ProgressOverlay::showProgress(const QString &text)
{
    // Built on the first call only; later calls reuse the barrier, which stays hidden until shown
    // below.
    if (!m_barrier) {
        m_barrier = new ProgressBarrier(this);
        auto *outer = new QVBoxLayout(m_barrier);
        auto *panel = new ProgressPanel(m_barrier);
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(32, 24, 32, 24);
        column->setSpacing(16);
        auto *spinner = new CircularProgressIndicator(panel);
        spinner->setColor(Qt::white);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        m_label = new WrappedLabel({}, panel);
        m_label->setAlignment(Qt::AlignCenter);
        QPalette pal = m_label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_label->setPalette(pal);
        QFont f = m_label->font();
        f.setPixelSize(16);
        m_label->setFont(f);
        column->addWidget(m_label);
        outer->addWidget(panel, 0, Qt::AlignCenter);
        m_barrier->hide();
    }
    m_label->setText(text);
    // A call while shown keeps the focus recorded by the first one.
    if (isShowing()) {
        return;
    }
    m_focusBefore = QApplication::focusWidget();
    // The pages are kept so the focus can go to their current page if the recorded widget is gone
    // at dismissal.
    m_pagesBefore = m_focusBefore ? Navigator::of(m_focusBefore) : nullptr;
    m_barrier->setGeometry(rect());
    m_barrier->raise();
    m_barrier->show();
    // One blocker per showing; `dismiss` deletes it.
    m_blocker = new InputBlocker(m_barrier);
    m_barrier->setFocus(Qt::OtherFocusReason);
}

void ProgressOverlay::dismiss()
{
    if (!isShowing()) {
        return;
    }
    delete m_blocker;
    // The focus goes back before the barrier hides: hidden with the focus on it, the barrier
    // would hand the focus along the chain, to a control nobody chose.
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled()) {
        // The widget that had the focus before the showing takes it back.
        giveFocusInView(m_focusBefore);
    } else if (m_pagesBefore && m_pagesBefore->isVisible() && m_pagesBefore->focusCurrentPage()) {
        // What had the focus went with a page rebuilt or closed meanwhile (a button that now
        // shows the work is running): the page now shown where it was takes it.
    } else {
        // Nothing had the focus before: nothing has it after.
        KeysHandover::park(m_barrier);
    }
    // Hidden only after the focus has left the barrier.
    m_barrier->hide();
    // Cleared so the next showing records afresh.
    m_focusBefore = nullptr;
    m_pagesBefore = nullptr;
}

bool ProgressOverlay::isShowing() const
{
    // `isHidden` reflects only explicit hiding, so the overlay counts as showing even while its
    // window is not visible.
    return m_barrier != nullptr && !m_barrier->isHidden();
}

QString ProgressOverlay::text() const
{
    return m_label ? m_label->text() : QString();
}

ProgressOverlay *ProgressOverlay::of(const QWidget *w)
{
    return findAncestor<ProgressOverlay>(w);
}

void ProgressOverlay::resizeEvent(QResizeEvent *e)
{
    SingleChildHost::resizeEvent(e);
    if (m_barrier) {
        // The barrier follows the host's size so it keeps covering all of it.
        m_barrier->setGeometry(rect());
    }
}

} // namespace kestrio
