#include "widgets/foundation/dialog_host.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/back_request.h"
#include "widgets/foundation/modal_overlay.h"

#include <QApplication>

namespace kestrio {

namespace {

QCoro::Task<QVariant> awaitResult(AsyncResult<QVariant> result)
{
    co_return co_await result;
}

} // namespace

DialogHost::DialogHost(QWidget *parent)
    : SingleChildHost(parent)
{
    // The root host stands above every widget of a window: the program's own accessibles
    // are in place before a screen reader asks for the first of them.
    installAccessibleFactory();
    // The application sees a key before the focus widget does, and also when nothing has
    // the focus (after the focused control of a dialog was rebuilt or closed).
    qApp->installEventFilter(this);
}

DialogHost::~DialogHost()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool DialogHost::eventFilter(QObject *watched, QEvent *e)
{
    if (!isBackRequest(e) || !watched->isWidgetType())
        return SingleChildHost::eventFilter(watched, e);
    ModalOverlay *top = topOverlay();
    // Pop-up windows (menus, drop-down lists) close themselves.
    if (!top || !isVisible() || static_cast<QWidget *>(watched)->window() != window())
        return SingleChildHost::eventFilter(watched, e);
    // Only the outermost host answers: a nested host's dialogs are its own concern.
    if (DialogHost::of(this) != this)
        return SingleChildHost::eventFilter(watched, e);
    e->accept();
    top->backRequest();
    return true;
}

QCoro::Task<QVariant> DialogHost::showDialog(QWidget *dialog, const DialogOptions &options)
{
    return awaitResult(openDialog(dialog, options)->result());
}

ModalOverlay *DialogHost::openDialog(QWidget *dialog, const DialogOptions &options)
{
    auto *overlay = new ModalOverlay(dialog, options, this);
    // Ahead of the overlay's input blocker, which would swallow a back request aimed at
    // the window while nothing inside the dialog has the focus.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    overlay->setGeometry(rect());
    overlay->raise();
    overlay->show();
    overlay->focusDialog();
    connect(overlay, &ModalOverlay::finished, this, [this, dialog] { Q_EMIT dialogClosed(dialog); });
    Q_EMIT dialogOpened(dialog);
    return overlay;
}

QList<ModalOverlay *> DialogHost::overlays() const
{
    QList<ModalOverlay *> out;
    for (auto *overlay : findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly)) {
        if (!overlay->isDismissed()) {
            out.append(overlay);
        }
    }
    return out;
}

int DialogHost::dialogCount() const
{
    return static_cast<int>(overlays().size());
}

ModalOverlay *DialogHost::topOverlay() const
{
    const auto open = overlays();
    return open.isEmpty() ? nullptr : open.last();
}

DialogHost *DialogHost::of(const QWidget *w)
{
    return findOutermostAncestor<DialogHost>(w);
}

void DialogHost::resizeEvent(QResizeEvent *e)
{
    SingleChildHost::resizeEvent(e);
    for (auto *overlay : overlays()) {
        overlay->setGeometry(rect());
    }
}

} // namespace kestrio
