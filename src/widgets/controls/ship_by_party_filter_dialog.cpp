/*
 * Makes one option per offered ship-to number and runs the apply step as a coroutine. apply is
 * handed to the base dialog as its apply callback. It collects the ticked numbers, awaits the
 * page's handler, dismisses the overlay if it is still open, and emits applyFinished. If the
 * handler throws, apply logs the error and emits applyFinished without dismissing, so the dialog
 * stays open. QPointers guard the dialog and the overlay across the await.
 */
#include "widgets/controls/ship_by_party_filter_dialog.h"

#include "widgets/foundation/modal_overlay.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

QList<SelectionOption> ShipByPartyFilterDialog::optionsFor(const QStringList &offered,
                                                           const std::optional<QStringList> &selection)
{
    QList<SelectionOption> options;
    for (const QString &number : offered) {
        // The label and the value are both the number. No selection ticks nothing, so offered A,
        // B, C with a selection of B ticks only B.
        options.append({number, number, selection && selection->contains(number)});
    }
    return options;
}

ShipByPartyFilterDialog::ShipByPartyFilterDialog(ApplyHandler onApply, const QStringList &offered,
                                                 const std::optional<QStringList> &selection,
                                                 const QString &title, const QString &buttonText,
                                                 QWidget *parent)
    : MultiSelectDialog(
        optionsFor(offered, selection), title,
        [this](const QList<SelectionOption> &selected) { apply(selected); }, buttonText, parent)
    , m_onApply(std::move(onApply))
{
}

QCoro::Task<> ShipByPartyFilterDialog::apply(QList<SelectionOption> selected)
{
    // The dialog's overlay is taken first: it is what gets closed once the page is done.
    QPointer<ModalOverlay> overlay = ModalOverlay::of(this);
    // The QPointer lets the code after the await see whether the dialog was destroyed while it
    // waited.
    QPointer<ShipByPartyFilterDialog> self(this);
    QStringList numbers;
    for (const SelectionOption &o : selected) {
        numbers.append(o.label);
    }
    // The handler is copied, so the callable lives through the await even if the dialog does not.
    const ApplyHandler handler = m_onApply;
    try {
        if (handler) {
            co_await handler(numbers);
        }
    } catch (const std::exception &e) {
        qWarning() << "Ship-to filter: applying the selection failed:" << e.what();
        // On failure the overlay is left open, and only the finished signal goes out.
        if (self) {
            Q_EMIT self->applyFinished();
        }
        co_return;
    } catch (...) {
        qWarning() << "Ship-to filter: applying the selection failed";
        if (self) {
            Q_EMIT self->applyFinished();
        }
        co_return;
    }
    // The dialog may have been closed while the page's handler ran.
    if (overlay && !overlay->isDismissed()) {
        overlay->dismiss();
    }
    if (self) {
        Q_EMIT self->applyFinished();
    }
}

} // namespace kestrio
