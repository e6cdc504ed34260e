#pragma once

#include "widgets/controls/multi_select_dialog.h"

#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

namespace kestrio {

// The ship-to filter of the stock, order-history and settings pages: the offered ship-to
// numbers as check boxes, ticked when in the current selection. Apply awaits the page's
// handler with the ticked numbers in the offered order, then closes the dialog; the
// dialog stays open while the handler runs.
class ShipByPartyFilterDialog : public MultiSelectDialog {
    Q_OBJECT

public:
    using ApplyHandler = std::function<QCoro::Task<>(QStringList)>;

    // `offered`: every ship-to number of the user's organisation, in display order;
    // `selection`: the current selection (none: nothing ticked).
    ShipByPartyFilterDialog(ApplyHandler onApply, const QStringList &offered,
                            const std::optional<QStringList> &selection, const QString &title,
                            const QString &buttonText, QWidget *parent = nullptr);

    static QList<SelectionOption> optionsFor(const QStringList &offered,
                                             const std::optional<QStringList> &selection);

Q_SIGNALS:
    // The page's handler has finished (or failed), whether or not the dialog is still open.
    void applyFinished();

private:
    QCoro::Task<> apply(QList<SelectionOption> selected);

    ApplyHandler m_onApply;
};

} // namespace kestrio
