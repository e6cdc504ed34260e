#pragma once

#include <QWidget>

namespace kestrio {

class ProfileInformationWidget;
class ProviderContainer;

// The app bar's profile entry fed from the current user; a tap opens the settings.
class StatefulProfileInformationWidget : public QWidget {
    Q_OBJECT

public:
    explicit StatefulProfileInformationWidget(ProviderContainer &container, QWidget *parent = nullptr);

    ProfileInformationWidget *entry() const { return m_entry; }

    // Takes the settings snapshot from the current user and opens the settings dialog.
    void openSettings();

Q_SIGNALS:
    void settingsOpened(QWidget *dialog);

private:
    ProviderContainer &m_container;
    ProfileInformationWidget *m_entry;
};

} // namespace kestrio
