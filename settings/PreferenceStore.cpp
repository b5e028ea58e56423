#include "PreferenceStore.h"

#include "SettingsLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <cmath>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool isStorableValue(const QJsonValue &value)
{
    return value.isString() || value.isBool() || (value.isDouble() && std::isfinite(value.toDouble()));
}

// What reading the store's file gave.
struct FileRead
{
    enum class Kind {
        missing,    // no file: a fresh store
        bytes,      // a regular file of at most the cap, read whole
        unreadable, // something else under the name (a link, FIFO, device, folder, a file over the cap)
    };
    Kind kind = Kind::missing;
    QByteArray bytes;
    QString why; // for unreadable
};

[[noreturn]] void fail(const QString &filePath, const QString &why)
{
    throw std::runtime_error("cannot read " + filePath.toStdString() + ": " + why.toStdString());
}

#ifdef Q_OS_UNIX
// Only a regular file is read (a link the user made is followed, but only to a regular file), never
// blocking on a FIFO or device, and never more than the cap: whatever sits under the name, the load ends.
FileRead readStoreFile(const QString &filePath)
{
    FileRead result;
    const QByteArray path = QFile::encodeName(filePath);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOTDIR)
            return result; // a file where a folder of the path should be: nothing stored, and writes will fail
        if (error == ENOENT) {
            struct stat link {};
            if (::lstat(path.constData(), &link) != 0)
                return result; // a fresh store
            result.kind = FileRead::Kind::unreadable;
            result.why = QStringLiteral("a link to nothing");
            return result;
        }
        if (error == ELOOP || error == ENXIO) { // a loop of links, a socket
            result.kind = FileRead::Kind::unreadable;
            result.why = QStringLiteral("not a regular file");
            return result;
        }
        fail(filePath, QString::fromLocal8Bit(std::strerror(error))); // e.g. no permission: left as it is
    }
    struct Closer
    {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};

    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        fail(filePath, QString::fromLocal8Bit(std::strerror(errno)));
    result.kind = FileRead::Kind::unreadable;
    if (!S_ISREG(info.st_mode)) {
        result.why = QStringLiteral("not a regular file");
        return result;
    }
    if (info.st_size > PreferenceStore::maxFileBytes) {
        result.why = QStringLiteral("larger than %1 bytes").arg(PreferenceStore::maxFileBytes);
        return result;
    }
    // Bounded by the cap even if the file grows while it is read.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > PreferenceStore::maxFileBytes) {
                result.why = QStringLiteral("larger than %1 bytes").arg(PreferenceStore::maxFileBytes);
                return result;
            }
            bytes.resize(std::min<qsizetype>(PreferenceStore::maxFileBytes + 1, total * 2 + 4096));
        }
        const ssize_t count = ::read(descriptor, bytes.data() + total, std::size_t(bytes.size() - total));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            fail(filePath, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (count == 0)
            break;
        total += count;
    }
    bytes.truncate(total);
    result.kind = FileRead::Kind::bytes;
    result.bytes = std::move(bytes);
    return result;
}
#else
FileRead readStoreFile(const QString &filePath)
{
    FileRead result;
    const QFileInfo info(filePath);
    if (!info.exists() && !info.isSymLink())
        return result;
    result.kind = FileRead::Kind::unreadable;
    if (!info.isFile()) { // a link the user made is followed, but only to a regular file
        result.why = QStringLiteral("not a regular file");
        return result;
    }
    if (info.size() > PreferenceStore::maxFileBytes) {
        result.why = QStringLiteral("larger than %1 bytes").arg(PreferenceStore::maxFileBytes);
        return result;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        fail(filePath, file.errorString());
    QByteArray bytes = file.read(PreferenceStore::maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        fail(filePath, file.errorString());
    if (bytes.size() > PreferenceStore::maxFileBytes) {
        result.why = QStringLiteral("larger than %1 bytes").arg(PreferenceStore::maxFileBytes);
        return result;
    }
    result.kind = FileRead::Kind::bytes;
    result.bytes = std::move(bytes);
    return result;
}
#endif

// A write that was cut short (the program killed or the machine stopped mid-write) can leave its
// temporary file beside the store: QSaveFile names it after the store with six random letters or
// digits. Only such names, only regular files, only this user's own are removed.
void removeLeftoverTemporaryFiles(const QString &filePath)
{
    const QFileInfo store(filePath);
    const QDir folder = store.absoluteDir();
    if (!folder.exists())
        return;
    const QRegularExpression leftover(QStringLiteral("^") + QRegularExpression::escape(store.fileName())
                                      + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
#ifdef Q_OS_UNIX
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
#endif
        if (!QFile::remove(path))
            qCWarning(lcSettings) << "could not remove the leftover temporary file" << path;
    }
}

// Writes `bytes` to `path` through a temporary file in the same folder and a rename. Another program
// (a virus scanner, a backup tool) may hold the file for a moment on Windows, so the rename is retried.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString lastError;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(40 * attempt));
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly)) {
            lastError = file.errorString();
            continue;
        }
        // Flushed here, where a refusal shows: the save file notices a failed write only when it is its own
        // (a write larger than the buffer), and a refused flush in its commit would still put the cut file in
        // place.
        if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
            lastError = file.errorString();
            file.cancelWriting();
            continue;
        }
        if (file.commit())
            return true;
        lastError = file.errorString();
    }
    qCWarning(lcSettings).noquote() << "writing the preference file failed:" << lastError;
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
    removeLeftoverTemporaryFiles(filePath);
    const FileRead read = readStoreFile(filePath);
    if (read.kind == FileRead::Kind::missing)
        return result;
    const QByteArray &bytes = read.bytes;

    // What could not be read is kept beside the store, under a name no later write will use.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
    const auto copyAside = [&] {
        QSaveFile copy(aside);
        copy.setDirectWriteFallback(false);
        return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.flush() && copy.commit();
    };

    QString why = read.why;
    if (read.kind == FileRead::Kind::bytes) {
        if (std::optional<Values> values = parsePreferenceFile(bytes)) {
            result.values = std::move(*values);
            return result;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error == QJsonParseError::NoError && doc.isObject()) {
            // An object with values of no stored type (null, an array, a number out of range): the other
            // values stay, so that one bad value does not hide the settings, sessions and thoughts. The file
            // as it was is copied aside before the next write replaces it.
            const QJsonObject object = doc.object();
            QStringList dropped;
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (isStorableValue(it.value()))
                    result.values.insert(it.key(), it.value());
                else
                    dropped << it.key();
            }
            result.keptSome = !result.values.isEmpty();
            if (copyAside()) {
                result.setAsidePath = aside;
                qCWarning(lcSettings).noquote() << "the preference file holds values of no stored type under"
                                                << dropped.join(QStringLiteral(", "))
                                                << "- they are left out, and the file is kept as" << aside;
            } else {
                result.writable = false; // nothing may replace the only copy of those values
                qCWarning(lcSettings).noquote() << "the preference file holds values of no stored type under"
                                                << dropped.join(QStringLiteral(", "))
                                                << "- they are left out, and the store will not write over the file,"
                                                   " which could not be copied aside";
            }
            return result;
        }
        why = error.errorString();
    }
    qCWarning(lcSettings) << "the preference file" << filePath << "cannot be read:" << why << "- it is set aside";

    // The entry itself is renamed (a link stays a link, a FIFO a FIFO); only a regular file whose bytes were
    // read is copied when it cannot be renamed.
    std::error_code renameError;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(filePath).toStdString()),
                            std::filesystem::path(QFile::encodeName(aside).toStdString()), renameError);
    if (!renameError) {
        result.setAsidePath = aside;
        return result;
    }
    if (read.kind == FileRead::Kind::bytes && copyAside()) {
        result.setAsidePath = aside;
        return result;
    }
    qCWarning(lcSettings) << "could not set the unreadable preference file aside:"
                          << QString::fromStdString(renameError.message()) << "- the store will not write over it";
    result.writable = false; // nothing may replace the only copy of the user's data
    return result;
}

