#pragma once

#include "widgets/controls/default_dialog.h"
#include "widgets/controls/selection_option.h"

#include <functional>

namespace kestrio {

class MultiSelectForm;

// A dialog of check boxes in up to three flowing columns, with a toggle-all row and an
// apply button that hands the selected options to the handler.
class MultiSelectDialog : public DefaultDialog {
    Q_OBJECT

public:
    MultiSelectDialog(const QList<SelectionOption> &options, const QString &title,
                      std::function<void(const QList<SelectionOption> &)> onApply, const QString &buttonText,
                      QWidget *parent = nullptr);

    MultiSelectForm *form() const;
};

} // namespace kestrio
