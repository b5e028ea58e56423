/*
 * Lets a test script what an update client meets on the network and then look at what the client
 * asked for. start() has to succeed first, as it makes the certificates and picks the port that
 * url() reports. Each accepted socket then goes through serve(), which gathers the request,
 * records it and looks up the route, and answer(), which plays that route out. All of this runs
 * from signals, so the thread's event loop must be turning while a client waits.
 */
#pragma once

// An HTTPS server on 127.0.0.1 for the update tests, with a certificate authority of its own made by openssl
// in a temporary folder. Each path answers as its route says: whole, stalled after the headers, endless, a
// redirect, not at all, or by hanging up.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

// Has to stay an aggregate: serve() builds its 404 route with designated initialisers, which must
// follow the order of the fields.
struct Route
{
    enum Mode { whole, stallAfterHeaders, endless, silent, hangUp };
    int status = 200;
    QByteArray body;
    Mode mode = whole;
    QByteArray location;       // a Location header (with a 3xx status)
    qint64 declaredLength = -1; // the Content-Length sent; -1: the body's length; -2: none
};

// It is a QObject only to serve as the context of its connections; it declares no signals or
// slots, so it needs no Q_OBJECT.
class TestServer : public QObject
{
public:
    // Makes the authority and the server's certificate; `error` says what failed.
    bool start(QString *error)
    {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString d = m_dir.path() + QLatin1Char('/');
        QFile ext(d + QStringLiteral("server.ext"));
        // The address in subjectAltName is the one url() uses, so a client that verifies the host
        // finds it in the certificate.
        if (!ext.open(QIODevice::WriteOnly)
            || ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") < 0) {
            *error = ext.errorString();
            return false;
        }
        // Closing flushes the text to disk, where the separate openssl process reads it.
        ext.close();
        // The key is written without a passphrase, so openssl does not stop to ask for one and the
        // key can be loaded below without one.
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // The order matters: the authority signs itself, the server's key and request follow, and
        // the last step needs the files of both.
        const QList<QStringList> steps{
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                + QStringList{QStringLiteral("-keyout"), d + QStringLiteral("ca.key"), QStringLiteral("-out"),
                              d + QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=Update Test Authority"),
                              QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                              QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
            QStringList{QStringLiteral("req")} + ec
                + QStringList{QStringLiteral("-keyout"), d + QStringLiteral("server.key"), QStringLiteral("-out"),
                              d + QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
            QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), d + QStringLiteral("server.csr"),
                        QStringLiteral("-CA"), d + QStringLiteral("ca.pem"), QStringLiteral("-CAkey"),
                        d + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                        d + QStringLiteral("server.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-extfile"), d + QStringLiteral("server.ext")},
        };
        for (const QStringList &args : steps) {
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"), args);
            if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
                || openssl.exitCode() != 0) {
                *error = QStringLiteral("openssl %1: %2").arg(args.join(u' '), QString::fromLocal8Bit(openssl.readAllStandardError()));
                return false;
            }
        }
        m_ca = QSslCertificate::fromPath(d + QStringLiteral("ca.pem"));
        const QList<QSslCertificate> server = QSslCertificate::fromPath(d + QStringLiteral("server.pem"));
        QFile keyFile(d + QStringLiteral("server.key"));
        if (m_ca.isEmpty() || server.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the certificates");
            return false;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(server.first());
        // The algorithm named here must match the key type asked of openssl above.
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        // The server asks clients for no certificate; whether a client verifies the server remains
        // the client's own setting.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        // One signal may stand for several waiting sockets, so the queue is emptied each time. The
        // cast holds because QSslServer creates QSslSocket objects.
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(static_cast<QSslSocket *>(socket));
        });
        // Port 0 lets the system choose a free one, so test programs running side by side do not
        // collide.
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            *error = m_server.errorString();
            return false;
        }
        return true;
    }

    [[nodiscard]] QList<QSslCertificate> authority() const { return m_ca; }
    // The path brings its own leading slash. It is filled in last, so percent escapes in it are
    // not mistaken for place markers.
    [[nodiscard]] QString url(const QString &path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

    // A second route for the same path replaces the first. The path is given without a query,
    // since serve() cuts that off before the lookup.
    void route(const QByteArray &path, const Route &route) { m_routes.insert(path, route); }
    void clear()
    {
        m_routes.clear();
        requests.clear();
        heads.clear();
        endlessBytes = 0;
        openConnections = 0;
    }

    // The request targets seen (path and query), in order, and the requests' heads (request line and headers).
    QList<QByteArray> requests;
    // Filled in step with requests, so the same index in both lists means the same request.
    QList<QByteArray> heads;
    // What endless bodies have sent in all.
    qint64 endlessBytes = 0;
    int openConnections = 0;

private:
    void serve(QSslSocket *socket)
    {
        ++openConnections;
        // Lives on the heap because the request may arrive in pieces long after serve() has
        // returned; it is freed with the socket.
        auto *request = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, this, [this, request] {
            delete request;
            --openConnections;
        });
        // The socket is still emitting when this runs, so its deletion is left to the event loop.
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // Until the blank line that ends the headers has come, the pieces are only collected.
            if (!request->contains("\r\n\r\n") || request->isEmpty())
                return;
            // "GET /a?x=1 HTTP/1.1" gives "/a?x=1"; value(1) yields an empty target instead of
            // failing when the line has no space.
            const QByteArray target = request->left(request->indexOf("\r\n")).split(' ').value(1);
            heads.append(request->left(request->indexOf("\r\n\r\n")));
            request->clear();
            request->append("served");
            requests.append(target);
            const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
            answer(socket, m_routes.value(path, Route{.status = 404, .body = "not here"}));
        });
    }

    void answer(QSslSocket *socket, const Route &route)
    {
        if (route.mode == Route::silent)
            return; // the request was read; nothing comes back, until the client gives up
        if (route.mode == Route::hangUp) {
            socket->disconnectFromHost(); // the request was read; the connection ends without a word
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nConnection: close\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        // A length larger than the body makes a download that breaks off: 20 declared with a body
        // of 10 sends 10 bytes and closes. With -2 no header is sent, and the close alone marks
        // the end.
        const qint64 length = route.declaredLength == -1 ? route.body.size() : route.declaredLength;
        if (length >= 0 && route.mode != Route::endless)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "\r\n";
        socket->write(head);
        if (route.mode == Route::whole) {
            socket->write(route.body);
            // Closes only after the buffered bytes have been written, so the body is not cut
            // short.
            socket->disconnectFromHost();
            return;
        }
        // To keep a client waiting, a stalled route needs a declaredLength above the body's size,
        // or -2; with -1 the client has received all that was announced.
        socket->write(route.body);
        if (route.mode == Route::stallAfterHeaders)
            return; // nothing more, until the client gives up
        // Endless: another piece whenever the last went out, up to a bound that no test reaches.
        auto more = [this, socket] {
            // Keeps a slow client from filling memory: with four pieces waiting, exactly 256 KiB,
            // a fifth still goes in, and then none until some have left. The total is shared by
            // all connections and counts pieces when they are queued.
            if (socket->bytesToWrite() > 256 * 1024 || endlessBytes > 256LL * 1024 * 1024)
                return;
            const QByteArray piece(64 * 1024, 'x');
            endlessBytes += piece.size();
            socket->write(piece);
        };
        // With the socket as context, the refilling ends when the socket is destroyed.
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
        more();
    }

    // Removed together with this object, keys included; start() reads all it needs into memory.
    QTemporaryDir m_dir;
    QSslServer m_server;
    QList<QSslCertificate> m_ca;
    QHash<QByteArray, Route> m_routes;
};
