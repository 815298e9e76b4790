#include "core/data/T_DBLoaderDef.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace {

T_DBLoaderDef *gDBLoaderDef = nullptr;
std::mutex gDBLoaderDefMutex;

const QString kDBLoaderSqlTabelas =
    QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0;");

// The table goes as a parameter: a name is never pasted into the text.
const QString kDBLoaderSqlCasas = QStringLiteral(
    "select (rf.rdb$field_name)nome, (Cast( (f.rdb$field_scale * -1) as Integer))casas from rdb$relation_fields rf\r"
    "inner join  rdb$fields f on (rf.rdb$field_source = f.rdb$field_name)\r"
    "inner join   rdb$types t on ( (t.rdb$field_name = 'RDB$FIELD_TYPE') and (f.rdb$field_type = t.rdb$type) )\r"
    "and (rf.rdb$relation_name = :TABELA)");

const QString kDBLoaderSqlDecimais = QStringLiteral(
    "select\r"
    "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo\r"
    "from RDB$RELATION_FIELDS R, RDB$FIELDS F\r"
    "where R.RDB$RELATION_NAME = :TABELA\r"
    "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\r"
    "and R.RDB$FIELD_SOURCE in (\r"
    "'D_PERCENTUAL',\r'D_QUANTIDADE',\r'D_MONETARIO',\r'D_IMPOSTO_VALOR',\r'D_PESO',\r'D_TOTAL',\r"
    "'D_MOEDA_ESTRANGEIRA',\r'D_VALOR_EXTENDIDO_1',\r'D_VALOR_EXTENDIDO_3',\r'D_VALOR_EXTENDIDO_4',\r"
    "'D_VALOR_EXTENDIDO_7',\r'D_VALOR_PRODUTO')\r"
    "order by RDB$FIELD_POSITION");

const QString kDBLoaderSqlModelos = QStringLiteral(
    "Select OMD.ID, OMD.DESCRICAO as MODELO, OMT.ID as FK_MONTADORA, OMT.DESCRICAO as MONTADORA from OS_AUTO_MODELO OMD\r"
    "inner join  OS_AUTO_MONTADORA OMT on (OMD.FK_OS_AUTO_MONTADORA = OMT.ID)");

} // namespace

TDBDef_OsMontadora *TDBDef_Os::Montadora(int pID) const
{
    for (const auto &m : Montadoras)
        if (m->ID == pID)
            return m.get();
    return nullptr;
}

// The worker: its own connection and transaction, definitions handed to the
// main thread one by one (queued, so it never waits for the main thread).
class T_DBLoaderThead : public QThread
{
public:
    T_DBLoaderThead(T_DBLoaderDef *loader, const TConexao &conexao, int pausaMs)
        : FLoader(loader), FConexao(conexao), FPausaMs(pausaMs)
    {
    }

protected:
    void run() override
    {
        try {
            Executar();
        } catch (const std::exception &e) {
            Entregar([msg = ExceptionMessage(e)](T_DBLoaderDef *l) {
                std::lock_guard lock(l->FMutex);
                l->FUltimoErro = msg;
            });
        }
    }

private:
    template <typename F>
    void Entregar(F f)
    {
        T_DBLoaderDef *loader = FLoader;
        QMetaObject::invokeMethod(loader, [loader, f] { f(loader); }, Qt::QueuedConnection);
    }

    void Pausa()
    {
        if (FPausaMs > 0)
            QThread::msleep(static_cast<unsigned long>(FPausaMs));
    }

