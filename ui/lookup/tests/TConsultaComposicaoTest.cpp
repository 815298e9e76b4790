#include "core/types/Exceptions.h"
#include "ui/lookup/TConsultaComposicao.h"

#include <gtest/gtest.h>

namespace {

TArrayOfConsultaFiltro filtros()
{
    return {
        {QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto, {}, QStringLiteral("upper(Pr.DESCRICAO) %s")},
        {QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), TFiltroTipo::TpFltr_Inteiro, {}, QStringLiteral("Pr.id %s")},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), QStringLiteral("VALOR"), TFiltroTipo::TpFltr_Numero},
        {QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("P.DATA"), TFiltroTipo::TpFltr_DataPeriodo},
        {QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"), TFiltroTipo::TpFltr_ComMascara, QStringLiteral("999.999.999-99;1; ")},
        {QStringLiteral("Obs"), QStringLiteral("OBS"), QStringLiteral("OBS"), TFiltroTipo::TpFltr_TextoComposto},
        {QStringLiteral("Situação"), QString(), QString(), TFiltroTipo::TpFltr_Dictionary},
        {QStringLiteral("Documento"), QStringLiteral("DOC"), QStringLiteral("(Cad.CNPJ_CPF = @cnpj_cpf or Cad.RG = @cnpj_cpf)"), TFiltroTipo::TpFltr_ComMascaraComposto},
    };
}

TEntradaFiltro entrada(int indice)
{
    TEntradaFiltro e;
    e.Indice = indice;
    e.DataIni = e.DataFim = QStringLiteral("  /  /    ");
    return e;
}

TComposicaoConsulta compor(const TEntradaFiltro &e, const QString &filtroFixo = QString())
{
    TConsultaDef def;
    def.SQLSelect = QStringLiteral("select * from T");
    def.SQLFiltro = filtroFixo;
    def.SQLOrdem = QStringLiteral("NOME");
    const QMap<QString, QString> opcoes{{QStringLiteral("Situação|Ativos"), QStringLiteral("STATUS = 1")},
                                        {QStringLiteral("Situação|Todos"), QStringLiteral("1 = 1")}};
    return ComporConsulta(def, filtros(), opcoes, e);
}

