#pragma once

#include "widgets/controls/selection_widget_base.h"

namespace kestrio {

// The toggle-all row of the multi-select form: check box and title centred in the full
// width. A tap anywhere reports the opposite of the selected flag.
class FullWidthSelectionWidget : public SelectionWidgetBase {
    Q_OBJECT

public:
    FullWidthSelectionWidget(const QString &title, bool selected, std::function<void(bool)> onChanged,
                             const QFont &titleFont, const QColor &titleColor, QWidget *parent = nullptr);

    QString title() const { return m_title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_title;
};

} // namespace kestrio
