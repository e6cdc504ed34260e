/*
 * Saves the current index as a persistent index and runs the handler with the selection model's
 * signals blocked. If the handler moved the current index, it is put back without touching the
 * selection; the blocker lives until return, so putting it back is silent too.
 */
#include "widgets/foundation/keep_current_row.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>

namespace kestrio {

void keepingCurrentRow(QItemSelectionModel *selections, const std::function<void()> &handler)
{
    if (!selections) {
        handler();
        return;
    }
    const QPersistentModelIndex current = selections->currentIndex();
    const QSignalBlocker quiet(selections);
    handler();
    if (selections->currentIndex() != current)
        selections->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

} // namespace kestrio
