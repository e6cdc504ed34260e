/*
 * Replaces QLabel's painting and sizing with WrappedText layouts while keeping QLabel's own
 * properties, and adds mouse selection. Size hints, heightForWidth, painting and hit testing all
 * go through laidOutIn, which keeps one layout for the last text, font and width. The selection is
 * stored as anchor and cursor together with the text it was made for, so a new text empties it
 * without any hook. positionAt maps points to text positions by measuring the lines as shown.
 * Copying goes to the clipboard, or to the selection buffer where the platform has one.
 */
#include "widgets/controls/wrapped_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrio {

namespace {

// A wrapped label asks for no more than this many average characters a line, as QLabel
// does, so that a long text does not ask for a window's width.
constexpr int kWidestLineInCharacters = 80;

// The part of a line's shown text that stands for characters of the text: not its ellipsis.
qsizetype textShownIn(const WrappedText::Line &line)
{
    // An elided line ends in an ellipsis character that stands for no text, so it is left out; for
    // example, a shown "Hello…" counts 5.
    return line.elided ? std::max<qsizetype>(0, line.shown.size() - 1) : line.shown.size();
}

} // namespace

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // Outside text is never guessed as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
}

QMargins WrappedLabel::textMargins() const
{
    // As QLabel keeps its text from its edges: the contents margins and the margin, and an
    // indent on the side the text is aligned to (half an "x" inside a frame, when not set).
    QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    int indent = QLabel::indent();
    // Following QLabel, a frame with no indent set gets half an "x" less the margin. For example,
    // an 8 px "x" and a margin of 1 give 3.
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            margins.setLeft(margins.left() + indent);
        if (align & Qt::AlignRight)
            margins.setRight(margins.right() + indent);
        if (align & Qt::AlignTop)
            margins.setTop(margins.top() + indent);
        if (align & Qt::AlignBottom)
            margins.setBottom(margins.bottom() + indent);
    }
    return margins;
}

QRect WrappedLabel::textRect() const
{
    return rect().marginsRemoved(textMargins());
}

const WrappedText &WrappedLabel::laidOutIn(int textWidth) const
{
    // Negative widths, from margins wider than the label, are laid out at 0.
    const int width = std::max(0, textWidth);
    // Comparing the laid-out text with text() means setText needs no override to drop the stale
    // layout.
    if (width != m_laidOutWidth || m_laidOut.text() != text() || m_laidOutFont != font()) {
        m_laidOut = WrappedText::layOut(text(), font(), width);
        m_laidOutFont = font();
        m_laidOutWidth = width;
    }
    return m_laidOut;
}

WrappedText WrappedLabel::laidOut() const
{
    return laidOutIn(textRect().width());
}

