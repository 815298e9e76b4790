#include "ui/lookup/TConsultaGenerica.h"

#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "ui/lookup/TFiltroPadrao.h"
#include "ui/lookup/TfCns_Generica.h"

#include <QCryptographicHash>
#include <QHash>
#include <QQueue>

#include <memory>

namespace {

constexpr int kMaximoCache = 16;

struct TCacheDialogos
{
    QQueue<TfCns_Generica *> Fila;
    QHash<QString, TfCns_Generica *> Dicionario;
};

std::unique_ptr<TCacheDialogos> &cacheClassico()
{
    static std::unique_ptr<TCacheDialogos> c;
    return c;
}

TCacheDialogos &cache()
{
    // A lookup before the start-up code ran still gets a cache.
    if (!cacheClassico())
        TConsultaGenerica::INICIALIZAR();
    return *cacheClassico();
}

QString bool2str(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Ends the dialog's unit of work, at every level the search left open.
void encerrar(TAbsTransaction *t, bool pCommit)
{
    while (t->InTransaction()) {
        if (pCommit)
            t->Commit();
        else
            t->Rollback();
    }
}

void encerrarSemFalhar(TAbsTransaction *t)
{
    try {
        encerrar(t, false);
    } catch (...) {
    }
}

} // namespace

TConsultaGenerica::TConsultaGenerica(QObject *AOwner) : QObject(AOwner) {}

TConsultaGenerica::~TConsultaGenerica() = default;

void TConsultaGenerica::AddColuna(const QString &pCaption, const QString &pField, int pWidth)
{
    vColuna.append({pCaption, pField, pWidth});
}

void TConsultaGenerica::AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL,
                                  TFiltroTipo pTipoFiltro, const QString &pMascara, const QString &pFieldSQLEstoque)
{
    vFiltro.append({pDescricao, pField, pFieldSQL, pTipoFiltro, pMascara, pFieldSQLEstoque});
}

void TConsultaGenerica::AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pEvento)
{
    vGetText.append({pCampo, std::move(pEvento)});
}

void TConsultaGenerica::AddSetText(const QString &pCampo, TField::TFieldSetTextEvent pEvento)
{
    vSetText.append({pCampo, std::move(pEvento)});
}

void TConsultaGenerica::PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary,
                                     bool pCampoDefault, bool pAddFiltro)
{
    if (vFiltroCmbBox.contains(pKeyDictionary))
        throw EExceptionInternalError(QStringLiteral("Chave duplicada: ") + pKeyDictionary);
    vFiltroCmbBox.insert(pKeyDictionary, pValueDictionary);
    const int barra = pKeyDictionary.indexOf(QLatin1Char('|'));
    const QString grupo = barra < 0 ? pKeyDictionary : pKeyDictionary.left(barra);
    const QString opcao = barra < 0 ? QString() : pKeyDictionary.mid(barra + 1);
    vPopulaCmbBox.append({grupo, opcao, pCampoDefault});
    if (pAddFiltro)
        AddFiltro(grupo, QString(), QString(), TFiltroTipo::TpFltr_Dictionary);
}

