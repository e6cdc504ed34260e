#pragma once

#include <QObject>

namespace kestrio {

// Tells views that the texts changed: localeChanged() follows every S::load,
// after which views read their texts again.
class LocaleNotifier : public QObject {
    Q_OBJECT

public:
    static LocaleNotifier &instance();

Q_SIGNALS:
    void localeChanged();

private:
    LocaleNotifier() = default;
};

} // namespace kestrio
