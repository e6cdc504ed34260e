#pragma once

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <optional>

namespace kestrio {

class DefaultButton;
class InputField;

// Asks for the description of a request before a special gas enters the cart.
class StockManagementCustomRequestDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 600;

    StockManagementCustomRequestDialog(QString title, QString subtitle, QWidget *parent = nullptr);

    // Shows the dialog over context's window: the typed text ("" included)
    // when its button closes it, none when it is closed any other way.
    static QCoro::Task<std::optional<QString>> show(const QWidget *context, QString title, QString subtitle);

    [[nodiscard]] InputField *field() const { return m_field; }
    [[nodiscard]] DefaultButton *addButton() const { return m_add; }

private:
    InputField *m_field;
    DefaultButton *m_add;
};

} // namespace kestrio
