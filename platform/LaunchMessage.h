#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The message a later launch sends to the running instance: its command-line arguments as a
// compact JSON array of strings in UTF-8, without a terminating zero. No arguments give the two
// bytes "[]".
QByteArray encodeLaunchMessage(const QStringList &arguments);

// The arguments of a received message. Nothing for a message that is not valid UTF-8, not valid
// JSON, not a JSON array, or longer than kMaxLaunchMessageBytes. Elements of the array that are
// not strings are turned into text (numbers, true/false, null, nested JSON written compactly).
std::optional<QStringList> decodeLaunchMessage(const QByteArray &message);
