#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace kestrio {

// A plain text laid out in lines of one width, broken only where a line may break (between
// words, after a hyphen, at a line feed), never inside a word. Where one word is wider than
// the width, a text in as many lines as it needs is made smaller, down to kSmallestScale of
// its size, and a word still too wide is elided; a text limited to a number of lines is
// elided there instead, and so is the text past its last line. Labels, buttons and the lists'
// painted rows all wrap their texts through it, so that they break them alike.
class WrappedText {
public:
    struct Line {
        // The characters of the text that the line holds (with the blanks it ends in).
        qsizetype start = 0;
        qsizetype length = 0;
        // What is painted: the line without its last blanks, or its elided form.
        QString shown;
        bool elided = false;

        bool operator==(const Line &) const = default;
    };

    // Below this share of its size a text grows hard to read: a word that needs more is elided.
    static constexpr qreal kSmallestScale = 0.75;

    WrappedText() = default;

    // `maxLines` 0: as many lines as the text needs. An infinite width puts each paragraph on
    // one line.
    static WrappedText layOut(const QString &text, const QFont &font, qreal width, int maxLines = 0);

    const QString &text() const { return m_text; }
    // The font the lines are painted in: the given one, or smaller where a word needed it.
    const QFont &font() const { return m_font; }
    const QList<Line> &lines() const { return m_lines; }
    QStringList shownLines() const;
    qreal lineHeight() const { return m_lineHeight; }
    // The widest line's width (its last glyph's overhang included) by the lines' height.
    QSizeF size() const { return m_size; }

    // The lines from the top of `rect` down (or centred or at its bottom, by the alignment),
    // each placed across it by the alignment.
    void paint(QPainter &painter, const QRectF &rect, const QColor &color, Qt::Alignment alignment) const;
    // Where the lines start in `rect`, as paint() places them, and each line's left edge.
    qreal top(const QRectF &rect, Qt::Alignment alignment) const;
    qreal left(const Line &line, const QRectF &rect, Qt::Alignment alignment) const;

private:
    QString m_text;
    QFont m_font;
    QList<Line> m_lines;
    qreal m_lineHeight = 0;
    QSizeF m_size;
};

} // namespace kestrio
