#pragma once

#include "widgets/foundation/single_child_host.h"

#include <QPointer>
#include <optional>

namespace kestrio {

enum class LayoutVariant { small, wide };

// "LayoutVariant.small" / "LayoutVariant.wide".
QString toString(LayoutVariant variant);

// The layout class of the window around its content: wide from a window width of 600.
// Widgets below read it through their parent chain.
class LayoutState : public SingleChildHost {
    Q_OBJECT

public:
    static constexpr double kWideFromWidth = 600;

    explicit LayoutState(QWidget *parent = nullptr);

    // Always from the window's current width.
    LayoutVariant variant() const;

    // Small without a window width or below 600, wide otherwise.
    static LayoutVariant variantForWidth(std::optional<double> windowWidth);

    // The nearest LayoutState among `w` and its parents, or nullptr.
    static LayoutState *find(const QWidget *w);
    // The variant of the nearest LayoutState. There must be one: asserts otherwise
    // (and answers small in builds without assertions).
    static LayoutVariant of(const QWidget *w);

Q_SIGNALS:
    // Only when the variant differs from the previous one.
    void variantChanged(kestrio::LayoutVariant variant);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void watchWindow();
    void recompute();

    LayoutVariant m_variant = LayoutVariant::small;
    QPointer<QWidget> m_window;
};

} // namespace kestrio
