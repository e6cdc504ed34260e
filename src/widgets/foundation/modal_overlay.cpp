#include "widgets/foundation/modal_overlay.h"

#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/input_blocker.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/tab_controls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace kestrio {

namespace {

bool takesTypedText(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w)) {
        return !line->isReadOnly();
    }
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
        return !spin->isReadOnly();
    }
    if (const auto *text = qobject_cast<const QTextEdit *>(w)) {
        return !text->isReadOnly();
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) {
        return !plain->isReadOnly();
    }
    return false;
}

} // namespace

ModalOverlay::ModalOverlay(QWidget *dialog, const DialogOptions &options, QWidget *parent)
    : QWidget(parent)
    , m_dialog(dialog)
    , m_options(options)
    , m_focusBefore(QApplication::focusWidget())
    , m_pagesBefore(m_focusBefore ? Navigator::of(m_focusBefore) : nullptr)
{
    Q_ASSERT(dialog != nullptr);
    setFocusPolicy(Qt::StrongFocus);
    // The barrier takes the keys where the dialog has no control and as the keys come round
    // the dialog: a screen reader then tells the user which dialog they are in, and, as the
    // keys enter it, what the dialog has to say (a dialog that reports how something went
    // describes itself by its message).
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(dialog->accessibleName());
    setAccessibleDescription(dialog->accessibleDescription());
    setAttribute(Qt::WA_NoMousePropagation);
    dialog->setParent(this);
    // The dialog's shadow falls on the overlay, around the widget it places:
    // only there is it not cut off at the dialog's own edges.
    auto *shadow = new QGraphicsDropShadowEffect(dialog);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor::fromRgba(0x66000000));
    dialog->setGraphicsEffect(shadow);
    dialog->installEventFilter(this);
    dialog->show();
    new InputBlocker(this);
}

ModalOverlay::~ModalOverlay()
{
    // A host that goes away with the dialog open answers its caller with no result.
    m_result.complete(QVariant());
}

void ModalOverlay::dismiss(const QVariant &result)
{
    if (m_dismissed) {
        return;
    }
    m_dismissed = true;
    // The focus goes back before the overlay hides: hiding the focused overlay would first
    // hand the focus to the window's first widget, which may act on it (a list picks a row).
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled()) {
        giveFocusInView(m_focusBefore);
    } else if (ModalOverlay *below = topmostSibling()) {
        // What had the focus is gone (rebuilt meanwhile): the dialog below takes it, so
        // that the keyboard stays inside it.
        below->setFocus(Qt::OtherFocusReason);
    } else if (m_pagesBefore && m_pagesBefore->isVisible() && m_pagesBefore->focusCurrentPage()) {
        // What had the focus is gone with a page rebuilt or closed meanwhile: the page now
        // shown where it was takes it, so that the keyboard stays where the user is.
    } else {
        // Nothing had the focus before the dialog: nothing has it after. Hidden with the
        // focus inside, the dialog would pass it along the chain to a control nobody chose.
        KeysHandover::park(this);
    }
    hide();
    // The caller gets the result even when a listener of finished takes the host (and so
    // this overlay) away.
    m_result.complete(result);
    const QPointer<ModalOverlay> self(this);
    Q_EMIT finished(result);
    if (self) {
        deleteLater();
    }
}

void ModalOverlay::focusDialog()
{
    // The overlay itself only when the dialog has no control: what is typed into a dialog
    // whose input has no focus is lost, and Return would confirm nothing.
    QWidget *target = initialFocus();
    giveFocusInView(target ? target : this);
}

QWidget *ModalOverlay::initialFocus() const
{
    if (!m_dialog) {
        return nullptr;
    }
    const QList<QWidget *> controls = tabControlsIn(m_dialog);
    for (QWidget *w : std::as_const(controls)) {
        if (takesTypedText(w)) {
            return w;
        }
    }
    return controls.value(0);
}

ModalOverlay *ModalOverlay::topmostSibling() const
{
    if (!parentWidget()) {
        return nullptr;
    }
    const auto siblings = parentWidget()->findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly);
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        if (*it != this && !(*it)->isDismissed()) {
            return *it;
        }
    }
    return nullptr;
}

ModalOverlay *ModalOverlay::of(const QWidget *w)
{
    return findAncestor<ModalOverlay>(w);
}

bool ModalOverlay::dismissFrom(const QWidget *w, const QVariant &result)
{
    ModalOverlay *overlay = of(w);
    if (!overlay) {
        return false;
    }
    overlay->dismiss(result);
    return true;
}

bool ModalOverlay::event(QEvent *e)
{
    // The dialog's updateGeometry() lands here, its parent having no layout: the dialog
    // changed its wish (another layout class, new content) and is placed anew.
    if (e->type() == QEvent::LayoutRequest) {
        placeDialog();
    }
    return QWidget::event(e);
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_options.barrierColor);
}

void ModalOverlay::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeDialog();
}

void ModalOverlay::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (m_options.barrierDismissible && m_dialog && !m_dialog->geometry().contains(e->position().toPoint())) {
        dismiss();
    }
}

void ModalOverlay::backRequest()
{
    if (m_options.barrierDismissible) {
        dismiss();
    }
}

void ModalOverlay::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        backRequest();
    }
    e->accept();
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_dialog && e->type() == QEvent::LayoutRequest) {
        placeDialog();
    }
    return QWidget::eventFilter(watched, e);
}

void ModalOverlay::placeDialog()
{
    if (!m_dialog) {
        return;
    }
    const QRect room = rect().marginsRemoved(m_options.insets);
    const QSize hint = m_dialog->sizeHint();
    const QSize least = m_dialog->minimumSizeHint().expandedTo(m_dialog->minimumSize());
    // As wide as it asks within the room, never narrower than it can be; in a window too
    // small for that it keeps its width and its start edge stays in view.
    int w = std::max(std::min(hint.width(), std::max(room.width(), 0)), std::max(least.width(), 0));
    w = std::min(w, m_dialog->maximumWidth());
    int h = m_dialog->hasHeightForWidth() ? m_dialog->heightForWidth(w) : hint.height();
    h = std::clamp(h, 0, std::max(room.height(), 0));
    const int x = std::max(0, room.x() + (room.width() - w) / 2);
    const int y = std::max(0, room.y() + (room.height() - h) / 2);
    m_dialog->setGeometry(x, y, w, h);
}

} // namespace kestrio
