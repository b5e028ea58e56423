/*
 * Downloads one installer at a time into an emptied folder, checks the saved file on a worker
 * thread and starts it on request. download() refuses unusable releases and sets up the transfer,
 * onReadyRead() writes the body up to a cap, and onFinished() decides whether the transfer
 * succeeded and hands over to verify(). Only a passed check sets the path that install() needs.
 * Each start, reset or disposal raises m_generation, and a worker's result that carries an older
 * number is dropped. Listeners learn of each change of stage, progress or error through changed().
 */
#include "UpdateDownloader.h"

#include "InstallerLauncher.h"
#include "PublisherCheck.h"
#include "UpdateManifest.h"
#include "UpdateService.h"
#include "UpdatesLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The most read and written in one step; the reply's read buffer holds four of these, 256 KiB.
constexpr qint64 pieceBytes = 64 * 1024;

// What the worker found about the saved file: empty when it passed, else the failure code or text.
struct Verdict
{
    QString failure;
    // Set when the content was refused; a file that could not be read stays.
    bool deleteFile = false;
};

// Runs on a worker, so it gets copies and touches no member of the downloader; `publisherCheck` is
// borrowed and must live until the check ends. Size comes first, then digest, then signature, and
// the first failure ends it.
Verdict checkSavedFile(const QString &path, const ReleaseInfo &release, const QString &publisher,
                       const PublisherCheck *publisherCheck)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {file.errorString(), false};
    const qint64 length = file.size();
    // An empty file counts as truncated even when the manifest gives no size; the log then shows
    // -1 for it.
    if (length == 0 || (release.size && length != *release.size)) {
        qCWarning(lcUpdates) << "checking the downloaded installer:" << length << "bytes, the manifest says"
                             << release.size.value_or(-1);
        return {UpdateDownloader::truncatedCode, true};
    }
    if (release.sha256 && !release.sha256->isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Reads the file through to its end in portions, so a large installer is not held in
        // memory whole.
        if (!hash.addData(&file))
            return {file.errorString(), false};
        const QString digest = QString::fromLatin1(hash.result().toHex());
        // toHex() writes lower case and the manifest may use either, so its digest is lowered
        // before comparing.
        if (digest != release.sha256->toLower()) {
            qCWarning(lcUpdates) << "checking the downloaded installer: its SHA-256 is" << digest << "not"
                                 << *release.sha256;
            return {UpdateDownloader::checksumCode, true};
        }
    }
    file.close();
    // Without a configured publisher the size and digest decide alone. With a publisher but no
    // checker the file is refused, not let through.
    if (!publisher.isEmpty()) {
        const QString refused = publisherCheck ? publisherCheck->verify(path, publisher)
                                               : QStringLiteral("no signature check on this system");
        if (!refused.isEmpty()) {
            qCWarning(lcUpdates) << "checking the downloaded installer's signature:" << refused;
            return {UpdateDownloader::publisherCode, true};
        }
    }
    return {};
}

} // namespace

UpdateDownloader::UpdateDownloader(UpdateService *service, QObject *parent) : QObject(parent), m_service(service) {}

UpdateDownloader::~UpdateDownloader()
{
    // Must be set before dispose(): closeTransfer() reads it to choose between deleting the client
    // at once and later.
    m_destroying = true;
    if (!m_disposed)
        dispose();
}

QString UpdateDownloader::stageName() const
{
    switch (m_stage) {
    case UpdateStage::idle:
        return QStringLiteral("idle");
    case UpdateStage::downloading:
        return QStringLiteral("downloading");
    case UpdateStage::ready:
        return QStringLiteral("ready");
    case UpdateStage::failed:
        return QStringLiteral("failed");
    }
    return {};
}

// Progress left out keeps its last value, so a failed download still shows how far it came; an
// error left out clears the old one. Listeners run inside the emit and may call back into this
// object.
void UpdateDownloader::setStage(UpdateStage stage, std::optional<double> progress, std::optional<QString> error)
{
    if (m_disposed)
        return;
    m_stage = stage;
    if (progress)
        m_progress = *progress;
    m_errorCode = std::move(error);
    emit changed();
}

// A file already saved stays on disk until the next download empties the folder.
void UpdateDownloader::reset()
{
    // A running transfer or verification belongs to the download being forgotten: it ends unheard.
    ++m_generation;
    closeTransfer();
    m_stage = UpdateStage::idle;
    m_progress = 0;
    m_errorCode.reset();
    m_installerPath.reset();
    emit changed();
}

