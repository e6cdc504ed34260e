#pragma once

#include "common/product_display/model/simple_product.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

class InputField;

// The comment field of a special-gas line. Its text reaches the owner only
// when it is submitted or loses the focus, never while the user types.
class CartCommentRow : public QWidget {
    Q_OBJECT

public:
    CartCommentRow(const SimpleProduct &product, const std::optional<QString> &comment,
                   std::function<void(const QString &)> onCommit, QWidget *parent = nullptr);

    [[nodiscard]] InputField *field() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commit();

    InputField *m_field;
    std::function<void(const QString &)> m_onCommit;
};

} // namespace kestrio
