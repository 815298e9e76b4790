#include "access/TOtr_RelatorioDinamico.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"

#include <memory>

namespace {
// Reads pSQL in a read-only transaction of pBase; pLer sees the open query.
template <class Ler>
void lerSomenteLeitura(TAbsDataBase *pBase, const QString &pSQL, Ler pLer)
{
    std::unique_ptr<TAbsTransactionReadOnly> tr(pBase->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    tr->EmTransacao([&] {
        q->SQL().SetText(pSQL);
        q->Open();
        pLer(q.get());
        q->Close();
    });
}
} // namespace

bool TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio()
{
    return TPF_DataBase::TableExists(QStringLiteral("SYS_RELATORIO"));
}

int TOtr_RelatorioDinamico::ContaTabelaSysRelatorio(TAbsDataBase *pBase)
{
    int quantidade = 0;
    lerSomenteLeitura(pBase,
                      QStringLiteral("select count(*) QUANTIDADE from RDB$RELATIONS "
                                     "where trim(RDB$RELATION_NAME) = 'SYS_RELATORIO'"),
                      [&](TAbsQuery *q) { quantidade = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(); });
    return quantidade;
}

QList<TSysModulo> TOtr_RelatorioDinamico::GetModulosRelatorioDinamico(TAbsDataBase *pBase)
{
    QList<TSysModulo> modulos;
    lerSomenteLeitura(
        pBase ? pBase : TBaseDadosPadrao::BD(),
        QStringLiteral("select PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                       "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA from SYS_RELATORIO"),
        [&](TAbsQuery *q) {
            for (q->First(); !q->Eof(); q->Next()) {
                auto campo = [q](const char *n) { return q->FieldByName(QString::fromLatin1(n)); };
                TSysModulo m;
                m.MODULO = campo("PERMICAO_MODULO")->AsString().trimmed();
                m.DESCRICAO = campo("PERMICAO_DESCRICAO")->AsString();
                m.TIPO = static_cast<TTipoModulo>(campo("PERMICAO_TIPO")->AsInteger());
                m.GRUPO = static_cast<TTipoModuloGrupo>(campo("PERMICAO_GRUPO")->AsInteger());
                m.SUBGRUPO = static_cast<TTipoModuloSubGrupo>(campo("PERMICAO_SUBGRUPO")->AsInteger());
                // A report without a program kind belongs to the general back office.
                m.SISTEMA = static_cast<TTipoModuloSistemaTipo>(campo("PERMICAO_SISTEMA")->AsInteger());
                m.PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso;
                modulos.append(m);
            }
        });
    return modulos;
}
