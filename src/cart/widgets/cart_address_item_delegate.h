#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace kestrio {

// Draws a delivery address in the address drop-down as CartAddressDisplay shows it:
// the ship-to number in bold, then street and house number, then post code and city.
class CartAddressItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The item data the delegate reads.
    enum Role { TitleRole = Qt::UserRole + 1, BodyRole };
    // Around the text of every item.
    static constexpr int kMargin = 4;

    struct Line {
        QString text;
        QFont font;
        bool operator==(const Line &) const = default;
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    // The lines of an address, top to bottom, in `base` or its bold form.
    [[nodiscard]] static QList<Line> lines(const QString &title, const QString &body, const QFont &base);
    // The size of those lines with the margin around them.
    [[nodiscard]] static QSize addressSize(const QString &title, const QString &body, const QFont &base);
    static void paintAddress(QPainter *painter, const QRect &rect, const QString &title, const QString &body,
                             const QFont &base, const QColor &color);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace kestrio
