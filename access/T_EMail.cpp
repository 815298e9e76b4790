#include "access/T_EMail.h"

#include "access/TEnviadorSmtp.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

std::function<std::unique_ptr<IEnviadorEmail>()> T_EMail::FabricaEnviador;

namespace {

QThreadPool &envios()
{
    static QThreadPool pool;
    return pool;
}

void noPrincipal(const TEventosEmailsSegundoPlano &pEventos, std::function<void()> pAcao)
{
    // The receiver is checked on the main thread, where it may be deleted.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [contexto = pEventos.Contexto, acao = std::move(pAcao)] {
            if (contexto)
                acao();
        },
        Qt::QueuedConnection);
}

} // namespace

TEMailConfig T_EMail::GetConfig(int pEmailID, TAbsTransaction *pTransaction)
{
    const QVariantList v = TBaseDadosPadrao::BD()->GetLookup(
        pEmailID, QStringLiteral("ID"), QStringLiteral("EMAIL"),
        QStringList{QStringLiteral("ID"), QStringLiteral("HOST"), QStringLiteral("PORTA"), QStringLiteral("USUARIO"),
                    QStringLiteral("SENHA"), QStringLiteral("TLS"), QStringLiteral("REMETENTE"),
                    QStringLiteral("NOME_REMETENTE")},
        QString(), pTransaction, false);
    if (v.value(0).isNull())
        throw TExceptionValidacao(QStringLiteral("Conta de e-mail %1 não encontrada.").arg(pEmailID));
    TEMailConfig c;
    c.Host = v.value(1).toString();
    c.Porta = v.value(2).isNull() ? 587 : v.value(2).toInt();
    c.Usuario = v.value(3).toString();
    const QString cifrada = v.value(4).toString();
    c.Senha = cifrada.isEmpty() ? QString() : TPF_Criptografia::DescriptografarAES256(cifrada, ConstanteEmbutidaA());
    c.TLS = v.value(5).toString() != QStringLiteral("N");
    c.Remetente = v.value(6).toString();
    c.NomeRemetente = v.value(7).toString();
    return c;
}

TEMailConfig T_EMail::ConfigPadrao()
{
    TEMailConfig c;
    c.Host = qEnvironmentVariable("KELVOR_EMAIL_HOST");
    bool ok = false;
    const int porta = qEnvironmentVariable("KELVOR_EMAIL_PORTA").toInt(&ok);
    c.Porta = ok ? porta : 587;
    c.Usuario = qEnvironmentVariable("KELVOR_EMAIL_USUARIO");
    c.Senha = qEnvironmentVariable("KELVOR_EMAIL_SENHA");
    c.TLS = qEnvironmentVariable("KELVOR_EMAIL_TLS").trimmed().toUpper() != QStringLiteral("N");
    c.Remetente = qEnvironmentVariable("KELVOR_EMAIL_REMETENTE");
    c.NomeRemetente = QStringLiteral("Kelvor Sistemas");
    return c;
}

void T_EMail::EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                 const TEventosEmailsSegundoPlano &pEventos)
{
    std::shared_ptr<IEnviadorEmail> enviador;
    if (FabricaEnviador)
        enviador = FabricaEnviador();
    else
        enviador = std::make_shared<TEnviadorSmtp>();
    envios().start([pConfig, pEmails, pEventos, enviador] {
        try {
            if (!enviador)
                throw TExceptionErroInterno(QStringLiteral("Envio de e-mail não configurado."));
            for (int i = 0; i < pEmails.size(); ++i) {
                enviador->Enviar(pConfig, pEmails.at(i));
                noPrincipal(pEventos, [pEventos, i, n = pEmails.size()] {
                    if (pEventos.OnProgresso)
                        pEventos.OnProgresso(i + 1, n);
                });
            }
            noPrincipal(pEventos, [pEventos] {
                if (pEventos.OnFinalizado)
                    pEventos.OnFinalizado();
            });
        } catch (const std::exception &e) {
            const QString erro = ExceptionMessage(e);
            noPrincipal(pEventos, [pEventos, erro] {
                if (pEventos.OnErro)
                    pEventos.OnErro(erro);
            });
        }
    });
}

bool T_EMail::AguardarEnvios(int msecs)
{
    return envios().waitForDone(msecs);
}

bool T_EMail::ValidarEmail(const QString &pEmail)
{
    if (!pEmail.contains(u'@') || !pEmail.contains(u'.'))
        return false;
    if (pEmail.startsWith(u'@') || pEmail.endsWith(u'.'))
        return false;
    for (const char *proibido : {"@.", ".@", "@@", ","})
        if (pEmail.contains(QLatin1String(proibido)))
            return false;
    return true;
}
