#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"

#include "core/types/Exceptions.h"
#include "ui/IMainForm.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/alerts/TAlertConteudo.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertWindow.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<T_AlertConfig>> &alertas()
{
    static std::vector<std::unique_ptr<T_AlertConfig>> lista;
    return lista;
}

QPointer<QWidget> &historico()
{
    static QPointer<QWidget> form;
    return form;
}

bool historicoAberto()
{
    if (historico())
        return true;
    const QString classe = TAlrt_NotificacaoPendente::ClasseHistorico();
    const auto janelas = QApplication::allWidgets();
    return std::any_of(janelas.cbegin(), janelas.cend(),
                       [&classe](const QWidget *w) { return TRegistroForms::ClasseDoForm(w) == classe; });
}

void abrirHistorico(const QString &)
{
    auto *main = dynamic_cast<IMainForm *>(TPF_Interface::FormPrincipal());
    // The screen comes with the notifications area; until it registers, nothing opens.
    if (!main || !TRegistroForms::Registrada(TAlrt_NotificacaoPendente::ClasseHistorico()) || historicoAberto())
        return;
    main->ShowForm(historico(), TRegistroForms::Classe(TAlrt_NotificacaoPendente::ClasseHistorico()));
}

} // namespace

void ExecutarAviso(TAlertTipo pTipo, const QString &pMetaData)
{
    if (pMetaData.isEmpty())
        return;
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(pMetaData.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        throw TExceptionErroInterno(QStringLiteral("Metadados do alerta inválidos: ") +
                                    (erro.error != QJsonParseError::NoError ? erro.errorString()
                                                                            : QStringLiteral("não é um objeto")));
    const QJsonObject obj = doc.object();
    const int forma = obj.value(QStringLiteral("tipo")).toVariant().toInt();
    const QString assunto = obj.value(QStringLiteral("assunto")).toString();
    const QString dados = obj.value(QStringLiteral("dados")).toString();
    switch (TAlertTipoEnvio(forma)) {
    case TAlertTipoEnvio::TAlrTpEnvio_Texto:
        T_AlertWindow::Execute(pTipo, assunto, obj.value(QStringLiteral("mensagem")).toString());
        return;
    case TAlertTipoEnvio::TAlrTpEnvio_Imagem:
        T_AlertWindow::ExecuteImagem(pTipo, assunto, dados);
        return;
    case TAlertTipoEnvio::TAlrTpEnvio_Link: {
        // The link comes from the database: only web addresses open.
        const QString url = TAlertConteudo::EnderecoSeguro(dados);
        if (url.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Endereço não permitido: ") + dados);
        if (pTipo == TAlertTipo::TAlrTp_Generico)
            T_Navegador::SetBrowserForm(assunto, url);
        else if (T_Navegador::Abrir)
            T_Navegador::Abrir(url);
        return;
    }
    }
}

TAlrt_Generico::TAlrt_Generico()
    : T_AlertConfig(TAlertTipo::TAlrTp_Generico,
                    [](const QString &m) { ExecutarAviso(TAlertTipo::TAlrTp_Generico, m); })
{
}

TAlrt_KelvorCliente::TAlrt_KelvorCliente()
    : T_AlertConfig(TAlertTipo::TAlrTp_KelvorCliente,
                    [](const QString &m) { ExecutarAviso(TAlertTipo::TAlrTp_KelvorCliente, m); })
{
}

TAlrt_NovoLayout::TAlrt_NovoLayout() : T_AlertConfig(TAlertTipo::TAlrTp_NovoLayout, [](const QString &) {}) {}

TAlrt_NfeContingenciaErro::TAlrt_NfeContingenciaErro() : T_AlertConfig(TAlertTipo::TAlrTp_NFeContingenciaErro, {})
{
}

TAlrt_Agenda::TAlrt_Agenda() : T_AlertConfig(TAlertTipo::TAlrTp_Agenda, {}) {}

TAlrt_NotificacaoPendente::TAlrt_NotificacaoPendente()
    : T_AlertConfig(TAlertTipo::TAlrTp_NotificacoesPendentes, abrirHistorico)
{
}

QString TAlrt_NotificacaoPendente::ClasseHistorico()
{
    return QStringLiteral("TfCns_NotificacaoRecebida");
}

void ExecutarAcaoAlerta(TAlertTipo pTipo)
{
    if (const TOnClickEvent acao = TOtr_GlobalAlert::getInstance()->getEvent(pTipo))
        acao(QString());
}

void CriarAlertas()
{
    alertas().emplace_back(new TAlrt_Generico());
    alertas().emplace_back(new TAlrt_KelvorCliente());
    alertas().emplace_back(new TAlrt_NovoLayout());
    alertas().emplace_back(new TAlrt_NfeContingenciaErro());
    alertas().emplace_back(new TAlrt_Agenda());
    alertas().emplace_back(new TAlrt_NotificacaoPendente());
}

void DestruirAlertas()
{
    alertas().clear();
}
