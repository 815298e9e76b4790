#include "ui/mainwindow/home/forms/TCatalogoHome.h"

#include "ui/mainwindow/home/TRegistroWidgetsHome.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoContagemNotas.h"

namespace {

template<typename TWidget>
TWidgetHome linhaCatalogo(int pOrdem, const char *pClasse, const char *pMensagem)
{
    TWidgetHome l;
    l.Ordem = pOrdem;
    l.Classe = QString::fromLatin1(pClasse);
    l.MensagemErro = QString::fromUtf8(pMensagem);
    l.Permitido = [] { return TWidget::GetPermicao(); };
    l.Criar = [](QWidget *pDono) -> TFrm_AtualizacaoItem * {
        auto *w = new TWidget(pDono);
        w->Preparar();
        return w;
    };
    return l;
}

} // namespace

void RegistrarCatalogoHome()
{
    static bool registrado = false;
    if (registrado)
        return;
    registrado = true;
    TRegistroWidgetsHome::Registrar(linhaCatalogo<TFrm_AtualizacaoNotasContingencia>(
        14, "TFrm_AtualizacaoNotasContingencia", "Erro ao carregar Notas em Contingência"));
    TRegistroWidgetsHome::Registrar(linhaCatalogo<TFrm_AtualizacaoNotasNaoConfirmadas>(
        15, "TFrm_AtualizacaoNotasNaoConfirmadas", "Erro ao carregar Notas Não Confirmadas"));
}
