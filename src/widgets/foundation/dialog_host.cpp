#include "widgets/foundation/dialog_host.h"

#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/modal_overlay.h"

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
}

QCoro::Task<QVariant> DialogHost::showDialog(QWidget *dialog, const DialogOptions &options)
{
    return awaitResult(openDialog(dialog, options)->result());
}

ModalOverlay *DialogHost::openDialog(QWidget *dialog, const DialogOptions &options)
{
    auto *overlay = new ModalOverlay(dialog, options, this);
    overlay->setGeometry(rect());
    overlay->raise();
    overlay->show();
    overlay->setFocus(Qt::OtherFocusReason);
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
