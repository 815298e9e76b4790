// Raising one alert for 200 subscribed registrations (AddEvento: the query
// of the subscribed topics, then per registration the duplicate delete, the
// insert and the event procedure, in one transaction) against the same
// delete, insert and execute statements prepared by hand in one transaction
// over the 200 registration keys known beforehand. Same process, same run,
// same database.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "tests/support/TestDatabase.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRegistros = 200;

const QList<int> &registros()
{
    static QList<int> ids;
    if (!ids.isEmpty())
        return ids;
    static TestDatabase db;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->Conectar(db.Conexao());
    TAbsTransaction *t = bd->Transaction();
    t->EmTransacao([&] {
        for (int i = 1; i <= kRegistros; ++i) {
            bd->ExecuteSQL(t,
                           QStringLiteral("INSERT INTO ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) "
                                          "VALUES (?, ?, ?, 2801, 0)"),
                           {i, QStringLiteral("M%1").arg(i), i});
            bd->ExecuteSQL(t,
                           QStringLiteral("INSERT INTO ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, "
                                          "STATUS) VALUES (?, ?, 29, 'N', 0)"),
                           {i, i});
            ids << i;
        }
    });
    return ids;
}

void BM_AddEvento(benchmark::State &state)
{
    registros();
    for (auto _ : state)
        TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("Assunto"),
                                    QStringLiteral("Mensagem do aviso"), QString(), {});
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_AddEvento)->Unit(benchmark::kMillisecond);

void BM_InstrucoesPreparadas(benchmark::State &state)
{
    const QList<int> &ids = registros();
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const QString md5 = TOtr_GlobalAlert::ChaveMD5(TAlertTipo::TAlrTp_Generico, QStringLiteral("Assunto"),
                                                   QStringLiteral("Mensagem do aviso"), QString());
    for (auto _ : state) {
        std::unique_ptr<TAbsTransaction> t(bd->GetNewAbsTransaction());
        t->EmTransacao([&] {
            std::unique_ptr<TAbsSQL> excluir(t->GetNewAbsSQL());
            excluir->SQL().SetText(
                QStringLiteral("DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
            std::unique_ptr<TAbsSQL> inserir(t->GetNewAbsSQL());
            inserir->SQL().SetText(QStringLiteral(
                "INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,EXIBIDO,CHAVE_ALERTA,"
                "MD5) VALUES ((SELECT RESULT FROM SP_GET_GENERATOR('GEN_ALERTA')),:FK_ALRT_REGISTRO,:MENSAGEM,"
                ":ASSUNTO,:TIPO,:METADATA,CURRENT_TIMESTAMP,'N',:CHAVE_ALERTA,:MD5)"));
            std::unique_ptr<TAbsSQL> evento(t->GetNewAbsSQL());
            evento->SQL().SetText(QStringLiteral("EXECUTE PROCEDURE EXECUTE_EVENT (:CHAVE_ALERTA); "));
            for (int id : ids) {
                excluir->ParamByName(QStringLiteral("MD5")).SetValue(md5);
                excluir->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(id);
                excluir->ExecQuery();
                inserir->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(id);
                inserir->ParamByName(QStringLiteral("MENSAGEM")).SetValue(QStringLiteral("Mensagem do aviso"));
                inserir->ParamByName(QStringLiteral("ASSUNTO")).SetValue(QStringLiteral("Assunto"));
                inserir->ParamByName(QStringLiteral("TIPO")).SetValue(29);
                inserir->ParamByName(QStringLiteral("METADATA")).SetValue(QString());
                inserir->ParamByName(QStringLiteral("CHAVE_ALERTA")).SetValue(QStringLiteral("AvisoGenerico"));
                inserir->ParamByName(QStringLiteral("MD5")).SetValue(md5);
                inserir->ExecQuery();
                evento->ParamByName(QStringLiteral("CHAVE_ALERTA")).SetValue(QStringLiteral("AvisoGenerico"));
                evento->ExecQuery();
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_InstrucoesPreparadas)->Unit(benchmark::kMillisecond);

} // namespace
