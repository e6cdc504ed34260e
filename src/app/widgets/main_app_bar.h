#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace kestrio {

// The main screen's top bar: the leading widget (the back button, or nothing) at the
// left and one action at the right, in the theme's app-bar colours.
class MainAppBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 48;

    explicit MainAppBar(QWidget *leading = nullptr, QWidget *action = nullptr, int height = kHeight,
                        QWidget *parent = nullptr);

    // Takes ownership; the previous leading widget is deleted. Null removes it.
    void setLeading(QWidget *leading);
    QWidget *leading() const { return m_leading; }
    // Takes ownership; the previous action is deleted.
    void setAction(QWidget *action);
    QWidget *action() const { return m_action; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QHBoxLayout *m_layout;
    int m_height;
    QPointer<QWidget> m_leading;
    QPointer<QWidget> m_action;
};

} // namespace kestrio
