/*
 * Turns command-line arguments into one JSON array and back. Decoding is stricter than encoding
 * needs: size, UTF-8 and JSON shape are checked in turn, and the first failure rejects the whole
 * message. Once the array is accepted, each element yields exactly one argument, so count and
 * order are kept.
 */
#include "LaunchMessage.h"

#include "SingleInstanceLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

#include <cmath>

QByteArray encodeLaunchMessage(const QStringList &arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
}

namespace {

QString elementText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers below 1e15 in size are written out in full, so 1e3 gives "1000"; 2.5 falls
        // through to the shortest form. The bound also keeps the cast within the range of qint64.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

} // namespace

std::optional<QStringList> decodeLaunchMessage(const QByteArray &message)
{
    if (static_cast<std::size_t>(message.size()) > kMaxLaunchMessageBytes)
        return std::nullopt;
    // The JSON reader would let some malformed UTF-8 through as replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoded only so that hasError() can answer; the JSON reader below works on the original
    // bytes.
    [[maybe_unused]] const QString text = utf8.decode(message);
    if (utf8.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList arguments;
    const QJsonArray array = document.array();
    arguments.reserve(array.size());
    for (const QJsonValue &value : array)
        arguments.append(elementText(value));
    return arguments;
}
