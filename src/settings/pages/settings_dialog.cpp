#include "settings/pages/settings_dialog.h"

#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "settings/pages/stateful_settings_page.h"
#include "widgets/foundation/dialog_host.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

SettingsDialog::SettingsDialog(ProviderContainer &container, QWidget *parent)
    : DefaultDialog(S::settings_header(), new StatefulSettingsPage(container), parent)
{
    setObjectName(QStringLiteral("settingsDialog"));
    // The page's height follows its width (its texts wrap). Its minimum height
    // is that of every text wrapped word by word, far more than it needs; the
    // scroll area would stretch it to that and leave a band below the buttons.
    QWidget *page = content();
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

StatefulSettingsPage *SettingsDialog::settingsPage() const
{
    return qobject_cast<StatefulSettingsPage *>(content());
}

SettingsDialog *SettingsDialog::open(ProviderContainer &container, const QWidget *context)
{
    if (!DialogHost::of(context))
        return nullptr;
    auto *dialog = new SettingsDialog(container);
    startDetached(DefaultDialog::show(context, dialog), QStringLiteral("Settings dialog"));
    return dialog;
}

} // namespace kestrio
