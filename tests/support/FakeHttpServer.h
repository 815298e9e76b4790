#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that tests start to stand in for an
// outside web service. It runs on its own thread, so a client that blocks the
// test's thread (or a worker thread) while it waits is still answered.
// Each route answers through a handler; every request is recorded so a test
// can check what the client really sent. With Tls on it speaks HTTPS with a
// freshly generated self-signed certificate that no client trusts by default.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>

class QThread;
class QObject;
class QSslCertificate;

struct FakeHttpRequest
{
    QByteArray Method;
    QByteArray Path;      // with its query, as sent
    QList<QPair<QByteArray, QByteArray>> Headers;  // in order, repeats kept
    QByteArray Body;

    // The value of the first header of that name (case-insensitive), or empty.
    QByteArray Header(const QByteArray &name) const;
    // How many times a header of that name was sent.
    int HeaderCount(const QByteArray &name) const;
};

struct FakeHttpResponse
{
    int Status = 200;
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;

    static FakeHttpResponse Text(int status, const QByteArray &body,
                                 const QByteArray &contentType = "text/plain; charset=utf-8");
    static FakeHttpResponse Redirect(const QByteArray &location, int status = 302);
};

class FakeHttpServer
{
public:
    using Handler = std::function<FakeHttpResponse(const FakeHttpRequest &)>;

    // Listens at once on a free loopback port; throws std::runtime_error when
    // it cannot.
    explicit FakeHttpServer(bool tls = false);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer &) = delete;
    FakeHttpServer &operator=(const FakeHttpServer &) = delete;

    quint16 Port() const { return FPort; }
    // "http(s)://127.0.0.1:<port>" followed by the path.
    QString Url(const QString &path = QString()) const;

    // Answers requests whose method and path (without the query) match;
    // method "*" matches any. A later route for the same key replaces the
    // earlier one. Unrouted requests get 404.
    void On(const QByteArray &method, const QByteArray &path, Handler handler);

    QList<FakeHttpRequest> Requests() const;
    int RequestCount() const;
    void ClearRequests();

    // The server's certificate (TLS only), for tests that decide to trust it.
    QByteArray CertificatePem() const { return FCertPem; }

    struct Shared;  // routes and recorded requests, shared with the server thread

private:
    std::shared_ptr<Shared> FShared;
    QThread *FThread = nullptr;
    QObject *FContext = nullptr;
    quint16 FPort = 0;
    bool FTls = false;
    QByteArray FCertPem;
};
