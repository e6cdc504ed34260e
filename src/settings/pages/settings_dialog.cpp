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
