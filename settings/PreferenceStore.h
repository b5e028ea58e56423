#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

// Thrown by a getter when the key holds a value of another type than the getter reads.
class PreferenceTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Key -> value, as a store file holds them.
using PreferenceValues = QHash<QString, QJsonValue>;

// The values in the bytes of a store file: one JSON object whose values are all texts, truth values or
// numbers. None for anything else.
[[nodiscard]] std::optional<PreferenceValues> parsePreferenceFile(const QByteArray &bytes);
// The bytes of a store file holding `values`: one compact JSON object.
[[nodiscard]] QByteArray preferenceFileBytes(const PreferenceValues &values);

// The per-user key-value store: one JSON object (key -> text, truth value or real number) in one file.
//
// Reads are served from memory. A write updates memory before it returns and reaches the disk later from
// a background writer that keeps the order of writes and replaces the file atomically each time. Writes
// that arrive while the writer is busy, or within `minWriteInterval` of the previous write, coalesce into
// one: the file is written at most about five times a second however fast values change.
//
// The file is read only when it is a regular file (a link is followed only to a regular file) of at most
// `maxFileBytes`, and never more than that is read. A file that cannot be understood (bad JSON, not an
// object, a value of another type, a number out of range) and anything else under the name (a FIFO, a
// device, a folder, a link to one of those or to nothing, a file over the cap) is renamed aside with the time in its name, and the store starts empty; the user's data is
// never overwritten silently. Leftover temporary files of a write that was cut short are removed on load.
// Used from the thread that created it only.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(bool ok)>;

    explicit PreferenceStore(QString filePath, QObject *parent = nullptr);
    ~PreferenceStore() override; // flushes pending writes

    // Loads the file (on a worker thread) the first time; calls made while that load runs share it;
    // later calls complete at once. A load that failed (the file exists but cannot be read) makes its
    // callers see an exception from the future, and the next call starts a new load. `onRead`, when given
    // to the call that starts a load, sees the values read on the worker thread as soon as they are read,
    // before this object's thread gets to them: for start-up work that cannot wait; it must only read.
    QFuture<void> open(std::function<void(const PreferenceValues &)> onRead = {});
    [[nodiscard]] bool isOpen() const { return m_open; }
    // How many loads of the file were started: one per open() that found no load running and no store open.
    [[nodiscard]] int loadsStarted() const { return m_loadsStarted; }

    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;

    // `done` runs on this object's thread once the write that carries this value has reached the disk
    // (true) or failed (false).
    void setString(const QString &key, const QString &value, Done done = {});
    void setBool(const QString &key, bool value, Done done = {});
    void setDouble(const QString &key, double value, Done done = {});

    // Blocks until every write made so far has reached the disk or failed. For the end of the program.
    void flush();

    [[nodiscard]] QString filePath() const { return m_filePath; }
    // Where an unreadable file was moved on load; empty when none was.
    [[nodiscard]] QString setAsidePath() const { return m_setAsidePath; }
    // Whether that load kept some of the file's values (only some could not be read).
    [[nodiscard]] bool setAsideKeptSome() const { return m_setAsideKeptSome; }

    static constexpr int minWriteIntervalMs = 200;
    // The largest store file that is read: far above any real store (a year of sessions is a few MB).
    static constexpr qsizetype maxFileBytes = qsizetype(256) * 1024 * 1024;

private:
    // Key -> value. A hash (not a QJsonObject) so that handing a snapshot to the writer and changing one
    // key afterwards copies no text: QJsonObject keeps all its strings in one buffer that a change copies whole.
    using Values = PreferenceValues;

    struct Loaded
    {
        Values values;
        QString setAsidePath;
        bool keptSome = false;
        bool writable = true;
    };
    static Loaded loadFile(const QString &filePath);

    void set(const QString &key, const QJsonValue &value, Done done);
    void scheduleWrite();
    void writerLoop();
    void completeWrites(quint64 upTo, bool ok);
    [[nodiscard]] QJsonValue valueOf(const QString &key, QJsonValue::Type expected) const;

    const QString m_filePath;
    Values m_values;
    bool m_open = false;
    int m_loadsStarted = 0;
    bool m_writable = true;
    QString m_setAsidePath;
    bool m_setAsideKeptSome = false;
    std::optional<QFuture<void>> m_loading;

    quint64 m_lastSeq = 0;
    std::multimap<quint64, Done> m_waiting;

    // Shared with the writer thread, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_flushed;
    std::optional<Values> m_pending;
    quint64 m_pendingSeq = 0;
    quint64 m_writtenSeq = 0;
    bool m_flushWanted = false;
    bool m_stop = false;
    std::thread m_writer;
};
