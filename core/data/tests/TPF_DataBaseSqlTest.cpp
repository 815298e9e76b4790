#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TAbsDefTabela Def(const QString &table, const QStringList &fields, const QStringList &keys)
{
    TAbsDefTabela d;
    d.TableName = table;
    d.Fields = fields;
    d.PrimaryKeys = keys;
    return d;
}

} // namespace

TEST(TPF_DataBaseSql, FiltroJoinsConditions)
{
    QString f;
    TPF_DataBase::Filtro(f, "A = 1");
    EXPECT_EQ(f, "(A = 1)");
    TPF_DataBase::Filtro(f, "B = 2", false);
    EXPECT_EQ(f, "(A = 1) or  (B = 2)");
    TPF_DataBase::Filtro(f, "C = 3", true);
    EXPECT_EQ(f, "(A = 1) or  (B = 2) and (C = 3)");
}

TEST(TPF_DataBaseSql, GeneratedTextsByteForByte)
{
    const TAbsDefTabela pedido = Def("pedido", {"id", "Empresa", "nome", "VALOR"}, {"ID", "Empresa"});
    const TAbsDefTabela semChave = Def("Cliente", {"ID", "NOME"}, {});
    struct Case
    {
        const char *what;
        QString got;
        QString expected;
    };
    const Case cases[] = {
        {"insert", TPF_DataBase::GetSQLInsert(semChave),
         "insert into CLIENTE\r  ( ID, NOME)\rVALUES\r  (:ID,:NOME)"},
        {"insert, four columns", TPF_DataBase::GetSQLInsert(pedido),
         "insert into PEDIDO\r  ( ID, EMPRESA, NOME, VALOR)\rVALUES\r  (:ID,:EMPRESA,:NOME,:VALOR)"},
        {"update with keys", TPF_DataBase::GetSQLUpdate(pedido),
         "update PEDIDO set\r  ID = :ID,\r  EMPRESA = :EMPRESA,\r  NOME = :NOME,\r  VALOR = :VALOR\r"
         " where (ID = :ID) and (Empresa = :Empresa)"},
        {"delete with keys", TPF_DataBase::GetSQLDelete(pedido),
         "delete from PEDIDO\rwhere (ID = :ID) and (Empresa = :Empresa)"},
        {"delete, empty where", TPF_DataBase::GetSQLDelete("pedido", ""), "delete from PEDIDO\r"},
        {"delete, where text", TPF_DataBase::GetSQLDelete("pedido", "ID = 1"),
         "delete from PEDIDO\rwhere ID = 1"},
        {"key filter", TPF_DataBase::GetSQLFiltro(pedido), "(ID = :ID) and (Empresa = :Empresa)"},
        {"no keys, no filter", TPF_DataBase::GetSQLFiltro(semChave), ""},
        {"update or insert", TPF_DataBase::BuildUpdateOrInsert("cliente", {"ID", "nome"}),
         "update or insert into CLIENTE\r  ( ID, NOME)\rvalues\r  (:ID,:NOME)"},
        {"update from a column list with a where text",
         TPF_DataBase::BuildUpdate("cliente", {"nome"}, "where ID = 3"),
         "update CLIENTE set\r  NOME = :NOME\rwhere ID = 3"},
        {"accented names keep their letters", TPF_DataBase::BuildInsert("ação", {"descrição"}),
         "insert into AçãO\r  ( DESCRIçãO)\rVALUES\r  (:DESCRIçãO)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
        EXPECT_FALSE(c.got.contains(u'\n')) << c.what;
    }
}

// Without a key the row cannot be named: an UPDATE or DELETE of the
// definition would change every row of the table, so none is generated.
TEST(TPF_DataBaseSql, DefinitionWithoutKeysGetsNoUpdateOrDelete)
{
    const TAbsDefTabela semChave = Def("NK", {"A", "B"}, {});
    for (const auto &gera : {std::function<QString()>([&] { return TPF_DataBase::GetSQLUpdate(semChave); }),
                             std::function<QString()>([&] { return TPF_DataBase::GetSQLDelete(semChave); })}) {
        try {
            const QString sql = gera();
            ADD_FAILURE() << "generated " << sql.toStdString();
        } catch (const TExceptionErroInterno &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("NK"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("chave primária"))) << e.Message().toStdString();
        }
    }
    // The insert needs no key; the explicit where forms stay the caller's.
    EXPECT_EQ(TPF_DataBase::GetSQLInsert(semChave), "insert into NK\r  ( A, B)\rVALUES\r  (:A,:B)");
    EXPECT_EQ(TPF_DataBase::GetSQLDelete("NK", "A = 1"), "delete from NK\rwhere A = 1");
}