// Ends the object's work for good: the flag stops later calls and stage changes, the raised
// generation drops a running check's result, and the disconnect removes the listeners.
void UpdateDownloader::dispose()
{
    m_disposed = true;
    ++m_generation;
    closeTransfer();
    disconnect(this, nullptr, nullptr, nullptr);
}

// Each part is tested and cleared, so a second call does nothing. The file is closed but stays on
// disk; a caller that needs its name must take it first.
void UpdateDownloader::closeTransfer()
{
    if (m_reply) {
        // Before abort(), which emits finished() at once and would otherwise run onFinished() in
        // the middle of this teardown.
        m_reply->disconnect(this);
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply = nullptr;
    }
    if (m_timer) {
        m_timer->stop();
        m_timer = nullptr;
    }
    if (m_activeClient) {
        // The client goes with its reply and the timer; later, since this may run inside one of the reply's
        // signals. While the downloader is being destroyed there is no later: it goes at once.
        if (m_destroying)
            delete m_activeClient;
        else
            m_activeClient->deleteLater();
        m_activeClient = nullptr;
    }
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

void UpdateDownloader::download(const ReleaseInfo &release)
{
    // The stage stays at downloading during the check as well, so a second call is ignored until
    // the verdict is in.
    if (m_disposed || m_stage == UpdateStage::downloading)
        return;
    if (!release.setupUrl || release.setupUrl->isEmpty()) {
        setStage(UpdateStage::failed, std::nullopt, noFileCode);
        return;
    }
    if (!isSecureUrl(*release.setupUrl)) {
        qCWarning(lcUpdates) << "downloading the installer: its address is not https:" << *release.setupUrl;
        setStage(UpdateStage::failed, std::nullopt, insecureUrlCode);
        return;
    }
    // Downloaded code is only ever started after its digest was checked: without one it is not downloaded.
    if (!release.hasVerifiableInstaller()) {
        qCWarning(lcUpdates) << "downloading the installer: the manifest gives no usable SHA-256";
        setStage(UpdateStage::failed, std::nullopt, noFileCode);
        return;
    }
    if (!m_service) {
        setStage(UpdateStage::failed, std::nullopt, QStringLiteral("no update service"));
        return;
    }
    const UpdateService::Config &config = m_service->config();
    ++m_generation;
    m_installerPath.reset();
    m_release = release;
    m_received = 0;
    m_expected = 0;
    m_timedOut = false;
    m_failure.clear();
    m_failureDeletes = false;
    // The progress is given because leaving it out would keep the previous download's value.
    setStage(UpdateStage::downloading, 0.0);

    // A clean folder: every file left from an earlier download goes (sub-folders stay).
    QDir folder(config.updatesFolder);
    // An empty path is refused before anything else: QDir takes it as the current folder, whose
    // files would be deleted below. mkpath() creates missing parents and succeeds when the folder
    // exists.
    if (config.updatesFolder.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
        qCWarning(lcUpdates) << "downloading the installer: cannot create the folder" << config.updatesFolder;
        setStage(UpdateStage::failed, std::nullopt,
                 QStringLiteral("cannot create the folder %1").arg(config.updatesFolder));
        return;
    }
    // Hidden and system files are listed too. One that cannot be removed is only logged, unless it
    // bears the new installer's name: then opening with NewOnly fails.
    const QFileInfoList old = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : old) {
        if (!QFile::remove(entry.filePath()))
            qCInfo(lcUpdates) << "downloading the installer: an old file stays:" << entry.filePath();
    }

    // A new file only: the name is never followed to something that was put there.
    const QString path = folder.absoluteFilePath(installerFileName(release.version));
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString error = m_file->errorString();
        m_file.reset();
        qCWarning(lcUpdates) << "downloading the installer: cannot create" << path << error;
        setStage(UpdateStage::failed, std::nullopt, error);
        return;
    }

    const QUrl url(*release.setupUrl);
    // With a size in the manifest the cap is exact, and one byte more is refused; else the general
    // limit applies.
    m_cap = release.size ? *release.size : config.limits.installerBytes;
    // Made without a parent for this download alone, so closeTransfer() has to delete it. The
    // reply and the timer are its children and go with it.
    m_activeClient = UpdateService::makeClient(nullptr);
    m_reply = m_activeClient->get(m_service->secureRequest(url));
    // What is not read yet stays bounded: a body that is not read any more stalls the transfer.
    m_reply->setReadBufferSize(4 * pieceBytes);
    UpdateService::guardRedirects(m_reply, url);
    // One timer serves two limits: the wait for a response, started at the end, and then the
    // longest gap between signs of life. A slow but steady transfer is not cut off, as each piece
    // starts the timer again.
    m_timer = new QTimer(m_activeClient);
    m_timer->setSingleShot(true);
    const auto stall = config.limits.stall;
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Set before abort(), since finished() is emitted inside that call and onFinished() reads
        // the flag.
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, stall] { m_timer->start(stall); });
    connect(m_reply, &QNetworkReply::readyRead, this, [this, stall] {
        m_timer->start(stall);
        onReadyRead();
    });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloader::onFinished);
    m_timer->start(config.limits.response);
}