QSize WrappedLabel::sizeHint() const
{
    const QMargins margins = textMargins();
    // An infinite width gives the width the text takes when nothing forces a break.
    const qreal natural =
        WrappedText::layOut(text(), font(), std::numeric_limits<qreal>::infinity()).size().width();
    // For example, a natural width of 300.4 and an average character of 7 px give min(302, 560) =
    // 302, plus the side margins.
    const int widest = fontMetrics().averageCharWidth() * kWidestLineInCharacters;
    // One pixel to spare: the line breaking measures a little wider than the advance.
    const int width =
        std::min(static_cast<int>(std::ceil(natural)) + 1, widest) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const
{
    // Any width: the text breaks between its words, and a word too wide is made to fit.
    const QMargins margins = textMargins();
    return {margins.left() + margins.right(),
            static_cast<int>(std::ceil(QFontMetricsF(font()).height())) + margins.top() + margins.bottom()};
}

bool WrappedLabel::hasHeightForWidth() const
{
    return true;
}

int WrappedLabel::heightForWidth(int width) const
{
    const QMargins margins = textMargins();
    // heightForWidth receives the outer width, so the margins come off before the layout and go
    // back onto the height. It shares laidOutIn's cache with paintEvent, so painting at a width
    // already asked about lays out nothing new.
    const WrappedText &laid = laidOutIn(width - margins.left() - margins.right());
    return static_cast<int>(std::ceil(laid.size().height())) + margins.top() + margins.bottom();
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textRect();
    const WrappedText &laid = laidOutIn(area.width());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    laid.paint(painter, area, palette().color(foregroundRole()), align);

    // The whole text was painted above. Each line's selected part is now overdrawn as a highlight
    // band, with the line redrawn in the highlighted colour and clipped to the band.
    const auto [from, to] = selectedRange();
    if (from == to)
        return;
    const QFontMetricsF metrics(laid.font());
    painter.setFont(laid.font());
    painter.setPen(palette().color(QPalette::HighlightedText));
    qreal y = laid.top(area, align);
    for (const WrappedText::Line &line : laid.lines()) {
        const qsizetype shown = textShownIn(line);
        // The selection ends are clamped into each line. For example, a selection 3–12 on a line
        // starting at 10 that shows 8 characters gives 0 to 2 on that line.
        const qsizetype first = std::clamp(from - line.start, qsizetype(0), shown);
        // Selected past what the line shows: its ellipsis stands for the rest.
        const qsizetype last =
            to > line.start + shown ? line.shown.size() : std::clamp(to - line.start, first, shown);
        if (first < last) {
            const qreal x = laid.left(line, area, align);
            const QRectF band(x + metrics.horizontalAdvance(line.shown.left(first)), y,
                              metrics.horizontalAdvance(line.shown.mid(first, last - first)),
                              laid.lineHeight());
            painter.fillRect(band, palette().color(QPalette::Highlight));
            painter.save();
            painter.setClipRect(band);
            painter.drawText(QPointF(x, y + metrics.ascent()), line.shown);
            painter.restore();
        }
        y += laid.lineHeight();
    }
}

bool WrappedLabel::selectable() const
{
    return textInteractionFlags() & Qt::TextSelectableByMouse;
}

qsizetype WrappedLabel::positionAt(const QPointF &point) const
{
    const QRect area = textRect();
    const WrappedText &laid = laidOutIn(area.width());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const QList<WrappedText::Line> &lines = laid.lines();
    const qreal lineHeight = std::max(1.0, laid.lineHeight());
    // The row is the distance from the text's top divided by the line height, clamped so that
    // points above or below fall on the first or last line. The line height is held at 1 or more
    // so the division never uses zero.
    const auto index = std::clamp<qsizetype>(
        static_cast<qsizetype>(std::floor((point.y() - laid.top(area, align)) / lineHeight)), 0,
        lines.size() - 1);
    const WrappedText::Line &line = lines.at(index);
    const qreal x = point.x() - laid.left(line, area, align);
    const QFontMetricsF metrics(laid.font());
    const qsizetype shown = textShownIn(line);
    // Past the visible text of an elided line, the point stands for the end of all that line
    // holds, hidden text included.
    if (line.elided && x > metrics.horizontalAdvance(line.shown.left(shown)))
        return line.start + line.length;
    qsizetype nearest = 0;
    qreal distance = std::abs(x);
    // Candidates are grapheme boundaries up to the shown text's end, so a position never falls
    // inside a combined character. The boundary whose advance lies nearest to x wins, with the
    // line's start as the first candidate.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line.shown);
    for (qsizetype at = characters.toNextBoundary(); at >= 0 && at <= shown;
         at = characters.toNextBoundary()) {
        const qreal d = std::abs(metrics.horizontalAdvance(line.shown.left(at)) - x);
        if (d < distance) {
            distance = d;
            nearest = at;
        }
    }
    return line.start + nearest;
}

std::pair<qsizetype, qsizetype> WrappedLabel::selectedRange() const
{
    // A selection made for another text counts as empty, which is how a new text clears it.
    if (m_selection.text != text())
        return {0, 0};
    return std::minmax(m_selection.anchor, m_selection.cursor);
}

QString WrappedLabel::selectedText() const
{
    const auto [from, to] = selectedRange();
    return text().mid(from, to - from);
}

void WrappedLabel::select(qsizetype anchor, qsizetype cursor)
{
    m_selection = {text(), anchor, cursor};
    update();
}

void WrappedLabel::copyTo(int mode) const
{
    const QString selected = selectedText();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected, QClipboard::Mode(mode));
}

void WrappedLabel::mousePressEvent(QMouseEvent *event)
{
    if (!selectable() || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    const qsizetype at = positionAt(event->position());
    select(at, at);
    event->accept();
}

void WrappedLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!selectable() || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    select(m_selection.anchor, positionAt(event->position()));
    event->accept();
}

void WrappedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!selectable() || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // On release the selection is also copied to the selection clipboard where the platform has
    // one.
    if (QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    event->accept();
}

void WrappedLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!selectable() || event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    const QString shownText = text();
    const qsizetype at = positionAt(event->position());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, shownText);
    words.setPosition(at);
    // If the click is at a word's start, the word starts there; otherwise it starts at the
    // previous boundary, or at 0. The end is the next boundary, or the text's end when none
    // follows.
    const qsizetype start = words.boundaryReasons() & QTextBoundaryFinder::StartOfItem
                                ? at
                                : std::max<qsizetype>(0, words.toPreviousBoundary());
    words.setPosition(start);
    const qsizetype end = words.toNextBoundary();
    select(start, end < 0 ? shownText.size() : end);
    if (QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    event->accept();
}

void WrappedLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!selectable()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // Qt's own words for a text's menu, in the program's language.
    auto *menu = new QMenu(this);
    // The menu deletes itself when closed, since popup returns without waiting for it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                    [this] { copyTo(QClipboard::Clipboard); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!selectedText().isEmpty());
    QAction *all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                   [this] { select(0, text().size()); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

void WrappedLabel::keyPressEvent(QKeyEvent *event)
{
    // Copy and Select All are handled only while the text is selectable; other keys go on to
    // QLabel.
    if (selectable() && event == QKeySequence::Copy) {
        copyTo(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (selectable() && event == QKeySequence::SelectAll) {
        select(0, text().size());
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace kestrio
