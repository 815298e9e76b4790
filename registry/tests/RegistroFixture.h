#pragma once
// The fixture of the registry tests: a fresh base with a company, a user,
// salespeople and reference rows; the configuration flags the rules read
// reset before each test; notices captured instead of shown.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDtSet.h"
#include "core/entity/TBase.h"
#include "core/shell/InternetStatus.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"

#include <gtest/gtest.h>

#include <QStringList>

class RegistroTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Avisos.clear();
        FDialogos = TDialogosMensagem::Atuais();
        auto captura = [this](const QString &texto, const QString &) { Avisos << texto; };
        TDialogosMensagem::Atuais().Aviso = captura;
        TDialogosMensagem::Atuais().AvisoDashboard = captura;
        TDialogosMensagem::Atuais().AvisoTouch = captura;
        TDialogosMensagem::Atuais().AvisoFMX = captura;
        TSysCfgGeral *g = GSysCfg()->Geral();
        g->ConsultaAutomaticaCNPJ = 0;
        g->UtilizaAprovacaoCliente = TUtilizaAprovacaoCliente::TUtlAprCl_Nao;
        g->Fiscal()->NotaFiscalModeloA1 = false;
        g->Fiscal()->NotaFiscalModelo55 = false;
        SetGInternetStatus(false);
        Executar("insert into SYS_USUARIO (ID, NOME, STATUS) values (1, 'ADMIN', 0)");
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'Empresa Ltda', "
                 "'Empresa', 'S', 1)");
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS) values (2, 'Vendedor Ativo', 'S', 1)");
        Executar(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS) values (3, 'Vendedor Inativo', 'S', 2)");
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS) values (4, 'Sem papel', 'N', 1)");
        Executar("insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (1, 'PR', 'LONDRINA', "
                 "4113700)");
        Executar("insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (2, 'SP', 'LONDRINA', "
                 "3599999)");
        Executar("insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (3, 'SP', 'SAO PAULO', "
                 "3550308)");
        Executar("insert into PAISES (ID, CODIGO, DESCRICAO) values (2, 1600, 'ARGENTINA')");
        BD->Connection().ExecuteImmediate(QStringLiteral("set generator GEN_CADASTRO_ID to 100"));
        TDadosGerais::Instance()->UsuarioAtual()->ID = 1;
        TDadosGerais::Instance()->SetEmpresaID(1);
    }

    void TearDown() override
    {
        TDialogosMensagem::Atuais() = FDialogos;
        SetGInternetStatus(false);
        DatabaseTest::TearDown();
    }

    void Executar(const char *sql, const QVariantList &valores = {})
    {
        BD->ExecuteSQL(nullptr, QString::fromUtf8(sql), valores);
    }

    QVariant Valor(const QString &sql)
    {
        auto outra = NovaConexao();
        return outra->GetLookup(1, QStringLiteral("1"), u'(' + sql + QStringLiteral(") T"), QStringLiteral("T.V"),
                                QString(), nullptr, false);
    }

    // The message of the validation that pAcao raises, empty when none.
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

inline QString Texto(TBase *c, const char *campo)
{
    return c->Campo(QString::fromLatin1(campo))->Text();
}
