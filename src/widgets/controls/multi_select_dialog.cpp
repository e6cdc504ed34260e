/*
 * Wraps a MultiSelectForm of up to three columns in a DefaultDialog. The title, button text and
 * apply handler are passed straight through.
 */
#include "widgets/controls/multi_select_dialog.h"

#include "l10n/s.h"
#include "widgets/controls/multi_select_form.h"

namespace kestrio {

MultiSelectDialog::MultiSelectDialog(const QList<SelectionOption> &options, const QString &title,
                                     std::function<void(const QList<SelectionOption> &)> onApply,
                                     const QString &buttonText, QWidget *parent)
    : DefaultDialog(title,
                    new MultiSelectForm(options, buttonText, std::move(onApply),
                                        S::multi_select_default_toggle_all_title(), 3),
                    parent)
{
}

MultiSelectForm *MultiSelectDialog::form() const
{
    // The constructor hands DefaultDialog a MultiSelectForm as its content, and this cast relies
    // on content() still returning that form.
    return static_cast<MultiSelectForm *>(content());
}

} // namespace kestrio
