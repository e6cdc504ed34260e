#pragma once

#include "widgets/controls/default_dialog.h"

namespace kestrio {

class ProviderContainer;
class StatefulSettingsPage;

// The settings in the standard dialog frame, titled "Settings".
class SettingsDialog : public DefaultDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(ProviderContainer &container, QWidget *parent = nullptr);

    StatefulSettingsPage *settingsPage() const;

    // Opens the dialog over the whole window that holds `context`, without waiting for it;
    // nullptr when that window has no dialog host.
    static SettingsDialog *open(ProviderContainer &container, const QWidget *context);
};

} // namespace kestrio
