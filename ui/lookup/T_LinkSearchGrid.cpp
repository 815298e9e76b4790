#include "ui/lookup/T_LinkSearchGrid.h"

#include "core/data/TAbsDataSetPaginado.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_Numeric.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/lookup/TfCns_Localizar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QScopeGuard>

namespace {

QString gPastaExecutavel;

const QString kCampo = QStringLiteral("LOCALIZAR_CAMPO");
const QString kModo = QStringLiteral("LOCALIZAR_MODO");

QString somenteAte(const QString &pMascara)
{
    return pMascara.section(QLatin1Char(';'), 0, 0);
}

// Upper-cases ASCII letters only, as the comparison of display texts does.
QString maiusculas(const QString &pTexto)
{
    QString t = pTexto;
    for (QChar &c : t)
        if (c.unicode() < 128)
            c = c.toUpper();
    return t;
}

bool temTratadorTexto(const TField &f)
{
    return bool(f.OnGetText);
}

bool paginado(const TDBGrid *pGrid)
{
    TDataSet *ds = pGrid->DataSet();
    return ds && (dynamic_cast<TAbsDataSetPaginado *>(ds) || dynamic_cast<TBasePesquisaPaginada *>(ds->parent()));
}

} // namespace

QStringList TStringFiltroCaptions()
{
    return {QStringLiteral("Contendo:"), QStringLiteral("Igual a:"), QStringLiteral("Começando por:"),
            QStringLiteral("Terminando por:")};
}

// Field kinds -----------------------------------------------------------------

bool T_LocalizarUtils::IsStringField(TFieldType t)
{
    return t == TFieldType::ftString || t == TFieldType::ftMemo || t == TFieldType::ftWideString
           || t == TFieldType::ftWideMemo;
}

bool T_LocalizarUtils::IsIntegerField(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftAutoInc
           || t == TFieldType::ftLargeint || t == TFieldType::ftLongWord || t == TFieldType::ftShortint;
}

bool T_LocalizarUtils::IsDecimalField(TFieldType t)
{
    return t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftBCD
           || t == TFieldType::ftFMTBcd || t == TFieldType::ftExtended || t == TFieldType::ftSingle;
}

bool T_LocalizarUtils::IsDateField(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime
           || t == TFieldType::ftTimeStamp;
}

QString T_LocalizarUtils::GetDateMask(const TField *pField)
{
    if (!pField)
        return QString();
    QString padrao;
    switch (pField->DataType()) {
    case TFieldType::ftDateTime: padrao = QStringLiteral("99/99/9999 99:99:99;1; "); break;
    case TFieldType::ftDate: padrao = QStringLiteral("99/99/9999;1; "); break;
    case TFieldType::ftTime: padrao = QStringLiteral("!90:00;1;_"); break;
    default: return QString(); // time stamps have no field class of their own
    }
    return somenteAte(pField->EditMask().isEmpty() ? padrao : pField->EditMask());
}

void T_LocalizarUtils::SetPastaExecutavel(const QString &pPasta)
{
    gPastaExecutavel = pPasta;
}

QString T_LocalizarUtils::ArquivoMemoria()
{
    QDir dir(gPastaExecutavel.isEmpty() ? QCoreApplication::applicationDirPath() : gPastaExecutavel);
    if (dir.dirName() == QLatin1String("64"))
        dir.cdUp();
    return dir.absoluteFilePath(QStringLiteral("GraphicsSchemas.ini"));
}

QString T_LocalizarUtils::Secao(const TDBGrid *pGrid)
{
    const QObject *dono = TComponentes::Dono(pGrid);
    const auto *form = qobject_cast<const QWidget *>(dono);
    const QString classe = form && TComponentes::EhForm(form) ? TPF_Interface::ClassName(form)
                           : dono                              ? QString::fromLatin1(dono->metaObject()->className())
                                                               : QString();
    return classe + pGrid->objectName();
}

