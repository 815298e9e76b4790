// Field binding: SetField's handlers by control class, the lookup cache of
// the data-label links, the generic binding by properties, and SetValue.

#include "ui/TPF_InterfaceCampos.h"

#include "core/data/TAbsDefTabela.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/Registros.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TFieldDataLink.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceLinksInterno.h"

#include <QHash>
#include <QLabel>
#include <QMetaProperty>

#include <typeinfo>

namespace {

// The handlers, in the order of the set-field dispatch's classes.
enum TSetFieldHandler : int
{
    sfRzDBComboBox,
    sfCxDBLabel,
    sfRzDBEdit,
    sfRzDBButtonEdit,
    sfRzDBNumericEdit,
    sfRzDBMemo,
    sfDBMemo,
    sfRzDBCheckBox,
    sfRzDBLabel,
    sfRzDBDateTimeEdit,
    sfRzDBRadioGroup,
    sfRzDBListBox,
    sfRzDBSpinner,
    sfRzDBDateTimePicker,
    sfDBGrid,
    sfCxGridTable,
    sfCxGridCard,
    sfCxGridBanded,
    sfDBText,
    sfDBImage,
    sfDBEdit,
    sfDBComboBox,
    sfDBCheckBox,
    sfQuantidade
};

const QString kMsgErroInterno = QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.");

struct TLookupCacheInfo
{
    bool Encontrado = false;
    QString FieldKey, LookupName, TableLookup;
    TTipoLookup LookupType = TTipoLookup::TpLk_Generico;
};

QHash<QString, TLookupCacheInfo> &cacheLookup()
{
    static QHash<QString, TLookupCacheInfo> cache;
    return cache;
}

// The "DataSource" and "DataField" properties of a class (-1: none).
struct TSetFieldRttiInfo
{
    int DataSourceProp = -1;
    int DataFieldProp = -1;
};

QHash<const QMetaObject *, TSetFieldRttiInfo> &cacheRtti()
{
    static QHash<const QMetaObject *, TSetFieldRttiInfo> cache;
    return cache;
}

const TSetFieldRttiInfo &rttiDe(const QMetaObject *pClasse)
{
    auto it = cacheRtti().constFind(pClasse);
    if (it == cacheRtti().constEnd()) {
        TSetFieldRttiInfo info;
        const int fonte = pClasse->indexOfProperty("DataSource");
        if (fonte >= 0 && pClasse->property(fonte).metaType().flags().testFlag(QMetaType::PointerToQObject))
            info.DataSourceProp = fonte;
        const int campo = pClasse->indexOfProperty("DataField");
        if (campo >= 0 && pClasse->property(campo).metaType() == QMetaType::fromType<QString>())
            info.DataFieldProp = campo;
        it = cacheRtti().insert(pClasse, info);
    }
    return *it;
}

// Classes without a handler that publish both properties bind through them.
bool ligarGenerico(QObject *pComponent, QObject *pDtSrc, const QString &pCampo)
{
    const TSetFieldRttiInfo &info = rttiDe(pComponent->metaObject());
    if (info.DataSourceProp < 0 || info.DataFieldProp < 0)
        return false;
    const QMetaObject *m = pComponent->metaObject();
    const bool fonte = m->property(info.DataSourceProp).write(pComponent, QVariant::fromValue(pDtSrc));
    const bool campo = m->property(info.DataFieldProp).write(pComponent, pCampo);
    return fonte && campo;
}

// A data control of the widget layer: (data source, field name).
bool ligarControle(QObject *pComponent, QObject *pDtSrc, const QString &pCampo)
{
    if (auto *dados = dynamic_cast<TControleDados *>(pComponent)) {
        dados->SetDataField(pCampo);
        dados->SetDataSource(pDtSrc);
        return true;
    }
    if (auto *e = qobject_cast<TRzDBEdit *>(pComponent)) {
        e->SetDataField(pCampo);
        e->SetDataSource(pDtSrc);
        return true;
    }
    if (auto *e = qobject_cast<TDBEdit *>(pComponent)) {
        e->SetDataField(pCampo);
        e->SetDataSource(pDtSrc);
        return true;
    }
    // Classes of the dispatch that the widget layer has no class of yet.
    return ligarGenerico(pComponent, pDtSrc, pCampo);
}

TDataSet *dataSetDe(QObject *pDtSrc)
{
    const auto &resolver = TFieldDataLink::ResolverDataSet();
    if (resolver)
        return resolver(pDtSrc);
    return dynamic_cast<TDataSet *>(pDtSrc);
}

TField *campoDe(QObject *pDtSrc, const QString &pCampo)
{
    TDataSet *ds = dataSetDe(pDtSrc);
    return ds ? ds->FindField(pCampo) : nullptr;
}

QString nomeDoComponente(const QObject *pComponent)
{
    return pComponent->objectName().isEmpty() ? QString::fromLatin1(pComponent->metaObject()->className())
                                              : pComponent->objectName();
}

// A grid takes one field name per column: fewer names would leave columns
// bound to nothing (or read past the list), so nothing is bound at all.
void verificarColunas(const QObject *pGrid, int pColunas, const QStringList &pFields)
{
    if (pFields.size() < pColunas)
        throw Exception(kMsgErroInterno + u'\r'
                        + QStringLiteral("Grade '%1': %2 campo(s) informado(s) para %3 coluna(s).")
                              .arg(nomeDoComponente(pGrid))
                              .arg(pFields.size())
                              .arg(pColunas));
}

void ligarColunas(TDBGrid *pGrid, const QStringList &pFields)
{
    for (int i = 0; i < pGrid->Columns().size(); ++i)
        pGrid->Columns()[i].FieldName = pFields.at(i);
    pGrid->ColumnsChanged();
}

void ligarGrade(TDBGrid *pGrid, QObject *pDtSrc, const QStringList &pFields)
{
    // Saved column settings keep their fields; only the data source is set.
    if (!TPF_Interface::PermiteConfigGrid(pGrid))
        ligarColunas(pGrid, pFields);
    pGrid->SetDataSource(pDtSrc);
    pGrid->OnTitleClick = &TPF_Interface::DBGridTitleClick;
}

TLookupCacheInfo resolverLookup(const TBaseSistema &pControlador, const QString &pCampo)
{
    const TAbsDefTabela &def = pControlador.DefTabela();
    const QString chave = QString::fromLatin1(typeid(pControlador).name()) + u'|' + def.TableName + u'|'
                          + QString::number(def.FieldLookups.size()) + u'|' + pCampo.toUpper();
    auto it = cacheLookup().constFind(chave);
    if (it != cacheLookup().constEnd())
        return *it;
    TLookupCacheInfo info;
    // Every lookup is looked at: the last one with a matching result wins.
    for (const TAbsLookups &lookup : def.FieldLookups)
        for (const TAbsLookupsResult &resultado : lookup.LookupsResult)
            if (resultado.FieldResult.compare(pCampo, Qt::CaseInsensitive) == 0) {
                info = {true, lookup.FieldKey, pCampo.toUpper(), lookup.LookupTable, resultado.LookupType};
                break;
            }
    cacheLookup().insert(chave, info);
    return info;
}

TBaseSistema *controladorDe(TDataSet *pDataSet)
{
    return pDataSet ? dynamic_cast<TBaseSistema *>(pDataSet->Owner()) : nullptr;
}

void linksDoLabel(TRzDBLabel *pLabel, QObject *pDtSrc, const QString &pCampo, const T_AbrirAnaliseCliente &pAnalise,
                  const T_AbrirRastreio &pRastreio)
{
    TDataSet *ds = dataSetDe(pDtSrc);
    TBaseSistema *controlador = controladorDe(ds);
    if (!TPF_InterfaceCampos::LinksRegistroPermitidos() || pLabel->isHidden() || !controlador)
        return;
    TPF_Interface::SetupInterface(pLabel);
    const TLookupCacheInfo lookup = resolverLookup(*controlador, pCampo);
    bool comLink = false;
    if (lookup.Encontrado) {
        comLink = true;
        if (!TPF_Interface::FaseJaExecutadaComponente(pLabel, TPF_Interface::LocalizarContextoSetup(pLabel),
                                                      kFaseLinkRegistro)) {
            TLinksInterno::CriarLinkRegistro(pLabel, ds, lookup.FieldKey, lookup.LookupName, lookup.TableLookup,
                                             lookup.LookupType, pAnalise);
            TPF_Interface::MarcarFaseComponente(pLabel, TPF_Interface::LocalizarContextoSetup(pLabel),
                                                kFaseLinkRegistro);
        }
    } else if (pRastreio) {
        comLink = true;
        if (!TPF_Interface::FaseJaExecutadaComponente(pLabel, TPF_Interface::LocalizarContextoSetup(pLabel),
                                                      kFaseLinkRastreio)) {
            TLinksInterno::CriarLinkRastreio(pLabel, ds, pCampo, pRastreio);
            TPF_Interface::MarcarFaseComponente(pLabel, TPF_Interface::LocalizarContextoSetup(pLabel),
                                                kFaseLinkRastreio);
        }
    }
    // The icons sit at the right end of the label: its text moves left.
    if (TField *campo = ds ? ds->FindField(pCampo) : nullptr;
        comLink && campo && campo->Alignment() == TAlignment::taRightJustify)
        campo->SetAlignment(TAlignment::taLeftJustify);
}

void iconesDoEdit(TRzDBEdit *pEdit, QObject *pDtSrc, const QString &pCampo)
{
    const TField *campo = campoDe(pDtSrc, pCampo);
    if (!campo)
        return;
    const QString mascara = campo->EditMask();
    if (mascara == QLatin1String("99/99/9999;1; "))
        TLinksInterno::CriarCalendario(pEdit);
    else if (mascara == QLatin1String("!(99) 999999999;1; ") || mascara == QLatin1String("!(99)99999-9999;1; "))
        TLinksInterno::CriarTelefone(pEdit);
}

} // namespace

