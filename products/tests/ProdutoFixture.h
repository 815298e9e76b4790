#pragma once
// The fixture of the product tests: a fresh base with a company, a user and
// a unit; the configuration flags the rules read reset before each test;
// notices captured instead of shown.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/entity/TBase.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "products/TCad_Produto.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"

#include <gtest/gtest.h>

#include <memory>

class ProdutoTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Avisos.clear();
        FDialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &texto, const QString &) { Avisos << texto; };
        TSysCfgGeral *g = GSysCfg()->Geral();
        g->DepartamentoUtiliza = false;
        g->ProdutoReferenciaUtiliza = false;
        g->Fiscal()->NotaFiscalModeloA1 = false;
        g->Fiscal()->NotaFiscalModelo55 = false;
        g->Fiscal()->NotaFiscalConsumidor65 = false;
        Executar("insert into SYS_USUARIO (ID, NOME, STATUS) values (1, 'ADMIN', 0)");
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'Empresa Ltda', "
                 "'Empresa', 'S', 1)");
        Executar("insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA) values (1, 'UNIDADE', 'UN')");
        Executar("insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA) values (2, 'CAIXA', 'CX')");
        BD->Connection().ExecuteImmediate(QStringLiteral("set generator GEN_PRODUTO to 100"));
        TDadosGerais::Instance()->UsuarioAtual()->ID = 1;
        TDadosGerais::Instance()->SetEmpresaID(1);
    }

    void TearDown() override
    {
        TDialogosMensagem::Atuais() = FDialogos;
        TEscolhasFiscaisProduto::Padrao() = TEscolhasFiscaisProduto();
        DatabaseTest::TearDown();
    }

public:
    void Executar(const char *sql, const QVariantList &valores = {})
    {
        BD->ExecuteSQL(nullptr, QString::fromUtf8(sql), valores);
    }

protected:

    // A value read on another attachment, so it sees only committed rows.
    QVariant Valor(const QString &sql)
    {
        auto outra = NovaConexao();
        return outra->GetLookup(1, QStringLiteral("1"), u'(' + sql + QStringLiteral(") T"), QStringLiteral("T.V"),
                                QString(), nullptr, false);
    }

    // A value read on the controllers' own attachment.
    QVariant ValorMesmaConexao(const QString &sql)
    {
        return BD->GetLookup(1, QStringLiteral("1"), u'(' + sql + QStringLiteral(") T"), QStringLiteral("T.V"),
                             QString(), nullptr, false);
    }

    std::unique_ptr<TCad_Produto> Novo()
    {
        std::unique_ptr<TCad_Produto> p(TBase::Criar<TCad_Produto>(nullptr, BD));
        p->Incluir();
        return p;
    }

    // A new product that passes every check.
    std::unique_ptr<TCad_Produto> NovoValido()
    {
        auto p = Novo();
        p->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Parafuso"));
        p->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(1);
        return p;
    }

    template <class F> static QString Mensagem(F &&pAcao)
    {
        try {
            pAcao();
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
        return QString();
    }

    QStringList Avisos;

private:
    TDialogosMensagem FDialogos;
};

inline void Poe(TBase *c, const char *campo, const QVariant &valor)
{
    c->Campo(QString::fromLatin1(campo))->SetValue(valor);
}

inline QVariant Le(TBase *c, const char *campo)
{
    return c->Campo(QString::fromLatin1(campo))->Value();
}
