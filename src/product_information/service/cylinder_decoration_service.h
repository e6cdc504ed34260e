#pragma once

#include "product_information/model/cylinder_decoration.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// The colours of a product's cylinder by the gas in it, from the colour
// table built into the program (parsed once, never changed afterwards).
class CylinderDecorationService {
public:
    // Parses the built-in table; throws std::runtime_error when it is broken
    // (there is no partial table).
    CylinderDecorationService();
    // For tests: a table of the same format.
    explicit CylinderDecorationService(const QByteArray &table);

    // Characters 1 to 4 of a material number longer than 5 characters.
    [[nodiscard]] static std::optional<QString> productFromNumber(const QString &materialNumber);
    // The first gas row that lists the product's code; no colours when none does.
    [[nodiscard]] CylinderDecoration decorationForProduct(const QString &materialNumber) const;

    // The built-in table's resource.
    static const QString tablePath;

private:
    struct ColorRow {
        QString colorname;
        QList<int> RAL;
        QList<QColor> hexcolor;
        int number = 0;
        [[nodiscard]] QString toString(const QString &type) const;
    };
    struct Gas {
        QStringList product;
        QString name;
        int gastype = 0;
        QList<int> gaskind;
        int color = 0;
        int body = 0;
        [[nodiscard]] QString toString() const;
    };

    void init(const QByteArray &table);

    QList<ColorRow> m_bodyColors;
    QList<ColorRow> m_shoulderColors;
    QList<Gas> m_gases;
};

} // namespace kestrio
