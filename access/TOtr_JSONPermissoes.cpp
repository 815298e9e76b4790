#include "access/TOtr_JSONPermissoes.h"

#include "access/TOtr_ApiUtilKelvor.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

const char *const kDireitos[] = {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"};

QString Ltn(const char *c)
{
    return QString::fromLatin1(c);
}

using TQuatro = std::array<int, 4>;

bool Todos(const TQuatro &d, int v)
{
    return d[0] == v && d[1] == v && d[2] == v && d[3] == v;
}

TQuatro Le(const TDataSet *ds)
{
    TQuatro d{};
    for (int i = 0; i < 4; ++i)
        d[i] = ds->FieldByName(Ltn(kDireitos[i]))->AsInteger();
    return d;
}

int Inteiro(const QJsonObject &o, const char *membro, const QString &modelo)
{
    const QJsonValue v = o.value(Ltn(membro));
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != double(qint64(d)))
        throw TExceptionErroInterno(QStringLiteral("Modelo de permissões \"%1\" inválido: \"%2\" não é um número inteiro")
                                        .arg(modelo, Ltn(membro)));
    return int(d);
}

} // namespace

TOtr_JSONPermissoes::TOtr_JSONPermissoes(QObject *AOwner)
    : QObject(AOwner), FDataSet(new TAbsMemDataSet(this)), FDataSetItem(new TAbsMemDataSet(this)),
      FDataSource(new TAbsDtSrc(this)), FApi(new TOtr_ApiUtilKelvor(this))
{
    FDataSet->FieldDefs().Add(Ltn("NOME"), TFieldType::ftString, 100);
    FDataSet->FieldDefs().Add(Ltn("SELECIONADO"), TFieldType::ftBoolean, 0);
    FDataSet->CreateDataSet();
    FDataSetItem->FieldDefs().Add(Ltn("MODULO"), TFieldType::ftString, 100);
    for (const char *d : kDireitos)
        FDataSetItem->FieldDefs().Add(Ltn(d), TFieldType::ftInteger, 0);
    FDataSetItem->FieldDefs().Add(Ltn("NOME"), TFieldType::ftString, 100);
    FDataSetItem->CreateDataSet();
    FDataSource->SetDataSet(FDataSet);
}

void TOtr_JSONPermissoes::ConectaJSON()
{
    QJsonDocument documento;
    if (!FApi->moduloPorPerfil(TApiUtilControllers::TApUtlUsr_ModuloPerfil, documento))
        return;
    CarregaJSON(documento);
}

void TOtr_JSONPermissoes::CarregaJSON(const QJsonDocument &pDocumento)
{
    if (!pDocumento.isObject())
        return;
    // Ordered by name whatever happens below.
    struct Ordena
    {
        TAbsMemDataSet *ds;
        ~Ordena()
        {
            ds->SetIndexFieldNames(Ltn("NOME"));
            ds->First();
        }
    } ordena{FDataSet};
    const QJsonObject modelos = pDocumento.object();
    for (auto it = modelos.constBegin(); it != modelos.constEnd(); ++it) {
        const QString nome = it.key().left(100);
        FDataSet->Append();
        FDataSet->FieldByName(Ltn("NOME"))->SetValue(nome);
        FDataSet->FieldByName(Ltn("SELECIONADO"))->SetValue(false);
        FDataSet->Post();
        if (!it.value().isArray())
            throw TExceptionErroInterno(QStringLiteral("Modelo de permissões \"%1\" inválido").arg(nome));
        for (const QJsonValue &e : it.value().toArray()) {
            if (!e.isObject() || !e.toObject().value(Ltn("MODULO")).isString())
                throw TExceptionErroInterno(QStringLiteral("Modelo de permissões \"%1\" inválido").arg(nome));
            const QJsonObject o = e.toObject();
            TQuatro d{};
            for (int i = 0; i < 4; ++i)
                d[i] = Inteiro(o, kDireitos[i], nome);
            FDataSetItem->Append();
            FDataSetItem->FieldByName(Ltn("NOME"))->SetValue(nome);
            FDataSetItem->FieldByName(Ltn("MODULO"))->SetValue(o.value(Ltn("MODULO")).toString());
            for (int i = 0; i < 4; ++i)
                FDataSetItem->FieldByName(Ltn(kDireitos[i]))->SetValue(d[i]);
            FDataSetItem->Post();
        }
    }
}

void TOtr_JSONPermissoes::LimpaSelecao()
{
    const TBookmark atual = FDataSet->GetBookmark();
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next())
        if (FDataSet->FieldByName(Ltn("SELECIONADO"))->AsBoolean()) {
            FDataSet->Edit();
            FDataSet->FieldByName(Ltn("SELECIONADO"))->SetValue(false);
            FDataSet->Post();
        }
    if (FDataSet->BookmarkValid(atual))
        FDataSet->GotoBookmark(atual);
}

void TOtr_JSONPermissoes::Importar(TDataSet *pUsuarioModulo)
{
    QStringList selecionados;
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next())
        if (FDataSet->FieldByName(Ltn("SELECIONADO"))->AsBoolean())
            selecionados << FDataSet->FieldByName(Ltn("NOME"))->AsString();
    FDataSet->First();
    if (!pUsuarioModulo)
        throw TExceptionErroInterno(QStringLiteral("Não há permissões para receber a importação"));
    if (selecionados.isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário selecionar pelo menos um registro para importar!"));

    pUsuarioModulo->DisableControls();
    struct Libera
    {
        TDataSet *ds;
        ~Libera() { ds->EnableControls(); }
    } libera{pUsuarioModulo};
    auto grava = [pUsuarioModulo](const TQuatro &d) {
        pUsuarioModulo->Edit();
        for (int i = 0; i < 4; ++i)
            pUsuarioModulo->FieldByName(Ltn(kDireitos[i]))->SetValue(d[i]);
        pUsuarioModulo->Post();
    };
    const int nao = int(TSysPermicao::SysPerc_Nao), sim = int(TSysPermicao::SysPerc_Sim);
    for (pUsuarioModulo->First(); !pUsuarioModulo->Eof(); pUsuarioModulo->Next())
        grava(TQuatro{nao, nao, nao, nao});
    // The list is ordered by name: later templates decide, except over a
    // module some template already granted fully.
    TField *nome = FDataSetItem->FieldByName(Ltn("NOME"));
    TField *modulo = FDataSetItem->FieldByName(Ltn("MODULO"));
    TField *moduloAlvo = pUsuarioModulo->FieldByName(Ltn("MODULO"));
    for (const QString &modelo : selecionados) {
        for (FDataSetItem->First(); !FDataSetItem->Eof(); FDataSetItem->Next()) {
            if (nome->AsString() != modelo)
                continue;
            const TQuatro d = Le(FDataSetItem);
            if (Todos(d, nao))
                continue;
            for (pUsuarioModulo->First(); !pUsuarioModulo->Eof(); pUsuarioModulo->Next())
                if (moduloAlvo->AsString().compare(modulo->AsString(), Qt::CaseInsensitive) == 0 &&
                    !Todos(Le(pUsuarioModulo), sim))
                    grava(d);
        }
    }
    FDataSetItem->SetFiltered(false);
    pUsuarioModulo->First();
}
