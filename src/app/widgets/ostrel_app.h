#pragma once

#include "common/app_state.h"

#include <QPointer>
#include <QWidget>

namespace kestrio {

class ProviderContainer;

}
#include "app/widgets/state_switch_widget.h"
#include "widgets/foundation/progress_overlay.h"
namespace kestrio {

// The program's window: the application-wide overlays around the page switcher, which
// shows the page of the current application state.
class OstrelApp : public QWidget {
    Q_OBJECT
public:
    explicit OstrelApp(ProviderContainer &container, QWidget *parent = nullptr);
    ~OstrelApp() override;

    static QString title() { return QStringLiteral("Kestrio"); }

    StateSwitchWidget *pageSwitcher() const { return m_switcher; }
    ProgressOverlay *progressOverlay() const { return m_progressOverlay; }

private:
    QWidget *buildPage(AppState state, QWidget *parent);
    void showState(AppState state);

    ProviderContainer &m_container;
    QPointer<StateSwitchWidget> m_switcher;
    QPointer<ProgressOverlay> m_progressOverlay;
};

} // namespace kestrio
