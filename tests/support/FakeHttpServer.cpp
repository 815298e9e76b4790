#include "tests/support/FakeHttpServer.h"

#include <QHostAddress>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

QByteArray FakeHttpRequest::Header(const QByteArray &name) const
{
    for (const auto &h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

int FakeHttpRequest::HeaderCount(const QByteArray &name) const
{
    int n = 0;
    for (const auto &h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            ++n;
    return n;
}

FakeHttpResponse FakeHttpResponse::Text(int status, const QByteArray &body, const QByteArray &contentType)
{
    FakeHttpResponse r;
    r.Status = status;
    r.Body = body;
    r.Headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

FakeHttpResponse FakeHttpResponse::Redirect(const QByteArray &location, int status)
{
    FakeHttpResponse r;
    r.Status = status;
    r.Headers.append(qMakePair(QByteArray("Location"), location));
    return r;
}

struct FakeHttpServer::Shared
{
    mutable std::mutex Mutex;
    QMap<QByteArray, Handler> Routes;  // "METHOD path"
    QList<FakeHttpRequest> Requests;
};

namespace {

// A throw-away EC key and certificate for 127.0.0.1, valid for a day.
bool fakeHttpMakeCertificate(QByteArray &certPem, QByteArray &keyPem)
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    if (!key)
        return false;
    X509 *cert = X509_new();
    bool ok = cert != nullptr;
    if (ok) {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME *name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        if (X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        BIO *b = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(b, cert);
        char *data = nullptr;
        long len = BIO_get_mem_data(b, &data);
        certPem = QByteArray(data, int(len));
        BIO_free(b);
        b = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
        len = BIO_get_mem_data(b, &data);
        keyPem = QByteArray(data, int(len));
        BIO_free(b);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

QByteArray fakeHttpReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Serves every complete request in the buffer; keeps a partial one for later.
void fakeHttpServe(QTcpSocket *socket, QByteArray &buffer,
                   const std::shared_ptr<FakeHttpServer::Shared> &shared,
                   FakeHttpServer::Handler (*route)(const std::shared_ptr<FakeHttpServer::Shared> &,
                                                    const FakeHttpRequest &))
{
    for (;;) {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        FakeHttpRequest req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.Method = first.value(0);
        req.Path = first.value(1);
        qsizetype contentLength = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            req.Headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        const qsizetype total = headEnd + 4 + contentLength;
        if (buffer.size() < total)
            return;
        req.Body = buffer.mid(headEnd + 4, contentLength);
        buffer.remove(0, total);

        FakeHttpServer::Handler handler = route(shared, req);
        {
            std::lock_guard lock(shared->Mutex);
            shared->Requests.append(req);
        }
        FakeHttpResponse resp = handler ? handler(req) : FakeHttpResponse::Text(404, "not found");

        QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.Status) + ' ' + fakeHttpReason(resp.Status) + "\r\n";
        for (const auto &h : resp.Headers)
            out += h.first + ": " + h.second + "\r\n";
        out += "Content-Length: " + QByteArray::number(resp.Body.size()) + "\r\n";
        const bool close = req.Header("Connection").compare("close", Qt::CaseInsensitive) == 0;
        out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        out += "\r\n" + resp.Body;
        socket->write(out);
        if (close) {
            socket->disconnectFromHost();
            return;
        }
    }
}

FakeHttpServer::Handler fakeHttpRoute(const std::shared_ptr<FakeHttpServer::Shared> &shared,
                                      const FakeHttpRequest &req)
{
    QByteArray path = req.Path;
    const int q = path.indexOf('?');
    if (q >= 0)
        path.truncate(q);
    std::lock_guard lock(shared->Mutex);
    auto it = shared->Routes.constFind(req.Method + ' ' + path);
    if (it == shared->Routes.constEnd())
        it = shared->Routes.constFind("* " + path);
    return it == shared->Routes.constEnd() ? FakeHttpServer::Handler() : it.value();
}

} // namespace

FakeHttpServer::FakeHttpServer(bool tls)
    : FShared(std::make_shared<Shared>()), FTls(tls)
{
    QByteArray keyPem;
    if (tls && !fakeHttpMakeCertificate(FCertPem, keyPem))
        throw std::runtime_error("FakeHttpServer: could not create a certificate");

    FThread = new QThread;
    FThread->setObjectName("FakeHttpServer");
    FContext = new QObject;
    FContext->moveToThread(FThread);
    FThread->start();

    auto shared = FShared;
    quint16 port = 0;
    QObject *context = FContext;
    const QByteArray certPem = FCertPem;
    QMetaObject::invokeMethod(
        FContext,
        [context, shared, tls, certPem, keyPem, &port] {
            QTcpServer *server = nullptr;
            if (tls) {
                auto *ssl = new QSslServer(context);
                QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
                conf.setLocalCertificate(QSslCertificate(certPem, QSsl::Pem));
                conf.setPrivateKey(QSslKey(keyPem, QSsl::Ec, QSsl::Pem));
                conf.setPeerVerifyMode(QSslSocket::VerifyNone);
                ssl->setSslConfiguration(conf);
                server = ssl;
            } else {
                server = new QTcpServer(context);
            }
            QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, [server, shared] {
                while (QTcpSocket *socket = server->nextPendingConnection()) {
                    auto buffer = std::make_shared<QByteArray>();
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, shared] {
                        buffer->append(socket->readAll());
                        fakeHttpServe(socket, *buffer, shared, &fakeHttpRoute);
                    });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
            if (server->listen(QHostAddress::LocalHost, 0))
                port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    FPort = port;
    if (FPort == 0) {
        FThread->quit();
        FThread->wait();
        delete FContext;
        delete FThread;
        throw std::runtime_error("FakeHttpServer: could not listen on loopback");
    }
}

FakeHttpServer::~FakeHttpServer()
{
    // The server and its sockets belong to the server thread: delete them there.
    QObject::connect(FThread, &QThread::finished, FContext, &QObject::deleteLater);
    FThread->quit();
    FThread->wait();
    delete FThread;
}

QString FakeHttpServer::Url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(FTls ? "https" : "http").arg(FPort).arg(path);
}

void FakeHttpServer::On(const QByteArray &method, const QByteArray &path, Handler handler)
{
    std::lock_guard lock(FShared->Mutex);
    FShared->Routes.insert(method + ' ' + path, std::move(handler));
}

QList<FakeHttpRequest> FakeHttpServer::Requests() const
{
    std::lock_guard lock(FShared->Mutex);
    return FShared->Requests;
}

int FakeHttpServer::RequestCount() const
{
    std::lock_guard lock(FShared->Mutex);
    return int(FShared->Requests.size());
}

void FakeHttpServer::ClearRequests()
{
    std::lock_guard lock(FShared->Mutex);
    FShared->Requests.clear();
}