QList<TFieldInfo> T_LocalizarUtils::Campos(const TDBGrid *pGrid)
{
    QList<TFieldInfo> campos;
    TDataSet *ds = pGrid->DataSet();
    for (const TColumn &c : pGrid->Columns()) {
        TField *f = ds ? ds->FindField(c.FieldName) : nullptr;
        TFieldInfo i;
        i.FieldName = c.FieldName;
        i.Caption = c.Title.isEmpty() && f ? f->DisplayLabel() : c.Title;
        i.DataType = f ? f->DataType() : TFieldType::ftUnknown;
        // A code shown as a description is searched as the text the user sees.
        if (f && IsIntegerField(i.DataType) && temTratadorTexto(*f) && !TPF_Numeric::IsInteger(f->DisplayText()))
            i.DataType = TFieldType::ftString;
        if (IsDateField(i.DataType))
            i.Mascara = GetDateMask(f);
        campos << i;
    }
    return campos;
}

// The search ------------------------------------------------------------------

T_BuscaGrid::T_BuscaGrid(TDBGrid *pGrid, bool pMenu) : FGrid(pGrid), FMenu(pMenu) {}

std::function<int(TfCns_Localizar &)> &T_BuscaGrid::Executar()
{
    static std::function<int(TfCns_Localizar &)> executar = [](TfCns_Localizar &d) { return d.exec(); };
    return executar;
}

bool T_BuscaGrid::Combina(const TField &pField, const TResultLoc &pResultado, bool pSemPontos)
{
    const QString busca = pResultado.Texto.toString();
    if (T_LocalizarUtils::IsStringField(pResultado.Tipo)) {
        const QString b = maiusculas(busca);
        const QString t = maiusculas(pField.DisplayText());
        switch (pResultado.Modo) {
        case TStringFiltro::Contem: return t.contains(b);
        case TStringFiltro::IgualA: return t == b;
        case TStringFiltro::IniciaCom: return t.startsWith(b);
        case TStringFiltro::TerminaCom: return t.endsWith(b);
        }
        return false;
    }
    if (T_LocalizarUtils::IsDecimalField(pResultado.Tipo)) {
        if (pField.IsNull())
            return false;
        if (pField.AsString() == busca)
            return true;
        if (pSemPontos && pField.AsString() == QString(busca).remove(QLatin1Char('.')))
            return true;
        return !pField.DisplayFormat().isEmpty() && TField::FormatFloat(pField.DisplayFormat(), pField.AsFloat()) == busca;
    }
    return false;
}

bool T_BuscaGrid::usarLocate(const TResultLoc &pResultado) const
{
    if ((pResultado.Modo != TStringFiltro::IgualA && pResultado.Modo != TStringFiltro::IniciaCom)
        || T_LocalizarUtils::IsDecimalField(pResultado.Tipo))
        return false;
    // Locate compares stored values: a field shown through a display
    // handler is compared by the scan against what the user sees.
    const TField *f = FGrid->DataSet()->FindField(pResultado.Campo);
    return f && !temTratadorTexto(*f);
}

bool T_BuscaGrid::varrer(const TResultLoc &pResultado, bool pSemPontos)
{
    TDataSet &ds = *FGrid->DataSet();
    const TField *f = ds.FindField(pResultado.Campo);
    for (; !ds.Eof(); ds.Next())
        if (f && Combina(*f, pResultado, pSemPontos))
            return true;
    return false;
}

