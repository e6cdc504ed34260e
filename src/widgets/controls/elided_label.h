#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QPainter;

namespace kestrio {

class WrappedText;

// A plain text in one font and colour, wrapped between words to at most `maxLines` lines
// (0: no limit, see WrappedText) and cut with an ellipsis; it may shrink below its natural
// width. The static functions lay out and paint the same text for painted buttons and item
// delegates; with no limit, the lines may be in a smaller font than the one given.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text = {}, const QFont &font = {}, const QColor &color = {},
                         int maxLines = 1, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextFont(const QFont &font);
    QFont textFont() const { return m_font; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setMaxLines(int maxLines);
    int maxLines() const { return m_maxLines; }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    // The width the label asks for at least in a layout (0 by default: it may shrink).
    void setMinimumTextWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The text as painted in the label's width.
    WrappedText laidOut() const;

    // The size of the text laid out in `width` (infinite: on one line per paragraph).
    static QSizeF measure(const QString &text, const QFont &font, int maxLines, qreal width);
    // The text laid out in `rect` at the alignment, cut after `maxLines` lines.
    static void paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                      const QColor &color, int maxLines, Qt::Alignment alignment);
    // The lines as painted in `width`, the last one ending in an ellipsis when cut.
    static QStringList lines(const QString &text, const QFont &font, int maxLines, qreal width);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    int m_maxLines;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_minimumTextWidth = 0;
};

} // namespace kestrio
