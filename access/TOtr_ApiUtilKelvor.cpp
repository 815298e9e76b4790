#include "access/TOtr_ApiUtilKelvor.h"

#include "core/util/THttpRequisicao.h"

#include <QUrl>

#include <mutex>

namespace {

std::mutex gMutexApi;
QString gEnderecoBase;
TOtr_ApiUtilKelvor::TProvedorToken gToken;

constexpr int kTimeoutMs = 20000;

} // namespace

TOtr_ApiUtilKelvor::TOtr_ApiUtilKelvor(QObject *AOwner) : QObject(AOwner) {}

void TOtr_ApiUtilKelvor::Configurar(const QString &pEnderecoBase, TProvedorToken pToken)
{
    std::lock_guard<std::mutex> trava(gMutexApi);
    gEnderecoBase = pEnderecoBase.trimmed();
    gToken = std::move(pToken);
}

QString TOtr_ApiUtilKelvor::EnderecoBase()
{
    std::lock_guard<std::mutex> trava(gMutexApi);
    return gEnderecoBase;
}

bool TOtr_ApiUtilKelvor::moduloPorPerfil(TApiUtilControllers pController, QJsonDocument &pResultado)
{
    FUltimoErro.clear();
    QString base;
    TProvedorToken token;
    {
        std::lock_guard<std::mutex> trava(gMutexApi);
        base = gEnderecoBase;
        token = gToken;
    }
    if (base.isEmpty()) {
        FUltimoErro = QStringLiteral("Endereço do serviço não configurado");
        return false;
    }
    if (!base.endsWith(u'/'))
        base += u'/';
    const QUrl url(base + QStringLiteral("v2/") + QStringLiteral("modulos/modulosporperfil"));
    const QByteArray bearer = QByteArrayLiteral("bearer ") + (token ? token(pController) : QString()).toUtf8();
    const THttpResposta r = THttpRequisicao::Executar("GET", url, {}, {}, kTimeoutMs,
                                                      {{QByteArrayLiteral("Authorization"), bearer}});
    if (r.Status != 200) {
        FUltimoErro = r.ErroDeRede ? r.Erro : QStringLiteral("HTTP %1").arg(r.Status);
        return false;
    }
    QJsonParseError erro;
    pResultado = QJsonDocument::fromJson(r.Corpo, &erro);
    if (erro.error != QJsonParseError::NoError) {
        FUltimoErro = erro.errorString();
        return false;
    }
    return true;
}
