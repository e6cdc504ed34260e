#pragma once

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <optional>

namespace kestrio {

// Asks for the description of a request before a special gas enters the cart.
class StockManagementCustomRequestDialog : public QWidget {
    Q_OBJECT
public:
    StockManagementCustomRequestDialog(QString title, QString subtitle, QWidget *parent = nullptr);

    // Shows the dialog over context's window: the typed text ("" included)
    // when its button closes it, none when it is closed any other way.
    static QCoro::Task<std::optional<QString>> show(const QWidget *context, QString title, QString subtitle);
};

} // namespace kestrio
