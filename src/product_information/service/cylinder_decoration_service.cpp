/*
 * Loads a JSON colour table of body colour rows, shoulder colour rows and gas rows, and maps a
 * material number to the colours of its gas's cylinder. init parses everything into local lists
 * and assigns the members only at the end. A broken table therefore throws std::runtime_error
 * without leaving a partly filled service. decorationForProduct takes the product code from the
 * material number and finds the first gas row that lists it. It then looks up the body colour by
 * the gas's body number and the shoulder colours by its color number.
 */
#include "product_information/service/cylinder_decoration_service.h"

#include "product_information/service/color_tool.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <stdexcept>

namespace kestrio {

const QString CylinderDecorationService::tablePath = QStringLiteral(":/assets/data/cylinder_colors.json");

namespace {

// Every table fault passes through here, so each message carries the same prefix, e.g. "Cylinder
// colour table: missing \"name\"".
[[noreturn]] void broken(const QString &what)
{
    throw std::runtime_error(QString(QStringLiteral("Cylinder colour table: ") + what).toStdString());
}

// Rejects only an absent key; a key present with null or a wrong type is left to the typed readers
// below.
QJsonValue field(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined())
        broken(QStringLiteral("missing \"%1\"").arg(key));
    return value;
}

int integer(const QJsonValue &value, const QString &key)
{
    // The NaN default makes non-numbers fail the trunc test as well. The 1e9 bound keeps the value
    // within int before the cast: 3.0 passes, while 3.5 and 2e9 throw.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 1e9)
        broken(QStringLiteral("\"%1\" is no whole number").arg(key));
    return static_cast<int>(number);
}

QString jsonText(const QJsonValue &value, const QString &key)
{
    if (!value.isString())
        broken(QStringLiteral("\"%1\" is no text").arg(key));
    return value.toString();
}

QJsonArray array(const QJsonValue &value, const QString &key)
{
    if (!value.isArray())
        broken(QStringLiteral("\"%1\" is no list").arg(key));
    return value.toArray();
}

// Every item of the list must be a whole number; an empty list gives an empty result.
QList<int> integers(const QJsonObject &row, const QString &key)
{
    QList<int> result;
    for (const QJsonValue &item : array(field(row, key), key))
        result.append(integer(item, key));
    return result;
}

// Formats as "[1, 2, 3]" for the toString methods.
QString joined(const QList<int> &values)
{
    QStringList parts;
    for (const int v : values)
        parts.append(QString::number(v));
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

QString hexList(const QList<QColor> &colors)
{
    QStringList parts;
    for (const QColor &c : colors)
        parts.append(QStringLiteral("0x%1").arg(c.rgba(), 8, 16, QLatin1Char('0')));
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

// Reads the table from the Qt resource. Failing to open it throws like any other table fault.
QByteArray builtInTable()
{
    QFile file(CylinderDecorationService::tablePath);
    if (!file.open(QIODevice::ReadOnly))
        broken(QStringLiteral("not built in"));
    return file.readAll();
}

} // namespace

QString CylinderDecorationService::ColorRow::toString(const QString &type) const
{
    return type + QStringLiteral("{colorname: ") + colorname + QStringLiteral(", RAL: ") + joined(RAL)
           + QStringLiteral(", hexcolor: ") + hexList(hexcolor) + QStringLiteral(", number: ")
           + QString::number(number) + u'}';
}

QString CylinderDecorationService::Gas::toString() const
{
    return QStringLiteral("Gas{product: [") + product.join(QStringLiteral(", ")) + QStringLiteral("], name: ")
           + name + QStringLiteral(", gastype: ") + QString::number(gastype) + QStringLiteral(", gaskind: ")
           + joined(gaskind) + QStringLiteral(", color: ") + QString::number(color)
           + QStringLiteral(", body: ") + QString::number(body) + u'}';
}

CylinderDecorationService::CylinderDecorationService()
    : CylinderDecorationService(builtInTable())
{
}

CylinderDecorationService::CylinderDecorationService(const QByteArray &table)
{
    init(table);
}

void CylinderDecorationService::init(const QByteArray &table)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(table, &error);
    // Both a parse error and a valid document whose top level is not an object end here.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        broken(QStringLiteral("no JSON object"));
    const QJsonObject root = document.object();

    // Shared by the bodycolor and shouldercolor lists, whose rows have the same shape.
    const auto colorRows = [&root](const QString &key) {
        QList<ColorRow> rows;
        for (const QJsonValue &value : array(field(root, key), key)) {
            if (!value.isObject())
                broken(QStringLiteral("a \"%1\" row is no object").arg(key));
            const QJsonObject row = value.toObject();
            ColorRow color;
            color.colorname = jsonText(field(row, QStringLiteral("colorname")), QStringLiteral("colorname"));
            color.RAL = integers(row, QStringLiteral("RAL"));
            for (const QJsonValue &hex :
                 array(field(row, QStringLiteral("hexcolor")), QStringLiteral("hexcolor"))) {
                // A colour that fails to parse becomes the table's runtime_error, with ColorTool's
                // message after the prefix.
                try {
                    color.hexcolor.append(
                        ColorTool::colorFromString(jsonText(hex, QStringLiteral("hexcolor"))));
                } catch (const std::invalid_argument &e) {
                    broken(QString::fromStdString(e.what()));
                }
            }
            color.number = integer(field(row, QStringLiteral("number")), QStringLiteral("number"));
            rows.append(color);
        }
        return rows;
    };
    QList<ColorRow> bodyColors = colorRows(QStringLiteral("bodycolor"));
    QList<ColorRow> shoulderColors = colorRows(QStringLiteral("shouldercolor"));

    QList<Gas> gases;
    const QString gasKey = QStringLiteral("gas");
    for (const QJsonValue &value : array(field(root, gasKey), gasKey)) {
        if (!value.isObject())
            broken(QStringLiteral("a \"gas\" row is no object"));
        const QJsonObject row = value.toObject();
        Gas gas;
        for (const QJsonValue &code : array(field(row, QStringLiteral("product")), QStringLiteral("product")))
            gas.product.append(jsonText(code, QStringLiteral("product")));
        gas.name = jsonText(field(row, QStringLiteral("name")), QStringLiteral("name"));
        gas.gastype = integer(field(row, QStringLiteral("gastype")), QStringLiteral("gastype"));
        gas.gaskind = integers(row, QStringLiteral("gaskind"));
        gas.color = integer(field(row, QStringLiteral("color")), QStringLiteral("color"));
        gas.body = integer(field(row, QStringLiteral("body")), QStringLiteral("body"));
        gases.append(gas);
    }

    // Reached only when every row has parsed, so the three lists change together.
    m_bodyColors = std::move(bodyColors);
    m_shoulderColors = std::move(shoulderColors);
    m_gases = std::move(gases);
}

std::optional<QString> CylinderDecorationService::productFromNumber(const QString &materialNumber)
{
    // Needs at least six characters: "123456" gives "2345", while "12345" gives none.
    if (materialNumber.size() <= 5)
        return std::nullopt;
    return materialNumber.mid(1, 4);
}

CylinderDecoration CylinderDecorationService::decorationForProduct(const QString &materialNumber) const
{
    const std::optional<QString> code = productFromNumber(materialNumber);
    if (!code)
        return {};
    const auto gas = std::find_if(m_gases.cbegin(), m_gases.cend(),
                                  [&code](const Gas &row) { return row.product.contains(*code); });
    if (gas == m_gases.cend())
        return {};

    CylinderDecoration decoration;
    for (const ColorRow &row : m_bodyColors) {
        // Uses the first body row with the gas's body number that has any colour, and takes only
        // that row's first colour.
        if (row.number == gas->body && !row.hexcolor.isEmpty()) {
            decoration.bodyColor = row.hexcolor.first();
            break;
        }
    }
    QList<QColor> shoulders;
    for (const ColorRow &row : m_shoulderColors) {
        // Every shoulder row with the gas's color number adds at most its first two colours, in
        // table order.
        if (row.number == gas->color)
            shoulders.append(row.hexcolor.mid(0, 2));
    }
    decoration.shoulderColors = shoulders;
    return decoration;
}

} // namespace kestrio
