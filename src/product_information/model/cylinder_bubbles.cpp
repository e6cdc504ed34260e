/*
 * Loads the outlines of the laboratory look's bubbles from a JSON resource. The table must be an
 * object with a "bubbles" array. Each row needs a boolean closesWithLine, exactly eleven [x, y]
 * points and a three-number gradient. One bad row rejects the whole table. cylinderBubbles reads
 * the resource once and keeps the list for the program's life.
 */
#include "product_information/model/cylinder_bubbles.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrio {

namespace {

std::optional<QList<double>> numbers(const QJsonValue &value, qsizetype count)
{
    const QJsonArray array = value.toArray();
    // Rejects a non-array and an array of any other length; all JSON numbers, integers too, pass
    // isDouble.
    if (!value.isArray() || array.size() != count)
        return std::nullopt;
    QList<double> result;
    for (const QJsonValue &item : array) {
        if (!item.isDouble())
            return std::nullopt;
        result.append(item.toDouble());
    }
    return result;
}

std::optional<CylinderBubble> bubbleFrom(const QJsonValue &value)
{
    const QJsonObject row = value.toObject();
    const QJsonValue closes = row.value(QStringLiteral("closesWithLine"));
    const QJsonArray points = row.value(QStringLiteral("points")).toArray();
    const std::optional<QList<double>> gradient = numbers(row.value(QStringLiteral("gradient")), 3);
    CylinderBubble bubble;
    // The earlier reads are harmless for a non-object: toObject gives an empty object, and closes
    // is then not a bool.
    if (!value.isObject() || !closes.isBool() || points.size() != qsizetype(bubble.points.size())
        || !gradient)
        return std::nullopt;
    bubble.closesWithLine = closes.toBool();
    for (std::size_t i = 0; i < bubble.points.size(); ++i) {
        const std::optional<QList<double>> point = numbers(points.at(qsizetype(i)), 2);
        if (!point)
            return std::nullopt;
        // Both entries exist, since numbers() demanded exactly two.
        bubble.points.at(i) = QPointF(point->at(0), point->at(1));
    }
    bubble.gradientX1 = gradient->at(0);
    bubble.gradientX2 = gradient->at(1);
    bubble.gradientY = gradient->at(2);
    return bubble;
}

QList<CylinderBubble> readResourceTable()
{
    QFile file(QStringLiteral(":/assets/data/cylinder_bubbles.json"));
    std::optional<QList<CylinderBubble>> bubbles;
    // A resource that will not open leaves bubbles empty and falls through to the same warning as
    // a malformed table.
    if (file.open(QIODevice::ReadOnly))
        bubbles = parseCylinderBubbles(file.readAll());
    if (!bubbles) {
        qWarning() << "Cylinder bubble table unreadable:" << file.fileName();
        return {};
    }
    return *bubbles;
}

} // namespace

std::optional<QList<CylinderBubble>> parseCylinderBubbles(const QByteArray &json)
{
    // Unparsable JSON gives a null document whose object() is empty, so rows is not an array and
    // the table is rejected.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue rows = document.object().value(QStringLiteral("bubbles"));
    if (!rows.isArray())
        return std::nullopt;
    QList<CylinderBubble> bubbles;
    for (const QJsonValue &row : rows.toArray()) {
        std::optional<CylinderBubble> bubble = bubbleFrom(row);
        if (!bubble)
            return std::nullopt;
        bubbles.append(*bubble);
    }
    return bubbles;
}

const QList<CylinderBubble> &cylinderBubbles()
{
    // Read and parsed only on the first call; a failure caches the empty list, so the warning
    // appears once.
    static const QList<CylinderBubble> bubbles = readResourceTable();
    return bubbles;
}

} // namespace kestrio
