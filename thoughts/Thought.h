#pragma once

#include "LocalTime.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One jotted thought. Immutable.
struct Thought
{
    // The microseconds since the Unix epoch of the moment of jotting, "-", and the run's sequence number
    // then: "1772625600000123-4".
    QString id;
    // Trimmed, never empty, at most `maxLength` UTF-16 code units.
    QString text;
    // The moment of jotting, local time.
    LocalTime at;

    // The longest text kept, in UTF-16 code units.
    static constexpr qsizetype maxLength = 2000;

    // The stored object: exactly "id", "text", "at" in this order, compact; "at" written as a session
    // record's times are ("2026-03-04T12:00:00.000", with three more digits of microseconds when not 0).
    [[nodiscard]] QByteArray toJson() const;
    // Reads one stored element: an object whose "id" and "text" are strings and whose "at" (a missing one
    // counts as "") reads as a date-time. None otherwise.
    [[nodiscard]] static std::optional<Thought> fromJson(const QJsonValue &element);

    friend bool operator==(const Thought &a, const Thought &b)
    {
        return a.id == b.id && a.text == b.text && a.at == b.at;
    }
};

// `text` trimmed of white space at both ends and cut to its first `Thought::maxLength` code units, one
// fewer when the cut would split a surrogate pair (so the kept text never ends in half a character).
[[nodiscard]] QString thoughtTextOf(const QString &text);
// `text` cut to at most `limit` code units without splitting a surrogate pair.
[[nodiscard]] QString cutWholeCharacters(const QString &text, qsizetype limit);

// What a stored list read back as.
struct ThoughtsRead
{
    QList<Thought> thoughts; // the readable thoughts, in stored order
    // The text is not wholly readable: not JSON, not an array, an element that is not a thought, or an
    // "at" that is present but not a string (which makes the whole list unreadable: no thoughts).
    bool unreadable = false;
};

// The stored form of a list: one compact JSON array of the thoughts' objects, in the given order.
[[nodiscard]] QByteArray thoughtsToJson(const QList<Thought> &thoughts);
// Reads a stored list.
[[nodiscard]] ThoughtsRead thoughtsFromJson(QStringView json);

// The label of a thought's time: "09:07" when `at` falls on the local date of `now`, otherwise day/month
// without leading zeros, two blanks and the time ("5/3  09:07"). Hours on the 24-hour clock; ASCII digits.
[[nodiscard]] QString thoughtTimeLabel(const LocalTime &at, const LocalTime &now);