QString TConsultaGenerica::TextoDigest() const
{
    const QChar s = QLatin1Char('|');
    QString t;
    for (const QString *v : {&vDefinicao.SQLSelect, &vDefinicao.SQLFiltro, &vDefinicao.SQLOrdem,
                             &vDefinicao.FormCaption, &vDefinicao.FieldResult})
        t += *v + s;
    for (const TConsultaColuna &c : vColuna)
        t += c.Caption + s + c.Field + s + QString::number(c.Width) + s;
    for (const TConsultaFiltro &f : vFiltro)
        t += f.Descricao + s + f.Field + s + f.FieldSQL + s + QString::number(int(f.TipoFiltro)) + s;
    for (bool b : {FiltroPadraoIni, ConsultaAutomatico, DestacarNegativado, DestacarProdutoPrincipal,
                   DestacarMediator, DestacarEmailGoogle})
        t += bool2str(b) + s;
    // What a cached dialog keeps from its first definition besides the
    // above: two definitions that differ here must not share a dialog.
    t += vDefinicao.SQLAgrupamento + s;
    for (const TConsultaFiltro &f : vFiltro)
        t += f.Mascara + s + f.FieldSQLEstoque + s;
    for (const TPopulaCmbBox &p : vPopulaCmbBox)
        t += p.DescricaoCmbBoxPrincipal + s + p.DescricaoCmbBox + s + bool2str(p.CampoDefaultCmbBox) + s;
    for (auto it = vFiltroCmbBox.cbegin(); it != vFiltroCmbBox.cend(); ++it)
        t += it.key() + s + it.value() + s;
    t += bool2str(Paginada) + s;
    t += (FiltroPadrao ? QString::fromLatin1(typeid(*FiltroPadrao).name()) + s + FiltroPadrao->Descricao() : QString()) + s;
    return t;
}

QString TConsultaGenerica::ObjectToMD5(const QObject *AObject) const
{
    auto *c = dynamic_cast<const TConsultaGenerica *>(AObject);
    const QString texto = c ? c->TextoDigest() : QString();
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString TConsultaGenerica::PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal)
{
    if (pCaptionOriginal.contains(QStringLiteral("[ESC] para sair")))
        return pCaptionOriginal;
    return pCaptionOriginal + QStringLiteral(" - [ESC] para sair");
}

void TConsultaGenerica::DataSetAfterOpen(TDataSet &pDataSet)
{
    for (const auto &[campo, evento] : std::as_const(vSetText))
        pDataSet.FieldByName(campo)->OnSetText = evento;
    for (const auto &[campo, evento] : std::as_const(vGetText))
        pDataSet.FieldByName(campo)->OnGetText = evento;
}

void TConsultaGenerica::INICIALIZAR()
{
    if (!cacheClassico())
        cacheClassico() = std::make_unique<TCacheDialogos>();
}

void TConsultaGenerica::FINALIZAR()
{
    if (!cacheClassico())
        return;
    qDeleteAll(cacheClassico()->Fila);
    cacheClassico().reset();
}

int TConsultaGenerica::DialogosEmCache()
{
    return cacheClassico() ? int(cacheClassico()->Fila.size()) : 0;
}

bool TConsultaGenerica::EmCache(const TfCns_Generica *pDialogo)
{
    return cacheClassico() && cacheClassico()->Fila.contains(const_cast<TfCns_Generica *>(pDialogo));
}

TConsultaGenerica::TExecutor &TConsultaGenerica::Executor()
{
    static TExecutor e = [](TfCns_Generica &d) { return d.exec(); };
    return e;
}

TfCns_Generica *TConsultaGenerica::Construir(TAbsDataBase *pBase)
{
    // This program is the back office: never the point-of-sale presentation.
    auto dialogo = std::make_unique<TfCns_Generica>(nullptr, false, Paginada, PaginadaOnFiltroDinamico, pBase);
    if (FDBGridDrawColumnCell)
        dialogo->FDBGridDrawColumnCell = FDBGridDrawColumnCell;
    dialogo->ConsultaTransaction()->StartTransaction();
    try {
        dialogo->vDefinicao = vDefinicao;
        dialogo->vColunas = vColuna;
        dialogo->vFiltros = vFiltro;
        dialogo->FFiltroPadraoIni = FiltroPadraoIni;
        dialogo->FConsultaAutomatico = ConsultaAutomatico;
        dialogo->SetFiltroPadrao(FiltroPadrao);
        dialogo->FPopulaCmbBox = vPopulaCmbBox;
        dialogo->FFiltroCmbBox = vFiltroCmbBox;
        dialogo->AfterOpenInstalador = [this](TDataSet &d) { DataSetAfterOpen(d); };
        dialogo->FDestacarNegativado = DestacarNegativado;
        dialogo->FDestacarProdutoPrincipal = DestacarProdutoPrincipal;
        dialogo->FDestacarMediator = DestacarMediator;
        dialogo->FDestacarEmailGoogle = DestacarEmailGoogle;
        dialogo->SetLayout();
    } catch (...) {
        encerrarSemFalhar(dialogo->ConsultaTransaction());
        throw;
    }
    return dialogo.release();
}

