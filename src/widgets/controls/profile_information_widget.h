#pragma once

#include "widgets/controls/tap_button.h"

#include <functional>

namespace kestrio {

class ElidedLabel;

// Who is logged in, at the right end of the app bar: the customer's name above the
// customer number, beside the user icon. A tap calls the tap action.
class ProfileInformationWidget : public TapButton {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 272;
    static constexpr int kIconSize = 32;

    ProfileInformationWidget(const QString &name, const QString &number, std::function<void()> onTap,
                             QWidget *parent = nullptr);

    void setValues(const QString &name, const QString &number);
    QString name() const;
    QString number() const;
    ElidedLabel *nameLabel() const { return m_name; }
    ElidedLabel *numberLabel() const { return m_number; }
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void tap();

    ElidedLabel *m_name;
    ElidedLabel *m_number;
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

} // namespace kestrio