void UpdateDownloader::onReadyRead()
{
    // Also called from onFinished() for the rest of the body. Once m_failure is set nothing more
    // is read, and onFinished() reports it.
    if (m_disposed || !m_reply || !m_failure.isEmpty())
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return; // no response yet: a reply that ends so timed out or failed, as `onFinished` tells
    if (status >= 300 && status < 400)
        return; // a redirect, followed or refused when it is told
    if (status != 200) {
        // The reply ends on its own (its error body is not read; one that never ends stalls into the limit).
        m_failure = QStringLiteral("HTTP %1").arg(status);
        return;
    }
    // True until a total is known or the first piece is written, so the declared length is judged
    // before anything reaches the file.
    if (m_received == 0 && m_expected == 0) {
        const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // The manifest's size goes before the header's. With neither, the total stays 0 and no
        // progress is told.
        m_expected = m_release.size ? *m_release.size : (declared > 0 ? declared : 0);
        // With a manifest size of 1000, a declared 1200 is refused here. A declared 800 passes and
        // is caught by the size check on the saved file.
        if (declared > m_cap) {
            m_failure = m_release.size ? truncatedCode
                                       : QStringLiteral("the installer is larger than %1 bytes").arg(m_cap);
            m_failureDeletes = true;
            // abort() can run onFinished() before it returns, which clears m_reply and m_file, so
            // nothing may use them afterwards.
            m_reply->abort();
            return;
        }
    }
    // m_reply is tested on each turn because setStage() below calls listeners, and one that calls
    // reset() closes the transfer in the middle of this loop.
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(pieceBytes);
        // Tested before the write, so the file does not grow past the cap even when the header was
        // absent or wrong. With a cap of 100000, a full second piece would make 131072 and is
        // refused.
        if (m_received + piece.size() > m_cap) {
            // More than the manifest's size, or than any installer may be: reading stops here.
            m_failure = m_release.size ? truncatedCode
                                       : QStringLiteral("the installer is larger than %1 bytes").arg(m_cap);
            m_failureDeletes = true;
            m_reply->abort();
            return;
        }
        // A short write, as on a full disk, ends the download. The partial file is not marked for
        // deletion and stays until the next download.
        if (m_file->write(piece) != piece.size()) {
            m_failure = m_file->errorString();
            m_reply->abort();
            return;
        }
        m_received += piece.size();
        // The test also keeps zero out of the division. Without a manifest size the total is only
        // what the header claims, so the share is held at 1.
        if (m_expected >= 1 && !m_disposed)
            setStage(UpdateStage::downloading, std::min(1.0, double(m_received) / double(m_expected)));
    }
}

void UpdateDownloader::fail(const QString &error, bool deleteFile)
{
    // Taken before closeTransfer() drops m_file. The file has to be closed before it is removed,
    // as Windows does not delete one held open this way.
    const QString path = m_file ? m_file->fileName() : QString();
    closeTransfer();
    if (deleteFile && !path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcUpdates) << "removing a rejected installer failed:" << path;
    qCWarning(lcUpdates) << "downloading the installer failed:" << error;
    setStage(UpdateStage::failed, std::nullopt, error);
}

