#pragma once

#include <QAbstractButton>

namespace kestrio {

// The app bar's back arrow, drawn in the app bar's foreground colour.
class BackButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSize = 48;

    explicit BackButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool m_hovered = false;
};

} // namespace kestrio
