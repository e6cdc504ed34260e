#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;
class QRect;

namespace kestrio {

// Lines of text drawn as QPainter::drawText draws one line in a rectangle
// (left or right, centred vertically, cut with an ellipsis if asked), from
// layouts kept per text and font: a key repaints the same texts, and laying
// them out again took most of a row's paint.
class LaidOutTexts {
public:
    // With the painter's font and pen; the ellipsis cuts the text to the
    // rectangle's width.
    void draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text,
              bool elide = false);
    void clear() { m_laid.clear(); }

    // Past this many the kept layouts start again: scrolling through the
    // whole history must not keep one for every item.
    static constexpr qsizetype kMostKept = 2048;

private:
    struct Key {
        QString text;
        QFont font;
        // The elided width, or -1.
        int elideWidth = -1;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.elideWidth);
        }
    };
    struct Laid {
        QStaticText text;
        qreal width = 0;
        qreal height = 0;
    };

    QHash<Key, Laid> m_laid;
};

} // namespace kestrio