// The order of the tests matters: an aborted reply also carries a network error, so the failure or
// timeout noted here must be looked at first, or it would be reported as a cancelled operation.
void UpdateDownloader::onFinished()
{
    if (m_disposed || !m_reply)
        return;
    if (m_timer)
        m_timer->stop();
    if (m_failure.isEmpty())
        onReadyRead(); // whatever is left of the body
    if (!m_failure.isEmpty()) {
        fail(m_failure, m_failureDeletes);
        return;
    }
    if (m_timedOut) {
        fail(timeoutCode, false);
        return;
    }
    const QString refused = UpdateService::refusedRedirect(m_reply);
    if (!refused.isEmpty()) {
        fail(refused, false);
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A known status other than 200 is told in place of Qt's text; 0 means that no response
        // came.
        fail(status != 0 && status != 200 ? QStringLiteral("HTTP %1").arg(status) : m_reply->errorString(), false);
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Other successful statuses are refused too: a 206, for one, brings only part of a file.
    if (status != 200) {
        fail(QStringLiteral("HTTP %1").arg(status), false);
        return;
    }
    // QFile buffers what is written, so a full disk may show only now, while the error can still
    // be reported.
    if (!m_file->flush()) {
        fail(m_file->errorString(), false);
        return;
    }
    m_file->close();
    verify();
}

void UpdateDownloader::verify()
{
    // Taken first, since closeTransfer() drops m_file.
    const QString path = m_file->fileName();
    closeTransfer();
    const QString publisher = m_service ? m_service->config().publisher : QString();
    const PublisherCheck *check = m_service ? m_service->config().publisherCheck : nullptr;
    // Copies for the worker: reset() and a new download may change the members while it still
    // reads.
    const ReleaseInfo release = m_release;
    const quint64 generation = m_generation;
    // The digest and the signature are read on a worker: a large file does not hold up the window.
    auto *watcher = new QFutureWatcher<Verdict>(this);
    connect(watcher, &QFutureWatcher<Verdict>::finished, this, [this, watcher, path, generation] {
        watcher->deleteLater();
        // A stale result is dropped whole and its file is not deleted: a newer download may have
        // saved another under the same name.
        if (m_disposed || generation != m_generation)
            return;
        const Verdict verdict = watcher->result();
        if (!verdict.failure.isEmpty()) {
            if (verdict.deleteFile && !QFile::remove(path))
                qCWarning(lcUpdates) << "removing a rejected installer failed:" << path;
            qCWarning(lcUpdates) << "the downloaded installer was refused:" << verdict.failure;
            setStage(UpdateStage::failed, std::nullopt, verdict.failure);
            return;
        }
        // The one place where the path gets a value, so install() has nothing to start before a
        // check has passed.
        m_installerPath = path;
        setStage(UpdateStage::ready, 1.0);
    });
    // Set after the connection above, so a check that ends at once is not missed.
    watcher->setFuture(QtConcurrent::run(checkSavedFile, path, release, publisher, check));
}

// Returns whether the installer was started. A success leaves the stage at ready, and a failed
// start keeps the path, so install() can be called again.
bool UpdateDownloader::install()
{
    if (!m_installerPath)
        return false;
    const QFileInfo file(*m_installerPath);
    // exists() and isFile() look at a link's target, so isSymLink() is asked as well, to refuse a
    // link in the file's place.
    if (!file.exists() || !file.isFile() || file.isSymLink()) {
        qCWarning(lcUpdates) << "starting the installer: it is gone:" << *m_installerPath;
        setStage(UpdateStage::failed, std::nullopt, missingCode);
        return false;
    }
    InstallerLauncher *launcher = m_service ? m_service->config().launcher : nullptr;
    const QString error = launcher ? launcher->start(file.absoluteFilePath())
                                   : QStringLiteral("no way to start an installer here");
    if (!error.isEmpty()) {
        qCWarning(lcUpdates) << "starting the installer failed:" << error;
        setStage(UpdateStage::failed, std::nullopt, error);
        return false;
    }
    qCInfo(lcUpdates) << "started the installer" << file.absoluteFilePath();
    return true;
}

// The known codes get their own sentences; free text such as "HTTP 404" or a system error gets the
// general one at the end. Three messages say that the file was deleted, so code that sets
// truncatedCode, checksumCode or publisherCode must also ask for its deletion.
QString UpdateDownloader::failureMessage(const QString &code)
{
    if (code == timeoutCode)
        return tr("The connection timed out. Try again.");
    if (code == truncatedCode)
        return tr("The file arrived incomplete, so we deleted it rather than install a broken copy. Try again.");
    if (code == checksumCode)
        return tr("The downloaded file did not match what we published, so we deleted it. Try again.");
    if (code == noFileCode || code == insecureUrlCode)
        return tr("We cannot download this update in-app. Get it from the site.");
    if (code == publisherCode)
        return tr("The downloaded file is not signed by us, so we deleted it. Get the update from the site.");
    return tr("The download did not finish. Try again, or get it from the site.");
}