void T_BuscaGrid::PrimeiraBusca(const TResultLoc &pResultado, bool pAposDialogo)
{
    TDataSet *ds = FGrid ? FGrid->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    const bool doMenu = FMenu && pAposDialogo;
    if (!doMenu)
        FTemBusca = true;
    if (usarLocate(pResultado)) {
        int opcoes = loCaseInsensitive;
        if (pResultado.Modo == TStringFiltro::IniciaCom)
            opcoes |= loPartialKey;
        QVariant valor = pResultado.Texto;
        if (T_LocalizarUtils::IsDateField(pResultado.Tipo)) {
            for (const QString &formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy")})
                if (const QDateTime d = QDateTime::fromString(valor.toString().trimmed(), formato); d.isValid()) {
                    valor = d;
                    break;
                }
        }
        ds->Locate(pResultado.Campo, valor, opcoes);
        return;
    }
    if (!doMenu)
        ds->First();
    const TBookmark marca = ds->GetBookmark();
    ds->DisableControls();
    const auto fim = qScopeGuard([ds] { ds->EnableControls(); });
    ds->First();
    if (varrer(pResultado, doMenu))
        return;
    if (ds->BookmarkValid(marca))
        ds->GotoBookmark(marca);
    if (!doMenu)
        TPF_Mensagem::Toast(QStringLiteral("Resultado não encontrado"));
}

void T_BuscaGrid::ProximaBusca(const TResultLoc &pResultado)
{
    if (!FTemBusca) {
        PrimeiraBusca(pResultado);
        return;
    }
    TDataSet *ds = FGrid ? FGrid->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    const TBookmark marca = ds->GetBookmark();
    ds->DisableControls();
    const auto fim = qScopeGuard([ds] { ds->EnableControls(); });
    ds->Next();
    if (!ds->Eof() && varrer(pResultado, false))
        return;
    TPF_Mensagem::Toast(QStringLiteral("Resultado não encontrado"));
    if (ds->BookmarkValid(marca))
        ds->GotoBookmark(marca);
}

void T_BuscaGrid::Clique()
{
    if (!FGrid || !FGrid->isEnabled())
        return;
    TDataSet *ds = FGrid->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TPF_Mensagem::Toast(QStringLiteral("A grid não possui registros!"));
        return;
    }
    const QList<TFieldInfo> campos = T_LocalizarUtils::Campos(FGrid);
    TIniFile ini(T_LocalizarUtils::ArquivoMemoria());
    const QString secao = T_LocalizarUtils::Secao(FGrid);
    QString coluna;
    TStringFiltro filtro = TStringFiltro::Contem;
    const QString campoSalvo = ini.ReadString(secao, kCampo, QString());
    if (!campoSalvo.isEmpty()) {
        FColunaSelecionada = true;
        coluna = campoSalvo;
        for (const TFieldInfo &c : campos)
            if (c.FieldName.compare(campoSalvo, Qt::CaseInsensitive) == 0) {
                coluna = c.Caption;
                break;
            }
        filtro = TStringFiltro(qBound(0, ini.ReadString(secao, kModo, QStringLiteral("0")).toInt(), 3));
    } else if (FColunaSelecionada) {
        const int atual = FGrid->currentIndex().column();
        const QList<TColumn> &visiveis = FGrid->VisibleColumns();
        if (atual >= 0 && atual < visiveis.size())
            coluna = visiveis.at(atual).Title;
    }
    auto *dono = qobject_cast<QWidget *>(TComponentes::Dono(FGrid));
    TfCns_Localizar d(dono ? dono : FGrid->window(), campos, FColunaSelecionada ? coluna : QString(), filtro,
                      FMenu && paginado(FGrid));
    d.FOnProximo = [this](QObject *, const TResultLoc &r) { ProximaBusca(r); };
    if (Executar()(d) != QDialog::Accepted)
        return;
    PrimeiraBusca(d.Resultado(), true);
    ini.WriteString(secao, kCampo, d.Resultado().Campo);
    ini.WriteString(secao, kModo, QString::number(int(d.Resultado().Modo)));
}

void uT_LinkSearchGrid::LocalizarDBGrid(TDBGrid *pGrid)
{
    T_BuscaGrid busca(pGrid, true);
    busca.FColunaSelecionada = true;
    busca.Clique();
}
