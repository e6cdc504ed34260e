#pragma once

#include "common/bottle_status.h"

#include "widgets/controls/drop_down.h"

#include <functional>

namespace kestrio {

// The cylinder status drop-down: full, in use, empty. It always shows the
// status it was given; a choice goes to the action, and the shown value
// changes only when the product comes back with a new status.
class BottleStatusSelect : public DropDown {
    Q_OBJECT
public:
    BottleStatusSelect(BottleStatus status, std::function<void(BottleStatus)> onChanged,
                       QWidget *parent = nullptr);

    [[nodiscard]] BottleStatus status() const { return m_status; }
    void setStatus(BottleStatus status);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    BottleStatus m_status;
    std::function<void(BottleStatus)> m_onChanged;
};

} // namespace kestrio
