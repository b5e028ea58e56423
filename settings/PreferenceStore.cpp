#include "PreferenceStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace {

bool isStorableValue(const QJsonValue &value)
{
    return value.isString() || value.isBool() || value.isDouble();
}

// Writes `bytes` to `path` through a temporary file in the same folder and a rename. Another program
// (a virus scanner, a backup tool) may hold the file for a moment on Windows, so the rename is retried.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(40 * attempt));
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            continue;
        }
        if (file.commit())
            return true;
    }
    return false;
}

} // namespace

PreferenceStore::PreferenceStore(QString filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
    m_writer = std::thread([this] { writerLoop(); });
}

PreferenceStore::~PreferenceStore()
{
    flush();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

std::optional<PreferenceValues> parsePreferenceFile(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!isStorableValue(it.value()))
            return std::nullopt;
    }
    PreferenceValues values;
    values.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

QByteArray preferenceFileBytes(const PreferenceValues &values)
{
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

PreferenceStore::Loaded PreferenceStore::loadFile(const QString &filePath)
{
    Loaded result;
    QFile file(filePath);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + filePath.toStdString() + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    file.close();

    if (std::optional<Values> values = parsePreferenceFile(bytes)) {
        result.values = std::move(*values);
        return result;
    }

    // Keep what could not be read beside the store, under a name no later write will use.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
    if (QFile::rename(filePath, aside) || QFile::copy(filePath, aside))
        result.setAsidePath = aside;
    else
        result.writable = false; // nothing may replace the only copy of the user's data
    return result;
}

QFuture<void> PreferenceStore::open()
{
    if (m_open)
        return QtFuture::makeReadyFuture();
    if (m_loading)
        return *m_loading;

    ++m_loadsStarted;
    QFuture<Loaded> load = QtConcurrent::run(&PreferenceStore::loadFile, m_filePath);
    QFuture<void> done = load.then(this, [this](const Loaded &loaded) {
                                 // Writes made before the load finished win over what was on disk.
                                 Values merged = loaded.values;
                                 for (auto it = m_values.begin(); it != m_values.end(); ++it)
                                     merged.insert(it.key(), it.value());
                                 m_values = merged;
                                 m_setAsidePath = loaded.setAsidePath;
                                 m_writable = loaded.writable;
                                 m_open = true;
                                 m_loading.reset();
                                 if (m_lastSeq > 0)
                                     scheduleWrite();
                             }).onFailed(this, [this](const std::exception &error) {
        m_loading.reset();
        throw std::runtime_error(error.what()); // to this attempt's callers
    });
    m_loading = done;
    return done;
}

QJsonValue PreferenceStore::valueOf(const QString &key, QJsonValue::Type expected) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return QJsonValue(QJsonValue::Undefined);
    if (it->type() != expected)
        throw PreferenceTypeError("preference \"" + key.toStdString() + "\" holds another type");
    return *it;
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QJsonValue v = valueOf(key, QJsonValue::String);
    return v.isUndefined() ? std::nullopt : std::optional(v.toString());
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const QJsonValue v = valueOf(key, QJsonValue::Bool);
    return v.isUndefined() ? std::nullopt : std::optional(v.toBool());
}

std::optional<double> PreferenceStore::getDouble(const QString &key) const
{
    const QJsonValue v = valueOf(key, QJsonValue::Double);
    return v.isUndefined() ? std::nullopt : std::optional(v.toDouble());
}

void PreferenceStore::setString(const QString &key, const QString &value, Done done)
{
    set(key, value, std::move(done));
}

void PreferenceStore::setBool(const QString &key, bool value, Done done)
{
    set(key, value, std::move(done));
}

void PreferenceStore::setDouble(const QString &key, double value, Done done)
{
    set(key, value, std::move(done));
}

void PreferenceStore::set(const QString &key, const QJsonValue &value, Done done)
{
    m_values.insert(key, value);
    const quint64 seq = ++m_lastSeq;
    if (done)
        m_waiting.emplace(seq, std::move(done));
    if (m_open)
        scheduleWrite();
    // Before the load has finished nothing may touch the file: the load's continuation writes then.
}

void PreferenceStore::scheduleWrite()
{
    const quint64 seq = m_lastSeq;
    if (!m_writable) {
        QMetaObject::invokeMethod(this, [this, seq] { completeWrites(seq, false); }, Qt::QueuedConnection);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pending = m_values; // shares the data; the writer serialises it off this thread
        m_pendingSeq = seq;
    }
    m_wake.notify_all();
}

void PreferenceStore::flush()
{
    std::unique_lock lock(m_mutex);
    const quint64 target = m_pendingSeq;
    if (m_writtenSeq >= target)
        return;
    m_flushWanted = true;
    m_wake.notify_all();
    m_flushed.wait(lock, [this, target] { return m_writtenSeq >= target; });
    m_flushWanted = false;
}

void PreferenceStore::writerLoop()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastWrite = Clock::now() - std::chrono::hours(1);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_pending; });
        if (!m_pending)
            return; // stopping with nothing left to write
        const auto due = lastWrite + std::chrono::milliseconds(minWriteIntervalMs);
        m_wake.wait_until(lock, due, [this] { return m_flushWanted || m_stop; });

        const Values snapshot = *m_pending;
        const quint64 seq = m_pendingSeq;
        m_pending.reset();
        lock.unlock();
        const bool ok = writeAtomically(m_filePath, preferenceFileBytes(snapshot));
        lastWrite = Clock::now();
        QMetaObject::invokeMethod(this, [this, seq, ok] { completeWrites(seq, ok); }, Qt::QueuedConnection);
        lock.lock();
        m_writtenSeq = seq;
        m_flushed.notify_all();
    }
}

void PreferenceStore::completeWrites(quint64 upTo, bool ok)
{
    while (!m_waiting.empty() && m_waiting.begin()->first <= upTo) {
        Done done = std::move(m_waiting.begin()->second);
        m_waiting.erase(m_waiting.begin());
        done(ok);
    }
}
