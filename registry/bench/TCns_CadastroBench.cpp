// The ranked key-word party search against the bare statement it wraps, in
// the same process and on the same 50,000 parties with billing addresses:
//  - TCns_Cadastro with three key words (relevance column, both words
//    columns, active parties, ordered by relevance), every row fetched;
//  - a bare select of the same columns with one LIKE on CHAVE_CONSULTA;
//  - a bare select of the same columns and the same rows (three words on
//    both words columns, active parties), without relevance and order.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "registry/TCns_Cadastro.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPartes = 50000;

struct BancoBench
{
    static BancoBench &Instance()
    {
        static BancoBench b;
        return b;
    }
    TestDatabase Db;
    TAbsDataBase *BD = nullptr;

private:
    BancoBench()
    {
        BD = new TAbsDataBase(nullptr);
        BD->Conectar(Db.Conexao());
        BD->Transaction()->StartTransaction();
        // Names from a few word lists, so that words repeat as in a real registry.
        BD->ExecuteSQL(
            BD->Transaction(),
            QStringLiteral(
                "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, E_MAIL) values (:i, "
                "decode(mod(:i, 7), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'PEDRO', 4, 'PAULO', 5, 'LUCIA', 'CARLOS') "
                "|| ' ' || decode(mod(:i / 7, 5), 0, 'SILVA', 1, 'SOUZA', 2, 'LIMA', 3, 'COSTA', 'ALVES') || ' ' || "
                ":i, 'LOJA ' || :i, iif(mod(:i, 10) = 0, 2, 1), 'c' || :i || '@exemplo.com'); "
                "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE, LOGRADOURO) values "
                "(:i, :i, 0, 'PR', decode(mod(:i, 3), 0, 'LONDRINA', 1, 'MARINGA', 'CURITIBA'), 'RUA ' || "
                "mod(:i, 100)); i = i + 1; end end")
                .arg(kPartes));
        BD->Transaction()->Commit();
    }
};

const QStringList kPalavras{QStringLiteral("MARIA"), QStringLiteral("SILVA"), QStringLiteral("LONDRINA")};

int Conta(TAbsQuery &q)
{
    int n = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++n;
    return n;
}

void BM_PesquisaChaveTresPalavras(benchmark::State &state)
{
    BancoBench &b = BancoBench::Instance();
    std::unique_ptr<TCns_Cadastro> c(TBase::Criar<TCns_Cadastro>(nullptr, b.BD));
    int n = 0;
    for (auto _ : state) {
        c->ChaveConsulta = kPalavras;
        c->Abrir();
        n = Conta(*c->DtSet());
        benchmark::DoNotOptimize(n);
    }
    state.counters["linhas"] = n;
    c->Fechar();
}

void SelectBruto(benchmark::State &state, const QString &pWhere)
{
    BancoBench &b = BancoBench::Instance();
    TAbsTransaction *t = b.BD->Transaction();
    const QString sql = QStringLiteral(
        "select Cad.*, CadEnd.FONE, CadEnd.CELULAR, CadEnd.CIDADE, CadEnd.CEP, CadEnd.LOGRADOURO, CadEnd.BAIRRO, "
        "CadEnd.NUMERO, CadEnd.COMPLEMENTO, CadEnd.FAX, CadEnd.CONTATO, CadEnd.UF, CadF.MATRICULA, CadF.CTPS, "
        "CadF.PIS, CadF.DATA_ADMISSAO, CadEnd.FONE_OUTRO from CADASTRO Cad "
        "left join CADASTRO_FUNCIONARIO CadF on (Cad.ID = CadF.FK_CADASTRO) "
        "left join CADASTRO_ENDERECO CadEnd on (Cad.ID = CadEnd.FK_CADASTRO and CadEnd.TIPO_ENDERECO = 0) "
        "where ") + pWhere;
    int n = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(sql);
        q.Open();
        n = Conta(q);
        benchmark::DoNotOptimize(n);
        q.Close();
        t->Commit();
    }
    state.counters["linhas"] = n;
}

// The baseline the issue asks for: one LIKE on the party's words.
void BM_SelectBrutoUmLike(benchmark::State &state)
{
    SelectBruto(state, QStringLiteral("Cad.CHAVE_CONSULTA LIKE '%MARIA%'"));
}

// The same rows as the ranked search, without its relevance column and order.
void BM_SelectBrutoMesmasLinhas(benchmark::State &state)
{
    SelectBruto(state, QStringLiteral("(Cad.CHAVE_CONSULTA LIKE '%MARIA%' or CadEnd.CHAVE_CONSULTA LIKE '%MARIA%') "
                                      "and (Cad.CHAVE_CONSULTA LIKE '%SILVA%' or CadEnd.CHAVE_CONSULTA LIKE "
                                      "'%SILVA%') and (Cad.CHAVE_CONSULTA LIKE '%LONDRINA%' or "
                                      "CadEnd.CHAVE_CONSULTA LIKE '%LONDRINA%') and Cad.STATUS = 1"));
}

} // namespace

BENCHMARK(BM_SelectBrutoUmLike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectBrutoMesmasLinhas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaChaveTresPalavras)->Unit(benchmark::kMillisecond);
