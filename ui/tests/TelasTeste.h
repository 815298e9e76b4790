#pragma once
// Screens the form-framework tests open: a registry screen with the
// standard buttons, edits, a memo and a grid, and the fixture that restores
// the framework's replaceable services after each test.

#include "core/types/Exceptions.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TTeclas.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

class TfCad_Teste : public QWidget
{
public:
    TfCad_Teste()
    {
        setObjectName(QStringLiteral("fCad_Teste"));
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        resize(400, 300);
        auto *l = new QVBoxLayout(this);
        auto botao = [&](const char *nome, const char *caption) {
            auto *b = new TRzButton(this);
            b->setObjectName(QString::fromLatin1(nome));
            b->setText(QString::fromUtf8(caption));
            l->addWidget(b);
            return b;
        };
        Novo = botao("Btn_Novo", "Novo");
        Editar = botao("Btn_Editar", "Editar");
        Excluir = botao("Btn_Excluir", "Excluir");
        Gravar = botao("Btn_Gravar", "Gravar");
        Cancelar = botao("Btn_Cancelar", "Cancelar");
        Nome = new TRzEdit(this);
        Nome->setObjectName(QStringLiteral("Ed_Nome"));
        l->addWidget(Nome);
        Cidade = new TRzEdit(this);
        Cidade->setObjectName(QStringLiteral("Ed_Cidade"));
        l->addWidget(Cidade);
        Obs = new TRzMemo(this);
        Obs->setObjectName(QStringLiteral("Mm_Obs"));
        l->addWidget(Obs);
        Novo->OnClick = [this](QObject *) { ++CliquesNovo; };
        Editar->OnClick = [this](QObject *) { ++CliquesEditar; };
        TPF_Interface::RegistrarBotoes(this, {Novo, Editar, Excluir, Gravar, Cancelar, nullptr});
        ++Construidos;
    }
    TRzButton *Novo, *Editar, *Excluir, *Gravar, *Cancelar;
    TRzEdit *Nome, *Cidade;
    TRzMemo *Obs;
    int CliquesNovo = 0, CliquesEditar = 0;
    static inline int Construidos = 0;
};

class TfCad_Falha : public QWidget
{
public:
    TfCad_Falha() { throw TExceptionValidacao(QStringLiteral("Falhou ao construir")); }
};

class FormFrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        salvo = servicos();
        cores = TPF_Interface::CoresSistema();
        TRegistroForms::Registrar<TfCad_Teste>(QStringLiteral("TfCad_Teste"));
        TRegistroForms::Registrar<TfCad_Falha>(QStringLiteral("TfCad_Falha"));
        TPF_InterfaceServicos::SetarInterfaceIndividual = [this](QObject *, const TCoresSistema &) { ++estilizados; };
        TPF_InterfaceServicos::Aviso = [this](QWidget *, const QString &m) { avisos << m; };
    }
    void TearDown() override
    {
        restaurar(salvo);
        TPF_Interface::CoresSistema() = cores;
        TPF_Interface::SetFormPrincipal(nullptr);
    }
    struct Servicos
    {
        decltype(TPF_InterfaceServicos::SetarInterfaceIndividual) estilo;
        decltype(TPF_InterfaceServicos::Aviso) aviso;
        decltype(TPF_InterfaceServicos::AnexarPermissaoPadrao) anexar;
        decltype(TPF_InterfaceServicos::ModulosCarregados) modulos;
        decltype(TPF_InterfaceServicos::PermissaoClasse) permissao;
        decltype(TPF_InterfaceServicos::Relogio) relogio;
        decltype(TPF_InterfaceServicos::Agendar) agendar;
        decltype(TPF_InterfaceServicos::TamanhoTela) tela;
        decltype(TPF_InterfaceServicos::CarregaConfigGrid) configGrid;
    };
    static Servicos servicos()
    {
        using S = TPF_InterfaceServicos;
        return {S::SetarInterfaceIndividual, S::Aviso, S::AnexarPermissaoPadrao, S::ModulosCarregados,
                S::PermissaoClasse, S::Relogio, S::Agendar, S::TamanhoTela, S::CarregaConfigGrid};
    }
    static void restaurar(const Servicos &s)
    {
        using S = TPF_InterfaceServicos;
        S::SetarInterfaceIndividual = s.estilo;
        S::Aviso = s.aviso;
        S::AnexarPermissaoPadrao = s.anexar;
        S::ModulosCarregados = s.modulos;
        S::PermissaoClasse = s.permissao;
        S::Relogio = s.relogio;
        S::Agendar = s.agendar;
        S::TamanhoTela = s.tela;
        S::CarregaConfigGrid = s.configGrid;
    }
    // Focus moves only inside the active window.
    static void ativar(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    Servicos salvo;
    TCoresSistema cores;
    int estilizados = 0;
    QStringList avisos;
};
