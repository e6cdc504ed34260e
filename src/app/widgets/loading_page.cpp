/*
 * Builds a centred column: the logo at its SVG's natural size, a 48-pixel gap, then the spinner.
 * Stretches above and below keep them in the vertical middle. All of it sits inside the app
 * gradient, which fills the page to its edges.
 */
#include "app/widgets/loading_page.h"

#include "theme/app_gradient.h"
#include "widgets/controls/circular_progress_indicator.h"

#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace kestrio {

namespace {
constexpr int kHugeGap = 48;
}

LoadingPage::LoadingPage(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QWidget;
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->addStretch();

    auto *logo = new QSvgWidget(QStringLiteral(":/assets/graphics/ostrel_logo.svg"));
    logo->setObjectName(QStringLiteral("loadingLogo"));
    // Fixed to the SVG's default size, so the layout neither stretches nor squeezes the logo.
    logo->setFixedSize(logo->renderer()->defaultSize());
    columnLayout->addWidget(logo, 0, Qt::AlignHCenter);
    columnLayout->addSpacing(kHugeGap);

    auto *spinner = new CircularProgressIndicator;
    spinner->setObjectName(QStringLiteral("loadingSpinner"));
    columnLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    columnLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero margins let the gradient reach the page's edges, while the column keeps its own default
    // layout margins.
    layout->addWidget(new AppGradient(column));
}

} // namespace kestrio