TEST(ComporConsulta, ConditionOfEachFilterKind)
{
    struct Caso
    {
        const char *nome;
        TEntradaFiltro e;
        const char *where;
    };
    auto com = [](int i, auto preenche) {
        TEntradaFiltro e = entrada(i);
        preenche(e);
        return e;
    };
    const Caso casos[] = {
        {"starts with", com(0, [](auto &e) { e.Texto = QStringLiteral("ANA"); e.TipoTexto = 2; }), "(upper (NOME) like 'ANA%')"},
        {"contains", com(0, [](auto &e) { e.Texto = QStringLiteral("ANA"); }), "(upper (NOME) like '%ANA%')"},
        {"equals", com(0, [](auto &e) { e.Texto = QStringLiteral("ANA"); e.TipoTexto = 1; }), "(upper (NOME) like 'ANA')"},
        {"ends with", com(0, [](auto &e) { e.Texto = QStringLiteral("ANA"); e.TipoTexto = 3; }), "(upper (NOME) like '%ANA')"},
        {"quote doubled", com(0, [](auto &e) { e.Texto = QStringLiteral("D'AVILA"); e.TipoTexto = 1; }), "(upper (NOME) like 'D''AVILA')"},
        {"empty text", com(0, [](auto &) {}), ""},
        {"integer", com(1, [](auto &e) { e.Numero = QStringLiteral("42"); }), "(Cad.ID = 42)"},
        {"integer zero", com(1, [](auto &e) { e.Numero = QStringLiteral("0"); }), ""},
        {"number", com(2, [](auto &e) { e.Numero = QStringLiteral("1.234,5"); }), "(VALOR = 1234.5)"},
        {"number, point thousands", com(2, [](auto &e) { e.Numero = QStringLiteral("1.234,50"); }), "(VALOR = 1234.5)"},
        {"number, comma thousands", com(2, [](auto &e) { e.Numero = QStringLiteral("1,234.50"); }), "(VALOR = 1234.5)"},
        {"number, comma decimal", com(2, [](auto &e) { e.Numero = QStringLiteral("12,5"); }), "(VALOR = 12.5)"},
        {"number, point decimal", com(2, [](auto &e) { e.Numero = QStringLiteral("12.5"); }), "(VALOR = 12.5)"},
        {"period", com(3, [](auto &e) { e.DataIni = QStringLiteral("01/02/2026"); e.DataFim = QStringLiteral("28/02/2026"); }),
         "(P.DATA between '02/01/2026' and '02/28/2026')"},
        {"period empty", com(3, [](auto &) {}), ""},
        {"mask", com(4, [](auto &e) { e.Mascarado = QStringLiteral("123.456.789-01"); }), "(Cad.CNPJ_CPF = '123.456.789-01')"},
        {"mask empty", com(4, [](auto &e) { e.Mascarado = QStringLiteral("   .   .   -  "); }), ""},
        {"composite text ignores the match choice", com(5, [](auto &e) { e.Texto = QStringLiteral("X"); e.TipoTexto = 2; }), "(upper (OBS) like '%X%')"},
        {"option", com(6, [](auto &e) { e.FiltroTexto = QStringLiteral("Situação"); e.Opcao = QStringLiteral("Ativos"); }), "(STATUS = 1)"},
        {"option unknown", com(6, [](auto &e) { e.FiltroTexto = QStringLiteral("Situação"); e.Opcao = QStringLiteral("Nenhum"); }), ""},
        {"composite mask is a quoted literal",
         com(7, [](auto &e) { e.Mascarado = QStringLiteral("1' or '1'='1"); }),
         "((Cad.CNPJ_CPF = '1'' or ''1''=''1' or Cad.RG = '1'' or ''1''=''1'))"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(compor(c.e).Where, QString::fromUtf8(c.where)) << c.nome;
}

TEST(ComporConsulta, CallersConditionComesFirstAndClausesFollowOnNewLines)
{
    TEntradaFiltro e = entrada(0);
    e.Texto = QStringLiteral("ANA");
    e.TipoTexto = 2;
    TConsultaDef def;
    def.SQLSelect = QStringLiteral("select NOME, count(*) from T");
    def.SQLFiltro = QStringLiteral("ATIVO = 1");
    def.SQLAgrupamento = QStringLiteral("NOME");
    def.SQLOrdem = QStringLiteral("NOME");
    const TComposicaoConsulta c = ComporConsulta(def, filtros(), {}, e);
    EXPECT_EQ(c.SQL, QStringLiteral("select NOME, count(*) from T\r\n where ATIVO = 1 and (upper (NOME) like 'ANA%')"
                                    "\r\n group by NOME\r\n order by NOME"));
    EXPECT_FALSE(c.ExecutarAntes);
}

TEST(ComporConsulta, PeriodValidation)
{
    TEntradaFiltro so = entrada(3);
    so.DataIni = QStringLiteral("01/02/2026");
    try {
        compor(so);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Preencha as duas datas para filtrar!"));
    }
    TEntradaFiltro invertido = entrada(3);
    invertido.DataIni = QStringLiteral("02/02/2026");
    invertido.DataFim = QStringLiteral("01/02/2026");
    try {
        compor(invertido);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data inicial não pode ser maior que data final!"));
    }
}

TEST(ComporConsulta, StockPreStatementGetsTheOtherFiltersQuoted)
{
    TConsultaDef def;
    def.SQLSelect = QStringLiteral("/*<executar_antes>execute procedure P(#OUTROS_FILTROS)</executar_antes>*/ select * from ESTOQUE_TEMP");
    TEntradaFiltro e = entrada(0);
    e.Texto = QStringLiteral("D'A");
    e.TipoTexto = 2;
    TComposicaoConsulta c = ComporConsulta(def, filtros(), {}, e);
    EXPECT_TRUE(c.ExecutarAntes);
    EXPECT_EQ(c.OutrosFiltros, QStringLiteral("1=1 and (upper(Pr.DESCRICAO)  like 'D''A%')"));
    EXPECT_TRUE(c.SQL.startsWith(
        QStringLiteral("/*<executar_antes>execute procedure P('1=1 and (upper(Pr.DESCRICAO)  like ''D''''A%'')')")));

    e = entrada(1);
    e.Numero = QStringLiteral("7");
    EXPECT_EQ(ComporConsulta(def, filtros(), {}, e).OutrosFiltros, QStringLiteral("1=1 and Pr.id  =  7"));
    e.Numero = QStringLiteral("0");
    EXPECT_EQ(ComporConsulta(def, filtros(), {}, e).OutrosFiltros, QStringLiteral("1=1"));
}

} // namespace
