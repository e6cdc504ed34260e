#pragma once

#include "widgets/foundation/page_layout/layout_data_data.h"
#include "widgets/foundation/single_child_host.h"

#include <optional>

namespace kestrio {

// Carries the page geometry down to the widgets of a page (through their parent chain).
class LayoutData : public SingleChildHost {
    Q_OBJECT

public:
    explicit LayoutData(QWidget *parent = nullptr);

    const std::optional<LayoutDataData> &data() const { return m_data; }
    // Every new geometry is announced, also one equal to the last.
    void setData(const LayoutDataData &data);

    // The nearest LayoutData among `w` and its parents, or nullptr.
    static LayoutData *find(const QWidget *w);
    // Its geometry; nothing outside a page layout (a dialog, a bare page).
    static std::optional<LayoutDataData> of(const QWidget *w);

Q_SIGNALS:
    void dataChanged();

private:
    std::optional<LayoutDataData> m_data;
};

} // namespace kestrio
