#pragma once
// The fixture of the lookup tests: a fresh database as the process's default
// one, an interface memory file of its own, the message dialogs and the
// lookup dialog answered by the test, and an empty dialog cache.

#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/TfCns_Generica.h"

#include <QStringList>
#include <QTemporaryDir>

class LookupTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) { avisos << t; };
        TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) {
            erros << ExceptionMessage(e);
        };
        executor = TConsultaGenerica::Executor();
        TConsultaGenerica::Executor() = [this](TfCns_Generica &d) {
            ++mostrados;
            ultimo = &d;
            return responder ? responder(d) : 2;
        };
        TConsultaGenerica::FINALIZAR();
        TConsultaGenerica::INICIALIZAR();
    }
    void TearDown() override
    {
        TConsultaGenerica::FINALIZAR();
        TConsultaGenerica::Executor() = executor;
        TDialogosMensagem::Atuais() = dialogos;
        TPF_Interface::CoresSistema() = TCoresSistema();
        TBaseDadosPadrao::BD()->Desconectar();
        SetPathSistema(pastaAntiga);
        DatabaseTest::TearDown();
    }
    void Executar(const QString &pSQL)
    {
        BD->Connection().ExecuteImmediate(pSQL);
    }
    void Inserir(const QStringList &pComandos)
    {
        BD->Transaction()->StartTransaction();
        for (const QString &c : pComandos)
            BD->ExecuteSQL(BD->Transaction(), c);
        BD->Transaction()->Commit();
    }
    // A table of people with a name and a code.
    void CriaPessoas()
    {
        Executar(QStringLiteral("create table TST_PESSOA (ID integer not null primary key, NOME varchar(40), "
                                "GRUPO integer, CPF varchar(14), NASC date)"));
        Inserir({QStringLiteral("insert into TST_PESSOA values (1, 'ANA MARIA', 1, '111.111.111-11', '2000-01-10')"),
                 QStringLiteral("insert into TST_PESSOA values (2, 'MARIANA', 1, '222.222.222-22', '1990-05-01')"),
                 QStringLiteral("insert into TST_PESSOA values (3, 'JOAO D''AVILA', 2, null, '1985-12-31')"),
                 QStringLiteral("insert into TST_PESSOA values (4, 'BRUNO', 2, null, null)")});
    }
    void DefinePessoas(TConsultaGenerica &c)
    {
        c.vDefinicao.FormCaption = QStringLiteral("Consulta de Pessoas");
        c.vDefinicao.SQLSelect = QStringLiteral("select * from TST_PESSOA");
        c.vDefinicao.SQLOrdem = QStringLiteral("ID");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 200);
        c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto);
        c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
    }

    QTemporaryDir pasta;
    QString pastaAntiga;
    TDialogosMensagem dialogos;
    TConsultaGenerica::TExecutor executor;
    std::function<int(TfCns_Generica &)> responder;
    TfCns_Generica *ultimo = nullptr;
    int mostrados = 0;
    QStringList avisos, erros;
};
