#pragma once

#include <QWidget>

namespace kestrio {

// One segment of the demo-mode switch: filled with the primary colour and white bold text
// when active, plain grey text otherwise.
class SwitchButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFontSize = 15;

    SwitchButton(bool active, const QString &text, QWidget *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    QString text() const { return m_text; }
    QColor textColor() const;
    QFont textFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_active;
    QString m_text;
};

} // namespace kestrio
