#pragma once
// A small order tree used by the controller tests: order -> items -> lots,
// over tables the fixture creates on its fresh database.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/entity/TBaseSistema.h"
#include "core/entity/TBaseSistemaTerceiroNivel.h"
#include "core/entity/tests/TControladorTeste.h"
#include "tests/support/DatabaseTest.h"

inline void CriaTabelasPedidoTeste(TAbsDataBase *bd)
{
    for (const char *ddl : {
             "create generator GEN_TST_PEDIDO",
             "create generator GEN_TST_ITEM",
             "create generator GEN_TST_LOTE",
             "create table TST_PEDIDO (ID integer not null primary key, DESCRICAO varchar(60), ATIVO D_SIM_NAO, "
             "TOTAL numeric(18,2))",
             "create table TST_ITEM (ID integer not null primary key, FK_PEDIDO integer not null references "
             "TST_PEDIDO (ID) on delete cascade, PRODUTO varchar(30), QTDE integer)",
             "create table TST_LOTE (ID integer not null primary key, FK_ITEM integer not null references "
             "TST_ITEM (ID) on delete cascade, LOTE varchar(20) not null, QTDE integer)",
         })
        bd->Connection().ExecuteImmediate(QString::fromLatin1(ddl));
}

class TTstPedido : public TControladorTeste<TBaseSistema>
{
public:
    using TControladorTeste::TControladorTeste;

protected:
    const char *Tabela() const override { return "TST_PEDIDO"; }
    const char *Generator() const override { return "GEN_TST_PEDIDO"; }
    const char *Select() const override { return "select * from TST_PEDIDO where ID = ?"; }
};

class TTstItem : public TControladorTeste<TBaseSistema>
{
public:
    using TControladorTeste::TControladorTeste;

protected:
    const char *Tabela() const override { return "TST_ITEM"; }
    const char *Generator() const override { return "GEN_TST_ITEM"; }
    const char *Detalhe() const override { return "FK_PEDIDO"; }
    const char *Select() const override { return "select * from TST_ITEM where FK_PEDIDO = ? order by ID"; }
};

class TTstLote : public TControladorTeste<TBaseSistemaTerceiroNivel>
{
public:
    using TControladorTeste::TControladorTeste;

protected:
    const char *Tabela() const override { return "TST_LOTE"; }
    const char *Generator() const override { return "GEN_TST_LOTE"; }
    const char *Detalhe() const override { return "FK_ITEM"; }
    const char *Select() const override
    {
        return "select L.* from TST_LOTE L join TST_ITEM I on I.ID = L.FK_ITEM where I.FK_PEDIDO = ? order by L.ID";
    }
};

// Setting a field of the current row, editing it first when needed.
inline void Poe(TDataSet *ds, const char *campo, const QVariant &valor)
{
    ds->FieldByName(QString::fromLatin1(campo))->SetValue(valor);
}

// Every stored row, hidden ones too, as "column=value;..." for the given
// columns plus RegSt, in natural order: what a restore must give back.
inline QStringList Linhas(TAbsDtSet *ds, const QStringList &colunas)
{
    const TDataSetSnapshot snap = ds->TakeSnapshot();
    QStringList r;
    for (const TDataSetSnapshot::Row &row : snap.Rows) {
        QStringList partes;
        for (const QString &c : colunas + QStringList{QStringLiteral("RegSt")})
            partes << c + u'=' + row.Values.value(ds->FieldByName(c)->Index()).toString();
        r << partes.join(u';');
    }
    return r;
}
