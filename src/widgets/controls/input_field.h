#pragma once

#include "widgets/controls/kit_icon.h"

#include <QLineEdit>
#include <functional>

namespace kestrio {

enum class TextInputAction { unspecified, done, search };

struct InputFieldParams {
    QString hint{};
    bool obscure = false;
    // Optional: a glyph drawn at 16 in the primary colour, padded 12.
    KitIcon prefixIcon{};
    double fontSize = 18;
    // Called with the text on Return, once per press.
    std::function<void(const QString &)> onSubmitted{};
    TextInputAction textInputAction = TextInputAction::unspecified;
};

// The single-line text field of every text entry: the text in 18 with line height 1.35,
// an italic grey hint, padding 12 and an outlined border of radius 8. The field is its own
// text controller: callers read text() and listen to textChanged.
class InputField : public QLineEdit {
    Q_OBJECT

public:
    explicit InputField(const InputFieldParams &params = {}, QWidget *parent = nullptr);

    QString hint() const { return m_params.hint; }
    TextInputAction textInputAction() const { return m_params.textInputAction; }
    bool isObscured() const { return m_params.obscure; }
    const KitIcon &prefixIcon() const { return m_params.prefixIcon; }

    QFont hintFont() const;
    QColor hintColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int prefixWidth() const;

    InputFieldParams m_params;
};

} // namespace kestrio
