/*
 * Renders an ApiState as text, naming its strategy by the concrete type behind the pointer.
 */
#include "api/model/api_state.h"

#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/live_strategy.h"

namespace kestrio {

QString ApiState::toString() const
{
    QString strategy = QStringLiteral("null");
    // A live strategy is tried first, then a demo one. A strategy of neither type shows as the
    // base type, and an empty pointer as null.
    if (dynamic_cast<const LiveStrategy *>(apiStrategy.get()))
        strategy = QStringLiteral("Instance of 'LiveStrategy'");
    else if (dynamic_cast<const DemoStrategy *>(apiStrategy.get()))
        strategy = QStringLiteral("Instance of 'DemoStrategy'");
    else if (apiStrategy)
        strategy = QStringLiteral("Instance of 'ApiStrategy'");
    // Demo mode with a DemoStrategy gives "ApiState(demoMode: true, apiStrategy: Instance of
    // 'DemoStrategy')".
    return QStringLiteral("ApiState(demoMode: ")
           % (demoMode ? QStringLiteral("true") : QStringLiteral("false")) % QStringLiteral(", apiStrategy: ")
           % strategy % u')';
}

} // namespace kestrio
