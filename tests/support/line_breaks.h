#pragma once

#include "widgets/foundation/wrapped_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace kestrio::test {

// What is wrong with the lines a text was broken into in `width`, each fault a line of
// its own: a line that ends inside a word (where Unicode lets no line break), a line wider
// than the width (its end is cut off), or a line that shows other characters than the
// text's, or cut ones without an ellipsis.
inline QStringList lineBreakFaults(const QString &text, const QList<WrappedText::Line> &lines,
                                   const QFont &font, qreal width)
{
    constexpr QChar kEllipsis(0x2026);
    QStringList faults;
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const WrappedText::Line &line = lines.at(i);
        const QString quoted = QStringLiteral("\"%1\"").arg(line.shown);
        const qreal advance = metrics.horizontalAdvance(line.shown);
        if (advance > width + 0.5)
            faults.append(QStringLiteral("%1 is %2 wide in %3").arg(quoted).arg(advance).arg(width));
        QString own = text.mid(line.start, line.length);
        own.replace(QLatin1Char('\n'), QLatin1Char(' '));
        while (!own.isEmpty() && own.back().isSpace())
            own.chop(1);
        if (line.elided) {
            if (!line.shown.endsWith(kEllipsis) || !own.startsWith(line.shown.chopped(1)))
                faults.append(QStringLiteral("%1 is no cut form of \"%2\"").arg(quoted, own));
        } else if (line.shown != own) {
            faults.append(QStringLiteral("%1 shows \"%2\"").arg(quoted, own));
        }
        if (i + 1 < lines.size()) {
            breaks.setPosition(lines.at(i + 1).start);
            if (!breaks.isAtBoundary())
                faults.append(QStringLiteral("%1 ends inside a word, before \"%2\"")
                                  .arg(quoted, lines.at(i + 1).shown));
        }
    }
    return faults;
}

inline QStringList lineBreakFaults(const WrappedText &laid, qreal width)
{
    return lineBreakFaults(laid.text(), laid.lines(), laid.font(), width);
}

} // namespace kestrio::test
