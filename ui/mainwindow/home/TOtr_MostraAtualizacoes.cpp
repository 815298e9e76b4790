#include "ui/mainwindow/home/TOtr_MostraAtualizacoes.h"

#include "core/shell/TOtr_Consulta.h"
#include "core/types/TPF_Versao.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/home/forms/TfOtr_MostraAtualizacoes.h"

namespace {

constexpr int kAtualizacoesSim = 6;
constexpr int kAtualizacoesNao = 7;

const QString kAtualizacoesNaoRespondida = QStringLiteral("N");
const QString kAtualizacoesRespondida = QStringLiteral("S");

int perguntarAtualizacoesNaTela()
{
    TfOtr_MostraAtualizacoes form;
    return form.exec();
}

} // namespace

const QString TOtr_MostraAtualizacoes::Secao = QStringLiteral("MOSTRA_ATUALIZACOES");
const QString TOtr_MostraAtualizacoes::Titulo = QStringLiteral("Atualizações Da Ultima Versão");

std::function<int()> TOtr_MostraAtualizacoes::Perguntar = perguntarAtualizacoesNaTela;

QString TOtr_MostraAtualizacoes::VersaoTexto(const TVersaoSistema &pVersao)
{
    return QStringLiteral("%1.%2.%3")
        .arg(pVersao.MajorVersion)
        .arg(pVersao.MinorVersion, 2, 10, QLatin1Char('0'))
        .arg(pVersao.Release, 2, 10, QLatin1Char('0'));
}

QString TOtr_MostraAtualizacoes::HostManual()
{
    const QString configurado = qEnvironmentVariable("KELVOR_MANUAL_HOST").trimmed();
    return configurado.isEmpty() ? QStringLiteral("ajuda.kelvor.com.br") : configurado;
}

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao()
{
    return GetUrlUtimaVersao(TPF_Versao::GetCurrentVersion());
}

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao(const TVersaoSistema &pVersao)
{
    // The maker publishes these pages over plain HTTP.
    return QStringLiteral("http://") + HostManual() + QStringLiteral("/category/alteracoes-de-versoes/versao-") +
           VersaoTexto(pVersao).replace(u'.', u'-') + u'/';
}

int TOtr_MostraAtualizacoes::ShowAtualizacoes()
{
    return ShowAtualizacoes(TPF_Versao::GetCurrentVersion());
}

int TOtr_MostraAtualizacoes::ShowAtualizacoes(const TVersaoSistema &pVersao)
{
    const QString versao = VersaoTexto(pVersao);
    const QString url = GetUrlUtimaVersao(pVersao);
    // Only the untouched state asks: a value written by hand silences it.
    if (TOtr_Consulta::GetIniStr(Secao, versao, kAtualizacoesNaoRespondida) != kAtualizacoesNaoRespondida)
        return kAtualizacoesNao;
    const int resultado = Perguntar();
    if (resultado == kAtualizacoesSim) {
        TOtr_Consulta::SetIniStr(Secao, versao, kAtualizacoesRespondida);
        T_Navegador::SetBrowserForm(Titulo, url);
    } else if (resultado == kAtualizacoesNao) {
        TOtr_Consulta::SetIniStr(Secao, versao, kAtualizacoesRespondida);
    }
    return resultado;
}