QFuture<void> PreferenceStore::open(std::function<void(const PreferenceValues &)> onRead)
{
    if (m_open)
        return QtFuture::makeReadyFuture();
    if (m_loading)
        return *m_loading;

    ++m_loadsStarted;
    QFuture<Loaded> load = QtConcurrent::run([path = m_filePath, onRead = std::move(onRead)] {
        Loaded loaded = loadFile(path);
        if (onRead)
            onRead(loaded.values);
        return loaded;
    });
    QFuture<void> done = load.then(this, [this](const Loaded &loaded) {
                                 // Writes made before the load finished win over what was on disk.
                                 Values merged = loaded.values;
                                 for (auto it = m_values.begin(); it != m_values.end(); ++it)
                                     merged.insert(it.key(), it.value());
                                 m_values = merged;
                                 m_setAsidePath = loaded.setAsidePath;
                                 m_setAsideKeptSome = loaded.keptSome;
                                 m_writable = loaded.writable;
                                 m_open = true;
                                 m_loading.reset();
                                 if (m_lastSeq > 0)
                                     scheduleWrite();
                             }).onFailed(this, [this](const std::exception &error) {
        m_loading.reset();
        // To this attempt's callers, as it was thrown: the worker's exception arrives wrapped.
        if (const auto *wrapped = dynamic_cast<const QUnhandledException *>(&error); wrapped && wrapped->exception())
            std::rethrow_exception(wrapped->exception());
        throw std::runtime_error(error.what());
    });
    // A load that was done before its continuation was attached has run the continuation already, inside
    // this call: nothing is loading any more.
    if (!done.isFinished())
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
