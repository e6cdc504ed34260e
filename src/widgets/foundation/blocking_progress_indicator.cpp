#include "widgets/foundation/blocking_progress_indicator.h"

#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/input_blocker.h"
#include "widgets/foundation/keys_handover.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The cover overflows the stack by this much on each side.
constexpr int kOverflow = 2;
// A Gaussian blur of 2 in both directions.
constexpr qreal kBlurRadius = 4;

// What the child must not get while blocked: user input, and hovering that would
// highlight it.
bool isInputEvent(QEvent::Type t)
{
    return isUserInputEvent(t) || t == QEvent::HoverEnter || t == QEvent::HoverMove;
}

// Takes every pointer event over the child.
class Cover : public QWidget {
public:
    explicit Cover(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new CircularProgressIndicator(this), 0, Qt::AlignCenter);
    }

protected:
    bool event(QEvent *e) override
    {
        if (isInputEvent(e->type())) {
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }
    // Tab must not carry the focus into the covered child.
    bool focusNextPrevChild(bool) override { return true; }
};

} // namespace

BlockingProgressIndicator::BlockingProgressIndicator(QWidget *child, bool blocking, QWidget *parent)
    : QWidget(parent)
    , m_frame(new QWidget(this))
    , m_child(child)
{
    // The child sits in a frame of its own so that the blur never replaces an effect of the child.
    auto *layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) {
        layout->addWidget(child);
        setSizePolicy(child->sizePolicy());
    }
    setBlocking(blocking);
}

BlockingProgressIndicator::~BlockingProgressIndicator()
{
    if (m_blocking) {
        qApp->removeEventFilter(this);
    }
}

void BlockingProgressIndicator::setBlocking(bool blocking)
{
    if (blocking == m_blocking) {
        return;
    }
    m_blocking = blocking;
    if (blocking) {
        auto *blur = new QGraphicsBlurEffect(m_frame);
        blur->setBlurRadius(kBlurRadius);
        blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
        m_frame->setGraphicsEffect(blur);
        m_cover = new Cover(this);
        placeLayers();
        m_cover->show();
        m_cover->raise();
        qApp->installEventFilter(this);
        m_focusBefore = nullptr;
        if (QWidget *focus = QApplication::focusWidget(); focus && isInsideChild(focus)) {
            m_focusBefore = focus;
            m_cover->setFocus(Qt::OtherFocusReason);
        }
    } else {
        qApp->removeEventFilter(this);
        m_frame->setGraphicsEffect(nullptr);
        // The control that had the keyboard gets it back, unless the focus went elsewhere
        // meanwhile: deleting the cover with the focus on it would leave the keys nowhere.
        if (m_focusBefore && m_cover && window()->focusWidget() == m_cover && isInsideChild(m_focusBefore)
            && m_focusBefore->isVisible() && m_focusBefore->isEnabled()) {
            giveFocusInView(m_focusBefore);
        }
        m_focusBefore = nullptr;
        // What had the keys went meanwhile: the control after the cover takes them.
        KeysHandover::passOn(m_cover);
        delete m_cover;
    }
}

bool BlockingProgressIndicator::isInsideChild(const QObject *o) const
{
    if (o == nullptr || !o->isWidgetType()) {
        return false;
    }
    auto *w = static_cast<const QWidget *>(o);
    return w == m_frame || m_frame->isAncestorOf(w);
}

bool BlockingProgressIndicator::eventFilter(QObject *watched, QEvent *e)
{
    if (m_blocking && isInputEvent(e->type()) && isInsideChild(watched)) {
        return true;
    }
    if (m_blocking && e->type() == QEvent::FocusIn && isInsideChild(watched) && m_cover) {
        QMetaObject::invokeMethod(
            m_cover,
            [cover = m_cover] {
                if (cover)
                    cover->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
}

QSize BlockingProgressIndicator::sizeHint() const
{
    return m_frame->sizeHint();
}

QSize BlockingProgressIndicator::minimumSizeHint() const
{
    return m_frame->minimumSizeHint();
}

void BlockingProgressIndicator::resizeEvent(QResizeEvent *)
{
    placeLayers();
}

void BlockingProgressIndicator::placeLayers()
{
    m_frame->setGeometry(rect());
    if (m_cover) {
        m_cover->setGeometry(rect().adjusted(-kOverflow, -kOverflow, kOverflow, kOverflow));
    }
}

} // namespace kestrio
