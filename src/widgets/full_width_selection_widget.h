#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>

namespace kestrio {

// The toggle-all row of the multi-select form: check box and title centred in the full
// width. A tap anywhere reports the opposite of the selected flag.
class FullWidthSelectionWidget : public QWidget {
    Q_OBJECT

public:
    FullWidthSelectionWidget(const QString &title, bool selected, std::function<void(bool)> onChanged,
                             const QFont &titleFont, const QColor &titleColor, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void toggle();

    QString m_title;
    bool m_selected;
    std::function<void(bool)> m_onChanged;
    QFont m_font;
    QColor m_color;
    bool m_pressed = false;
};

} // namespace kestrio
