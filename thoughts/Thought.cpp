/*
 * Turns thoughts into their stored JSON and back, cuts text to a length and words the time labels.
 * Writing joins the bytes by hand, which fixes the order of the keys, while reading goes through
 * QJsonDocument and checks an element before it becomes a Thought. The list functions leave single
 * elements to toJson and fromJson. No state is kept between calls.
 */
#include "Thought.h"

#include "SessionRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// A JSON string literal, as QJsonDocument writes one.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text is written as a one-element array, such as ["a"], and the outer brackets are
    // dropped, which leaves "a" with Qt's own escaping.
    return array.mid(1, array.size() - 2);
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QByteArray Thought::toJson() const
{
    QByteArray out;
    out.reserve(text.size() + 80);
    out.append("{\"id\":").append(jsonString(id));
    out.append(",\"text\":").append(jsonString(text));
    out.append(",\"at\":").append(jsonString(formatLocalTime(at)));
    out.append('}');
    return out;
}

std::optional<Thought> Thought::fromJson(const QJsonValue &element)
{
    if (!element.isObject())
        return std::nullopt;
    const QJsonObject object = element.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue text = object.value(QLatin1String("text"));
    if (!id.isString() || !text.isString())
        return std::nullopt;
    const QJsonValue at = object.value(QLatin1String("at"));
    // A number would also give an empty text here, but thoughtsFromJson turns away a list holding
    // one before it calls this.
    const QString atText = at.isUndefined() ? QString() : at.toString();
    const std::optional<LocalTime> time = parseLocalTime(atText);
    if (!time)
        return std::nullopt;
    return Thought{id.toString(), text.toString(), *time};
}

QString cutWholeCharacters(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype end = limit;
    // Reading at `end` stays in range because the text is longer than the limit. With limit 5 and
    // a pair at 4 and 5, `end` becomes 4 and the whole pair goes.
    if (end > 0 && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end);
}

QString thoughtTextOf(const QString &text)
{
    // A cut that lands in white space would keep blanks at the end: trim what the cut leaves too.
    return cutWholeCharacters(text.trimmed(), Thought::maxLength).trimmed();
}

QByteArray thoughtsToJson(const QList<Thought> &thoughts)
{
    QByteArray out("[");
    for (const Thought &thought : thoughts) {
        // Only the opening bracket is there before the first thought, so that one gets no comma.
        if (out.size() > 1)
            out.append(',');
        out.append(thought.toJson());
    }
    out.append(']');
    return out;
}

ThoughtsRead thoughtsFromJson(QStringView json)
{
    ThoughtsRead result;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        result.unreadable = true;
        return result;
    }
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        // An "at" that is there but not text makes the whole value unreadable.
        if (element.isObject()) {
            const QJsonValue at = element.toObject().value(QLatin1String("at"));
            // Returning here also drops the thoughts already read from earlier elements.
            if (!at.isUndefined() && !at.isString())
                return {{}, true};
        }
        if (std::optional<Thought> thought = Thought::fromJson(element))
            result.thoughts.append(std::move(*thought));
        else
            result.unreadable = true;
    }
    return result;
}

QString thoughtTimeLabel(const LocalTime &at, const LocalTime &now)
{
    const QDateTime local = at.time.toLocalTime();
    const QString clock = twoDigits(local.time().hour()) + u':' + twoDigits(local.time().minute());
    const QDate day = local.date();
    if (day == now.time.toLocalTime().date())
        return clock;
    return QString::number(day.day()) + u'/' + QString::number(day.month()) + QStringLiteral("  ") + clock;
}
