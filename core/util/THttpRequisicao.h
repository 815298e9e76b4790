#pragma once
// A blocking HTTP call for code that runs its own flow (worker threads,
// one-shot downloads): builds a client configured by THttpClientConfig, runs a
// local event loop until the answer is complete and returns it whole. Works on
// any thread that has no client of its own running.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

struct THttpResposta
{
    int Status = 0;          // HTTP status, 0 when no answer arrived
    QByteArray Corpo;
    QString Erro;            // Qt's network error text, empty when none
    bool ErroDeRede = false; // no usable answer (connection, TLS, timeout)

    bool Ok() const { return !ErroDeRede && Status >= 200 && Status < 300; }
};

class THttpRequisicao
{
public:
    THttpRequisicao() = delete;

    static constexpr int TimeoutPadraoMs = 60000;

    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    static THttpResposta Executar(const QByteArray &pMetodo, const QUrl &pUrl,
                                  const QByteArray &pCorpo = QByteArray(),
                                  const QByteArray &pContentType = QByteArray(),
                                  int pTimeoutMs = TimeoutPadraoMs,
                                  const Cabecalhos &pCabecalhos = Cabecalhos());
    static THttpResposta Get(const QUrl &pUrl, int pTimeoutMs = TimeoutPadraoMs);
    static THttpResposta Post(const QUrl &pUrl, const QByteArray &pCorpo,
                              const QByteArray &pContentType = "application/json",
                              int pTimeoutMs = TimeoutPadraoMs,
                              const Cabecalhos &pCabecalhos = Cabecalhos());
};
