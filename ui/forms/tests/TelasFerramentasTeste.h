#pragma once
// What the tool-screen tests share: the message runners answered by a
// script and restored after each test, the save dialog answered with a
// file of the test's folder, and the session's user.

#include "core/types/TDadosGerais.h"
#include "ui/TDialogosMensagem.h"
#include "ui/dialogs/TDialogosArquivo.h"

#include <QStringList>

#include <deque>

class RespostasMensagem
{
public:
    RespostasMensagem() : FSalvo(TDialogosMensagem::Atuais()), FSalvar(TDialogosArquivo::Salvar())
    {
        auto &d = TDialogosMensagem::Atuais();
        d.MessageBox = [this](const QString &texto, const QString &, int flags) {
            Perguntas << texto;
            Flags << flags;
            if (Respostas.empty())
                return TDialogosMensagem::IDNO;
            const int r = Respostas.front();
            Respostas.pop_front();
            return r;
        };
        d.Aviso = [this](const QString &texto, const QString &) { Avisos << texto; };
        d.Toast = [this](const QString &texto, int) { Toasts << texto; };
        TDialogosArquivo::Salvar() = [this](QWidget *, const QString &titulo, const QString &filtro,
                                            const QString &extensao) {
            TitulosSalvar << titulo;
            FiltrosSalvar << filtro;
            ExtensoesSalvar << extensao;
            return ArquivoSalvar;
        };
    }
    ~RespostasMensagem()
    {
        TDialogosMensagem::Atuais() = FSalvo;
        TDialogosArquivo::Salvar() = FSalvar;
    }

    std::deque<int> Respostas; // IDYES / IDNO in order; IDNO when empty
    QStringList Perguntas, Avisos, Toasts;
    QList<int> Flags;
    QString ArquivoSalvar;
    QStringList TitulosSalvar, FiltrosSalvar, ExtensoesSalvar;

private:
    TDialogosMensagem FSalvo;
    TDialogosArquivo::TSalvar FSalvar;
};

// The logged-in user for one test; restored afterwards.
class UsuarioSessao
{
public:
    UsuarioSessao(int pId, TUsuarioTipo pTipo) : FSalvo(*TDadosGerais::Instance()->UsuarioAtual())
    {
        TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
        u->ID = pId;
        u->Tipo = pTipo;
    }
    ~UsuarioSessao() { *TDadosGerais::Instance()->UsuarioAtual() = FSalvo; }

private:
    TUsuarioVO FSalvo;
};