QString TPF_InterfaceCampos::MensagemClasseNaoCadastrada(const QString &pClasse)
{
    return kMsgErroInterno + u'\r' + QStringLiteral("Classe de componente: '%1'").arg(pClasse) + u'\r'
           + QStringLiteral("Não Cadastrada no Sistema.");
}

void TPF_InterfaceCampos::SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent,
                                   bool pExibeLookup, T_AbrirAnaliseCliente pAbrirAnaliseCliente,
                                   T_AbrirRastreio pAbrirRastreio)
{
    if (!pComponent)
        throw Exception(MensagemClasseNaoCadastrada(QString()));
    const quint32 handlers = TPF_Interface::ObterDespachoSetField(pComponent->metaObject());
    auto *grade = qobject_cast<TDBGrid *>(pComponent);
    if (grade && (handlers & (1u << sfDBGrid)) && !TPF_Interface::PermiteConfigGrid(grade))
        verificarColunas(grade, grade->Columns().size(), pFields);

    TPF_Interface::IniciarLoteDataSource(pDtSrc);
    const QString campo = pFields.value(0);
    bool ligado = false;
    for (int h = 0; h < sfQuantidade; ++h) {
        if (!(handlers & (1u << h)))
            continue;
        switch (h) {
        case sfDBGrid:
            if (grade) {
                ligarGrade(grade, pDtSrc, pFields);
                ligado = true;
            }
            break;
        case sfCxGridTable:
        case sfCxGridCard:
        case sfCxGridBanded:
            // The grid views of the other toolkit are our one grid: its
            // handler above did the binding.
            break;
        case sfRzDBEdit:
            ligado = ligarControle(pComponent, pDtSrc, campo) || ligado;
            if (auto *e = qobject_cast<TRzDBEdit *>(pComponent))
                iconesDoEdit(e, pDtSrc, campo);
            break;
        case sfRzDBLabel:
            ligado = ligarControle(pComponent, pDtSrc, campo) || ligado;
            if (auto *l = qobject_cast<TRzDBLabel *>(pComponent); l && pExibeLookup)
                linksDoLabel(l, pDtSrc, campo, pAbrirAnaliseCliente, pAbrirRastreio);
            break;
        default:
            ligado = ligarControle(pComponent, pDtSrc, campo) || ligado;
            break;
        }
    }
    if (!ligado)
        ligado = ligarGenerico(pComponent, pDtSrc, campo);
    if (!ligado)
        throw Exception(MensagemClasseNaoCadastrada(QString::fromLatin1(pComponent->metaObject()->className())));
}

