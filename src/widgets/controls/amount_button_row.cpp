/*
 * An amount drop-down next to an action button, arranged in a flow layout. m_amount is the one
 * shared state: the action button's handler reads it when pressed, and only setAmountFromUser
 * changes it. A listed entry picked in the drop-down goes straight to setAmountFromUser. The
 * "more" entry starts the askForAmount coroutine, which opens a NumberInputDialog through the
 * DialogHost and applies a valid answer the same way.
 */
#include "widgets/controls/amount_button_row.h"

#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/flow_layout.h"

#include <QDebug>

namespace kestrio {

AmountButtonRow::AmountButtonRow(const AmountButtonRowParams &params, QWidget *parent)
    : QWidget(parent)
    , m_params(params)
    , m_amount(params.initialAmount)
    , m_dropDown(new AmountDropDown(params.largestListed, this))
{
    m_dropDown->showAmount(m_amount);
    // Without offerMore the list ends at largestListed, so onEntryChosen never takes the dialog
    // branch.
    if (!params.offerMore) {
        m_dropDown->removeItem(m_dropDown->moreIndex());
    }
    // activated fires only on user choice, not on setCurrentIndex, so showAmount inside the
    // handlers does not re-enter onEntryChosen.
    connect(m_dropDown, &QComboBox::activated, this, &AmountButtonRow::onEntryChosen);

    m_action = new ColoredSvgAssetButton({.assetPath = params.assetPath,
                                          .foregroundColor = currentTheme().colorScheme.onPrimary,
                                          .backgroundColor = params.color,
                                          .onPressed =
                                              [this] {
                                                  // Reads m_amount at press time, so the handler gets
                                                  // the latest amount, including one typed in the
                                                  // dialog.
                                                  if (auto handler = m_params.onAction) {
                                                      handler(m_amount);
                                                  }
                                              },
                                          .label = params.label,
                                          .pictureSize = 20},
                                         this);

    // The button keeps the width its label needs: where it does not fit beside the
    // drop-down, it goes below it rather than cut its label.
    const int gap = kit::px(kit::extras().spacingSmall);
    auto *row = new FlowLayout(this, gap, gap);
    row->setSpreadItems(true);
    row->addWidget(m_dropDown);
    row->addWidget(m_action);
}

void AmountButtonRow::onEntryChosen(int index)
{
    // Entries 1..largest sit at indices 0..largest-1, e.g. index 4 means amount 5.
    const int value = index + 1;
    if (m_params.offerMore && index == m_dropDown->moreIndex()) {
        // Until the dialog answers, the drop-down keeps showing the amount.
        m_dropDown->showAmount(m_amount);
        askForAmount();
        return;
    }
    if (value >= 1) {
        setAmountFromUser(value);
    }
}

void AmountButtonRow::setAmountFromUser(int amount)
{
    // Notifies even when the new amount equals the old one.
    m_amount = amount;
    m_dropDown->showAmount(amount);
    if (auto handler = m_params.onAmountChanged) {
        handler(amount);
    }
}

QCoro::Task<> AmountButtonRow::askForAmount()
{
    // While a dialog is open, choosing "more" again does nothing, so at most one dialog per row is
    // awaited.
    if (m_asking) {
        co_return;
    }
    // The row can be destroyed while the coroutine is suspended; the guard detects that after
    // resuming.
    QPointer<AmountButtonRow> self(this);
    m_asking = true;
    try {
        DialogHost *host = DialogHost::of(this);
        if (host == nullptr) {
            qWarning() << "AmountButtonRow: no dialog host for the number dialog";
            m_asking = false;
            co_return;
        }
        // The dialog opens pre-filled with the current amount.
        auto *dialog = new NumberInputDialog(QString::number(m_amount));
        const QVariant answer = co_await host->showDialog(new DialogFrame(dialog, 4));
        // After destruction no member is touched; m_asking is not reset because the row no longer
        // exists.
        if (!self) {
            co_return;
        }
        m_asking = false;
        // Cancel, a dismissal and anything that is not a whole number of 1 or more change nothing.
        if (answer.isValid() && answer.toInt() >= 1) {
            setAmountFromUser(answer.toInt());
        }
        // Emitted after any change has been applied, and also on cancel or dismissal.
        Q_EMIT numberDialogFinished();
    } catch (const std::exception &e) {
        // Resets the guard only if the row still exists, so a failed dialog does not block later
        // ones.
        qWarning() << "AmountButtonRow: number dialog failed:" << e.what();
        if (self) {
            self->m_asking = false;
        }
    } catch (...) {
        qWarning() << "AmountButtonRow: number dialog failed";
        if (self) {
            self->m_asking = false;
        }
    }
}

} // namespace kestrio