    void Executar()
    {
        TAbsDataBase db(nullptr);
        bool conectou = false;
        try {
            conectou = db.Conectar(FConexao);
        } catch (const std::exception &) {
            conectou = false;
        }
        if (!conectou)
            throw TExceptionErroInterno(QStringLiteral("Não foi possivel conectar"));

        TAbsTransaction *tr = db.GetNewAbsTransaction();
        std::unique_ptr<TAbsQuery> tabelas(tr->GetNewAbsQuery());
        std::unique_ptr<TAbsQuery> aux(tr->GetNewAbsQuery());
        auto tempOS = std::make_shared<TDBDef_Os>();
        tr->StartTransaction();
        try {
            tabelas->SQL().SetText(kDBLoaderSqlTabelas);
            tabelas->Open();
            while (!tabelas->Eof() && !isInterruptionRequested()) {
                auto def = std::make_shared<T_TabelaDefinicoes>();
                def->TableName = tabelas->Fields(0)->AsString().trimmed();
                const QString t = def->TableName;
                def->SQL_Insert = TPF_DataBase::GetSQLInsert(&db, t);
                def->SQL_Update = TPF_DataBase::GetSQLUpdate(&db, t, QStringLiteral("%s"));
                def->SQL_Delete = TPF_DataBase::GetSQLDelete(t, QStringLiteral("%s"));
                def->Keys = TPF_DataBase::GetKeys(t, tr);
                def->DSimNao = TPF_DataBase::GetDSimNao(t, tr);

                aux->Close();
                aux->SQL().SetText(kDBLoaderSqlCasas);
                aux->ParamByName(QStringLiteral("TABELA")).SetValue(t);
                aux->Open();
                for (; !aux->Eof(); aux->Next())
                    def->CasasDescimais.append({aux->FieldByName(QStringLiteral("nome"))->AsString().trimmed(),
                                                aux->FieldByName(QStringLiteral("casas"))->AsInteger()});
                aux->Close();
                aux->SQL().SetText(kDBLoaderSqlDecimais);
                aux->ParamByName(QStringLiteral("TABELA")).SetValue(t);
                aux->Open();
                for (; !aux->Eof(); aux->Next())
                    def->DDecimal.append(aux->FieldByName(QStringLiteral("Campo"))->AsString().trimmed());
                aux->Close();

                Entregar([def](T_DBLoaderDef *l) { l->AddNaLista(def); });
                Pausa();
                tabelas->Next();
            }
            tabelas->Close();

            aux->SQL().SetText(kDBLoaderSqlModelos);
            aux->Open();
            for (; !aux->Eof() && !isInterruptionRequested(); aux->Next()) {
                auto modelo = std::make_unique<TDBDef_OsModelo>();
                modelo->ID = aux->FieldByName(QStringLiteral("ID"))->AsInteger();
                modelo->Descricao = aux->FieldByName(QStringLiteral("MODELO"))->AsString();
                const int idMontadora = aux->FieldByName(QStringLiteral("FK_MONTADORA"))->AsInteger();
                TDBDef_OsMontadora *montadora = tempOS->Montadora(idMontadora);
                if (!montadora) {
                    auto nova = std::make_unique<TDBDef_OsMontadora>();
                    nova->ID = idMontadora;
                    nova->Descricao = aux->FieldByName(QStringLiteral("MONTADORA"))->AsString();
                    montadora = nova.get();
                    tempOS->Montadoras.push_back(std::move(nova));
                    tempOS->MontadorasIDStr << QString::number(idMontadora);
                    tempOS->MontadorasDescStr << montadora->Descricao;
                }
                modelo->Montadora = montadora;
                tempOS->ModelosIDStr << QString::number(modelo->ID);
                tempOS->ModelosDescStr << modelo->Descricao;
                tempOS->Modelos.push_back(std::move(modelo));
            }
            aux->Close();
            Entregar([tempOS](T_DBLoaderDef *l) { l->SetConfigOS(tempOS); });
            Pausa();
            tr->Commit();
        } catch (...) {
            try {
                tr->Rollback();
            } catch (...) {
            }
            throw;
        }
        tabelas.reset();
        aux.reset();
        db.Desconectar();
    }

    T_DBLoaderDef *FLoader;
    TConexao FConexao;
    int FPausaMs;
};

T_DBLoaderDef::T_DBLoaderDef(QObject *AOwner) : QObject(AOwner), FConfigOS(std::make_shared<TDBDef_Os>())
{
    std::lock_guard lock(gDBLoaderDefMutex);
    if (gDBLoaderDef)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    gDBLoaderDef = this;
}

T_DBLoaderDef::~T_DBLoaderDef()
{
    // The workers hand their results to this object: stop them first.
    for (QThread *t : findChildren<QThread *>(Qt::FindDirectChildrenOnly)) {
        t->requestInterruption();
        t->wait();
    }
    std::lock_guard lock(gDBLoaderDefMutex);
    if (gDBLoaderDef == this)
        gDBLoaderDef = nullptr;
}

T_DBLoaderDef *T_DBLoaderDef::Instance()
{
    std::lock_guard lock(gDBLoaderDefMutex);
    return gDBLoaderDef;
}

void T_DBLoaderDef::Carregar()
{
    const TConexao origem = TBaseDadosPadrao::BD()->UltimaConexao();
    TConexao conexao;
    conexao.IP = origem.IP;
    conexao.Alias = origem.Alias;
    conexao.Senha = origem.Senha;
    conexao.User = origem.User;
    // The port goes too: a base on another port would not be reached without it.
    conexao.Porta = origem.Porta;
    {
        std::lock_guard lock(FMutex);
        FUltimoErro.clear();
    }
    auto *t = new T_DBLoaderThead(this, conexao, FPausaMs);
    t->setParent(this);
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

bool T_DBLoaderDef::Carregando() const
{
    for (QThread *t : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        if (!t->isFinished())
            return true;
    return false;
}

QString T_DBLoaderDef::UltimoErro() const
{
    std::lock_guard lock(FMutex);
    return FUltimoErro;
}

const T_TabelaDefinicoes *T_DBLoaderDef::Pesquisar(const QString &pTableName, TAbsDataBase *pDB) const
{
    TAbsDataBase *padrao = nullptr;
    try {
        padrao = TBaseDadosPadrao::BD();
    } catch (const std::exception &) {
        return nullptr;
    }
    if (!pDB || pDB != padrao)
        return nullptr;
    const QString nome = pTableName.toUpper();
    std::lock_guard lock(FMutex);
    for (const auto &d : FListaDef)
        if (d->TableName.trimmed().toUpper() == nome)
            return d.get();
    return nullptr;
}

void T_DBLoaderDef::AddNaLista(std::shared_ptr<T_TabelaDefinicoes> pDefinicao)
{
    std::lock_guard lock(FMutex);
    FListaDef.push_back(std::move(pDefinicao));
}

std::shared_ptr<TDBDef_Os> T_DBLoaderDef::ConfigOS() const
{
    std::lock_guard lock(FMutex);
    return FConfigOS;
}

void T_DBLoaderDef::SetConfigOS(std::shared_ptr<TDBDef_Os> pConfigOS)
{
    std::lock_guard lock(FMutex);
    FConfigOS = std::move(pConfigOS);
}

int T_DBLoaderDef::Quantidade() const
{
    std::lock_guard lock(FMutex);
    return int(FListaDef.size());
}