void TPF_InterfaceCampos::SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent,
                                   const TFieldMasterDetail &pFieldMasterDetail)
{
    auto *grade = qobject_cast<TDBGrid *>(pComponent);
    if (!grade)
        throw Exception(MensagemClasseNaoCadastrada(
            pComponent ? QString::fromLatin1(pComponent->metaObject()->className()) : QString()));
    verificarColunas(grade, grade->Columns().size(), pFields);
    TPF_Interface::IniciarLoteDataSource(pDtSrc);
    grade->SetDataSource(pDtSrc);
    grade->setProperty("DetailKeyFieldNames", pFieldMasterDetail.DetailField);
    grade->setProperty("MasterKeyFieldNames", pFieldMasterDetail.MasterField);
    ligarColunas(grade, pFields);
}

namespace {

void editarOuInserir(TDataSet *pDataSet)
{
    if (!pDataSet || pDataSet->State() == TDataSetState::dsInsert || pDataSet->State() == TDataSetState::dsEdit)
        return;
    if (pDataSet->IsEmpty())
        pDataSet->Insert();
    else
        pDataSet->Edit();
}

} // namespace

void TPF_InterfaceCampos::SetValue(QObject *Sender, const QVariant &pValue)
{
    if (auto *botao = qobject_cast<TRzDBButtonEdit *>(Sender)) {
        if (TField *campo = campoDe(botao->DataSource(), botao->DataField())) {
            editarOuInserir(campo->DataSet());
            campo->SetValue(pValue);
        }
        return;
    }
    if (auto *edit = qobject_cast<TCustomEdit *>(Sender)) {
        edit->SetText(pValue.toString());
        return;
    }
    if (auto *memo = qobject_cast<TDBMemo *>(Sender)) {
        if (TField *campo = memo->Field())
            SetValue(campo, pValue);
        return;
    }
    if (auto *memo = qobject_cast<TMemo *>(Sender)) {
        memo->SetText(pValue.toString());
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(Sender)) {
        label->setText(pValue.toString());
        return;
    }
    throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
}

void TPF_InterfaceCampos::SetValue(TField *pField, const QVariant &pValue)
{
    if (!pField)
        throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
    editarOuInserir(pField->DataSet());
    const bool textoVazio = pValue.metaType() == QMetaType::fromType<QString>() && pValue.toString().isEmpty();
    const QVariant valor = textoVazio ? QVariant() : pValue;
    const QVariant atual = pField->Value();
    const bool igual = (atual.isNull() && valor.isNull()) || (!atual.isNull() && !valor.isNull() && atual == valor);
    if (!igual)
        pField->SetValue(valor);
}

void TPF_InterfaceCampos::LimparCachesCampos()
{
    cacheLookup().clear();
    cacheRtti().clear();
}