QVariant TConsultaGenerica::Mostrar(TfCns_Generica &pDialogo)
{
    QVariant resultado;
    const int resposta = Executor()(pDialogo);
    TDataSet *ds = pDialogo.ConsultaDataSet();
    if (resposta == QDialog::Accepted && ds->Active() && !ds->IsEmpty()) {
        TField *f = ds->FieldByName(vDefinicao.FieldResult);
        resultado = f->IsNull() ? QVariant::fromValue(nullptr) : f->Value();
    }
    ds->Close();
    return resultado;
}

QVariant TConsultaGenerica::Execute(TAbsTransaction *pTrans)
{
    // A transaction of another database than the default one (the postal
    // codes' own base) is where the search must run: its dialog searches
    // there and is not cached, so no other lookup meets it. Any other
    // transaction plays no part.
    TAbsDataBase *outraBase = pTrans && pTrans->AbsDataBase() && pTrans->AbsDataBase() != TBaseDadosPadrao::BD()
                                  ? pTrans->AbsDataBase()
                                  : nullptr;
    // The touch layouts never run in this program: the classic dialog
    // serves every layout.
    if (TemTextHandlers() || outraBase) {
        std::unique_ptr<TfCns_Generica> dialogo(Construir(outraBase));
        FConsulta = dialogo.get();
        try {
            const QVariant r = Mostrar(*dialogo);
            encerrar(dialogo->ConsultaTransaction(), false);
            FConsulta = nullptr;
            return r;
        } catch (...) {
            encerrarSemFalhar(dialogo->ConsultaTransaction());
            FConsulta = nullptr;
            throw;
        }
    }

    TCacheDialogos &c = cache();
    const QString md5 = ObjectToMD5(this);
    if (TfCns_Generica *dialogo = c.Dicionario.value(md5)) {
        FConsulta = dialogo;
        TAbsTransaction *t = dialogo->ConsultaTransaction();
        try {
            t->StartTransaction();
            dialogo->AfterOpenInstalador = [this](TDataSet &d) { DataSetAfterOpen(d); };
            if ((!vFiltro.isEmpty() && FiltroPadrao) || vFiltro.isEmpty() || ConsultaAutomatico)
                dialogo->SetLayoutLazyLoad();
            const QVariant r = Mostrar(*dialogo);
            encerrar(t, true);
            dialogo->AfterOpenInstalador = nullptr;
            return r;
        } catch (...) {
            encerrarSemFalhar(t);
            dialogo->AfterOpenInstalador = nullptr;
            throw;
        }
    }

    if (c.Fila.size() > kMaximoCache - 1) {
        TfCns_Generica *velho = c.Fila.dequeue();
        c.Dicionario.remove(velho->MD5);
        delete velho;
    }
    std::unique_ptr<TfCns_Generica> dialogo(Construir());
    FConsulta = dialogo.get();
    try {
        const QVariant r = Mostrar(*dialogo);
        encerrar(dialogo->ConsultaTransaction(), false);
        dialogo->AfterOpenInstalador = nullptr;
        if (LazyLoading) {
            dialogo->MD5 = md5;
            c.Dicionario.insert(md5, dialogo.get());
            c.Fila.enqueue(dialogo.release());
        } else {
            FConsulta = nullptr;
        }
        return r;
    } catch (...) {
        encerrarSemFalhar(dialogo->ConsultaTransaction());
        FConsulta = nullptr;
        throw;
    }
}
