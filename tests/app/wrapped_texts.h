#pragma once

#include "l10n/app_localization_delegate.h"
#include "support/line_breaks.h"
#include "support/program_theme.h"
#include "support/run_queued.h"
#include "theme/application_fonts.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/selection_widget.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/animation_settings.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

#include <array>
#include <optional>

namespace kestrio::test {

// The windows the wrapped texts are read in: narrow, between the layouts, wide.
inline constexpr std::array kWrappedTextWidths{480, 900, 1280};
inline constexpr int kWrappedTextWindowHeight = 800;

// The program's fonts and theme: the room a text takes depends on them.
inline void setUpWrappedTextChecks()
{
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
    registerApplicationFonts();
    applyProgramTheme();
}

// A row for each language the program speaks.
inline void addLocaleRows()
{
    QTest::addColumn<QString>("locale");
    for (const AppLocale &locale : AppLocalizationDelegate::supportedLocales())
        QTest::newRow(qPrintable(locale.name())) << locale.name();
}

// A text a widget shows wrapped, as laid out where it shows it.
struct ShownWrappedText {
    QString text;
    QFont font;
    QList<WrappedText::Line> lines;
    // Where the lines lie in the widget.
    QRectF box;

    static ShownWrappedText of(const WrappedText &laid, const QRectF &box)
    {
        return {laid.text(), laid.font(), laid.lines(), box};
    }

    // A QLabel of Qt's own word wrap lays out its text in its contents, less its margin,
    // between words, and lets a word wider than that run past its edge.
    static ShownWrappedText byQt(const QLabel &label)
    {
        const int margin = label.margin();
        const QRect box = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        ShownWrappedText shown{label.text(), label.font(), {}, box};
        QTextLayout layout(label.text(), label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            QString part = label.text().mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            shown.lines.append({line.textStart(), line.textLength(), part, false});
        }
        layout.endLayout();
        return shown;
    }

    // What the widget shows wrapped over more than one line, if it may.
    static std::optional<ShownWrappedText> in(const QWidget *widget)
    {
        if (const auto *label = qobject_cast<const WrappedLabel *>(widget))
            return of(label->laidOut(), label->textRect());
        if (const auto *label = qobject_cast<const ElidedLabel *>(widget); label && label->maxLines() != 1)
            return of(label->laidOut(), label->contentsRect());
        if (const auto *cell = qobject_cast<const SelectionWidget *>(widget))
            return of(cell->laidOutLabel(), cell->labelRect());
        if (const auto *button = qobject_cast<const DefaultButton *>(widget);
            button && button->params().flexibleLabel)
            return of(button->laidOutLabel(), button->labelRect());
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->wordWrap())
            return byQt(*label);
        return std::nullopt;
    }
};

// Every wrapped text shown in the window: its lines break between words and fit it, and
// none of it lies past the window's edges. `where` heads each fault.
inline QStringList wrappingFaults(QWidget &window, const QString &where)
{
    // What waits to be laid out is laid out: the texts are read at the widths they show in.
    runQueued();
    QStringList faults;
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        const std::optional<ShownWrappedText> shown = ShownWrappedText::in(widget);
        if (!shown || shown->text.isEmpty())
            continue;
        const QString at =
            QStringLiteral("%1: %2 \"%3\": ")
                .arg(where, QString::fromLatin1(widget->metaObject()->className()), shown->text.left(60));
        for (const QString &fault :
             lineBreakFaults(shown->text, shown->lines, shown->font, shown->box.width()))
            faults.append(at + fault);
        const QPointF left = widget->mapTo(&window, shown->box.topLeft());
        if (left.x() < 0 || left.x() + shown->box.width() > window.width())
            faults.append(at
                          + QStringLiteral("lies at %1..%2, past the window's edge")
                                .arg(left.x())
                                .arg(left.x() + shown->box.width()));
    }
    return faults;
}

// Shows the window at that width, once it has taken it.
[[nodiscard]] inline bool showWrappedTextsAt(QWidget &window, int width)
{
    window.resize(width, kWrappedTextWindowHeight);
    window.show();
    return QTest::qWaitFor([&window, width] { return window.isVisible() && window.width() == width; });
}

// Fails with every fault on a line of its own: one message would be cut short.
inline void verifyWrappedWell(const QStringList &faults)
{
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "wrapped texts break inside words or run past an edge (above)");
}

} // namespace kestrio::test
