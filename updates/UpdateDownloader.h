#pragma once

#include "ReleaseInfo.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class UpdateService;

// Where a download stands.
enum class UpdateStage { idle, downloading, ready, failed };

// One download of an installer into the updates folder, verified (size, SHA-256 and, when the build names a
// publisher, the code signature) before it can be started. Observable: `changed` after each change. Owned by
// the about panel that made it; `dispose` when the panel goes abandons a running download without touching
// the state again.
class UpdateDownloader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the about panel's update state")
    Q_PROPERTY(QString stageName READ stageName NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString errorCode READ errorCodeText NOTIFY changed)

public:
    // Failure codes that the card tells apart.
    static inline const QString timeoutCode = QStringLiteral("timeout");
    static inline const QString truncatedCode = QStringLiteral("truncated");
    static inline const QString checksumCode = QStringLiteral("checksum");
    static inline const QString noFileCode = QStringLiteral("no-file");
    static inline const QString insecureUrlCode = QStringLiteral("insecure-url");
    static inline const QString missingCode = QStringLiteral("missing");
    static inline const QString publisherCode = QStringLiteral("publisher");

    explicit UpdateDownloader(UpdateService *service, QObject *parent = nullptr);
    ~UpdateDownloader() override;

    [[nodiscard]] UpdateStage stage() const { return m_stage; }
    [[nodiscard]] QString stageName() const;
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] std::optional<QString> errorCode() const { return m_errorCode; }
    [[nodiscard]] QString errorCodeText() const { return m_errorCode.value_or(QString()); }
    [[nodiscard]] std::optional<QString> installerPath() const { return m_installerPath; }
    [[nodiscard]] bool disposed() const { return m_disposed; }

    // Downloads and verifies the release's installer; ignored while a download runs. Every outcome ends in a
    // state change (none after `dispose`).
    void download(const ReleaseInfo &release);
    // Starts the verified installer; true when it was started.
    bool install();
    // Back to idle, forgetting the last download (a running one is abandoned).
    void reset();
    void setStage(UpdateStage stage, std::optional<double> progress = std::nullopt,
                  std::optional<QString> error = std::nullopt);
    // The owner goes: a running transfer is closed, nothing changes any more, nobody is told.
    void dispose();
    // The service whose folder, trust and launcher the next download uses.
    void setService(UpdateService *service) { m_service = service; }

    // What the card says for a failure code, in the interface language.
    [[nodiscard]] static QString failureMessage(const QString &code);

signals:
    void changed();

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &error, bool deleteFile);
    void verify();
    void closeTransfer();

    QPointer<UpdateService> m_service;
    UpdateStage m_stage = UpdateStage::idle;
    double m_progress = 0;
    std::optional<QString> m_errorCode;
    std::optional<QString> m_installerPath;
    bool m_disposed = false;

    // The running transfer.
    QNetworkAccessManager *m_activeClient = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_timer = nullptr;
    std::unique_ptr<QFile> m_file;
    ReleaseInfo m_release;
    qint64 m_received = 0;
    qint64 m_expected = 0;
    qint64 m_cap = 0;
    bool m_timedOut = false;
    QString m_failure;          // a failure found while reading
    bool m_failureDeletes = false;
    bool m_destroying = false;
    quint64 m_generation = 0;   // which download a late verification belongs to
};
