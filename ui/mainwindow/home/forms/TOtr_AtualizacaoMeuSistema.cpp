#include "ui/mainwindow/home/forms/TOtr_AtualizacaoMeuSistema.h"

#include "core/types/Exceptions.h"
#include "ui/mainwindow/home/TRegistroWidgetsHome.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"

TOtr_AtualizacaoMeuSistema::TOtr_AtualizacaoMeuSistema(QObject *owner) : QObject(owner) {}

TOtr_AtualizacaoMeuSistema::~TOtr_AtualizacaoMeuSistema()
{
    Clear();
}

void TOtr_AtualizacaoMeuSistema::Popular(QWidget *pDono)
{
    for (const TWidgetHome &linha : TRegistroWidgetsHome::Linhas()) {
        try {
            if (linha.Permitido && !linha.Permitido())
                continue;
            if (TFrm_AtualizacaoItem *w = linha.Criar(pDono))
                vListaFrames.push_back(w);
        } catch (const std::exception &e) {
            if (FOnError)
                FOnError(this, e, linha.MensagemErro);
        } catch (...) {
            if (FOnError)
                FOnError(this, Exception(QStringLiteral("Erro desconhecido")), linha.MensagemErro);
        }
    }
}

void TOtr_AtualizacaoMeuSistema::Clear()
{
    auto lista = std::move(vListaFrames);
    vListaFrames.clear();
    for (TFrm_AtualizacaoItem *w : lista)
        delete w;
}
