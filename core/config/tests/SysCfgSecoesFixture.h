#pragma once
// A real database with one company (id 1) and a loaded configuration, for
// the tests of the settings sections. Each Carregar builds a new
// configuration and loader, so a test can change the tables and read again.

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsDataBase.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class SysCfgSecoesTest : public DatabaseTest
{
public:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TDadosGerais *d = TDadosGerais::Instance();
        d->ConfiguracaoOriginalIniEmpresa = 0;
        d->SetEmpresaID(0);
        d->UsuarioAtual()->ID = 0;
        d->IndexBase = 0;
        TCfcDatabase base;
        base.TerminalPath = Terminal.path() + QStringLiteral("/");
        GCfcDatabases() = {base};
        TSysCfgLoader::SetAvisoPadrao([](const QString &) {});
        Executar("update PARAMETROS set FK_EMPRESA = 1");
    }

    void TearDown() override
    {
        Loader.reset();
        Cfg.reset();
        TSysCfgLoader::SetAvisoPadrao({});
        GCfcDatabases().clear();
        TDadosGerais::Instance()->SetEmpresaID(0);
        DatabaseTest::TearDown();
    }

    void Executar(const QString &sql, const QVariantList &valores = {})
    {
        BD->ExecuteSQL(nullptr, sql, valores);
    }
    void Executar(const char *sql, const QVariantList &valores = {})
    {
        Executar(QString::fromUtf8(sql), valores);
    }

    // A company of the base with its fiscal row and, when pParametros, its
    // per-company parameter row.
    void CriarEmpresa(int pId, bool pParametros = true)
    {
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) values (?, ?, ?, 'S')",
                 {pId, QStringLiteral("Empresa %1 Ltda").arg(pId), QStringLiteral("Empresa %1").arg(pId)});
        Executar("insert into CADASTRO_FISCAL (ID, FK_CADASTRO) values (?, ?)", {pId, pId});
        if (pParametros)
            Executar("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA) values (?, ?)", {pId, pId});
    }

    void Carregar()
    {
        Loader.reset();
        Cfg = std::make_unique<TSysCfg>();
        Loader.reset(TBase::Criar<TSysCfgLoader>(nullptr, BD));
        Loader->SetOnError([this](QObject *, const std::exception &e) { Erros.append(ExceptionMessage(e)); });
        Loader->Load(Cfg.get());
    }

    TSysCfgGeral *Geral() { return Cfg->Geral(); }
    TSysCfgEmpresa *Empresa(int pId = 1) { return Cfg->Empresa(pId); }

    // One setting read from one column: the value read when the column holds
    // Valor, when it is NULL and when the database lacks the column.
    struct TCaso
    {
        const char *Coluna;
        const char *Valor; // SQL literal
        std::function<QVariant(SysCfgSecoesTest *)> Ler;
        QVariant Lido;
        QVariant Nulo;
        QVariant Ausente;
    };

    // Runs the three states over pTabela (every row of it) and reports each
    // difference by column.
    void VerificarCasos(const char *pTabela, const std::vector<TCaso> &pCasos)
    {
        const QString tabela = QString::fromLatin1(pTabela);
        auto conferir = [&](const char *estado, auto esperado) {
            for (const TCaso &c : pCasos) {
                const QVariant lido = c.Ler(this);
                const QVariant e = esperado(c);
                EXPECT_EQ(lido.toString(), e.toString()) << estado << " " << c.Coluna;
            }
        };

        QStringList sets;
        for (const TCaso &c : pCasos)
            sets << QString::fromLatin1(c.Coluna) + QStringLiteral(" = ") + QString::fromLatin1(c.Valor);
        Executar(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")));
        Carregar();
        conferir("valor", [](const TCaso &c) { return c.Lido; });

        sets.clear();
        for (const TCaso &c : pCasos)
            sets << QString::fromLatin1(c.Coluna) + QStringLiteral(" = NULL");
        Executar(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")));
        Carregar();
        conferir("nulo", [](const TCaso &c) { return c.Nulo; });

        QStringList drops;
        for (const TCaso &c : pCasos)
            drops << QStringLiteral("drop ") + QString::fromLatin1(c.Coluna);
        Executar(QStringLiteral("alter table ") + tabela + QLatin1Char(' ') + drops.join(QStringLiteral(", ")));
        Erros.clear();
        Carregar();
        conferir("ausente", [](const TCaso &c) { return c.Ausente; });
    }

    QTemporaryDir Terminal;
    QStringList Erros;
    std::unique_ptr<TSysCfg> Cfg;
    std::unique_ptr<TSysCfgLoader> Loader;
};
