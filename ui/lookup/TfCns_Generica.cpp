#include "ui/lookup/TfCns_Generica.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/lookup/TCns_ConsultaGenerica.h"
#include "ui/lookup/TFiltroPadrao.h"
#include "ui_TfCns_Generica.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QMouseEvent>

namespace {

const QString kMascaraData = QStringLiteral("99/99/9999;1; ");

const QStringList &tiposTexto()
{
    static const QStringList t{QStringLiteral("Contendo:"), QStringLiteral("Igual a:"),
                               QStringLiteral("Começando por:"), QStringLiteral("Terminando por:")};
    return t;
}

// A remembered number: anything that is no non-negative integer is nothing
// remembered (0).
int lerIndice(const QString &pTexto)
{
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    return ok && v > 0 ? v : 0;
}

bool tipoTexto(TFiltroTipo t)
{
    return t == TFiltroTipo::TpFltr_Texto || t == TFiltroTipo::TpFltr_TextoComposto;
}

} // namespace

TfCns_Generica::TfCns_Generica(QWidget *pOwner, bool pPdv, bool pPaginada,
                               TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico, TAbsDataBase *pBase)
    : TModal(pOwner), FPDV(pPdv)
{
    setObjectName(QStringLiteral("fCns_Generica"));
    if (pPaginada) {
        auto *p = TBase::Criar<TCns_ConsultaGenericaPaginada>(this, pBase);
        p->OnFiltroDinamico = std::move(pPaginadaOnFiltroDinamico);
        FCnsConsulta = p;
    } else {
        FCnsConsulta = TBase::Criar<TCns_ConsultaGenerica>(this, pBase);
    }
    FCnsConsultaInterface = dynamic_cast<IConsultaGenerica *>(FCnsConsulta);
    if (!FCnsConsultaInterface)
        throw TExceptionValidacao(QStringLiteral("Criação invalida!"));
    CriarControles();

    // FormCreate
    const QSize tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                        : QSize(1280, 800);
    if (FPDV) {
        FOldWidth = width();
        for (TRzComboBox *c : {CmbBox_FiltrarPor, CmbBox_TextTipo})
            c->SetTag(-666);
    }
    const double fator = FPDV ? 0.9 : 0.7;
    resize(int(tela.width() * fator), int(tela.height() * fator));
    DBGrid->viewport()->installEventFilter(this);
    if (TDataSet *ds = ConsultaDataSet()) {
        auto anterior = ds->AfterOpen;
        ds->AfterOpen = [this, anterior](TDataSet &d) {
            if (anterior)
                anterior(d);
            if (AfterOpenInstalador)
                AfterOpenInstalador(d);
        };
    }
    DBGrid->SetDataSource(ConsultaDataSet());
    DBGrid->OnTitleClick = [this](TDBGrid &, const TColumn &c) {
        if (c.FieldName.isEmpty())
            return;
        try {
            DBGridTitleClick(c.FieldName);
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(this, e);
        }
    };
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        try {
            FormKeyDown(s, k, m);
        } catch (const std::exception &e) {
            k = 0;
            TPF_Interface::ExceptionShow(this, e);
        }
    });
    OnShow = [this](QObject *) { FormShowHandler(); };
}

TfCns_Generica::~TfCns_Generica() = default;

void TfCns_Generica::CriarControles()
{
    FUi = std::make_unique<Ui::TfCns_Generica>();
    FUi->setupUi(this);
    setObjectName(QStringLiteral("fCns_Generica"));
    Panel = FUi->Panel;
    Lbl_FiltrarPor = FUi->Lbl_FiltrarPor;
    Lbl_TextTipoFiltro = FUi->Lbl_TextTipoFiltro;
    Lbl_ValorCampo = FUi->Lbl_ValorCampo;
    Lbl_DtInicial = FUi->Lbl_DtInicial;
    Lbl_DtFinal = FUi->Lbl_DtFinal;
    CmbBox_FiltrarPor = FUi->CmbBox_FiltrarPor;
    CmbBox_TextTipo = FUi->CmbBox_TextTipo;
    Ed_TextValorCampo = FUi->Ed_TextValorCampo;
    NumEd_IntValorCampo = FUi->NumEd_IntValorCampo;
    MskEd_DtIni = FUi->MskEd_DtIni;
    MskEd_DtFim = FUi->MskEd_DtFim;
    MskEd_FiltroComMascara = FUi->MskEd_FiltroComMascara;
    Pn_Legenda = FUi->Pn_Legenda;
    Pn_EstUnificado = FUi->Pn_EstUnificado;
    Pn_Negativados = FUi->Pn_Negativados;
    Pnl_Mediator = FUi->Pnl_Mediator;
    Pnl_EmailGoogle = FUi->Pnl_EmailGoogle;
    ScrollBox1 = FUi->ScrollBox1;
    DBGrid = FUi->DBGrid;

    for (TRzMaskEdit *d : {MskEd_DtIni, MskEd_DtFim}) {
        d->SetEditMask(kMascaraData);
        d->SetTag(-999);
        d->OnExit = [](QObject *s) { TPF_Interface::ExitDateValid(s); };
    }
    const std::pair<TShape *, QColor> cores[] = {{FUi->Shp_Pn_EstUnificado, QColor(255, 149, 9)},
                                                 {FUi->Shp_Pn_Negativados, QColor(255, 149, 149)},
                                                 {FUi->Shp_Pnl_Mediator, QColor(255, 149, 149)},
                                                 {FUi->Shp_Pnl_EmailGoogle, QColor(192, 220, 192)}};
    for (const auto &[forma, cor] : cores) {
        forma->SetBrushColor(cor);
        forma->SetTag(-9999); // a colour legend
    }
    for (TPanel *p : {Pn_EstUnificado, Pn_Negativados, Pnl_Mediator, Pnl_EmailGoogle})
        p->hide();
    Pn_Legenda->hide();

    Ed_TextValorCampo->OnKeyPress = [](QObject *, QChar &k) {
        if (k >= u'a' && k <= u'z')
            k = k.toUpper();
    };
    NumEd_IntValorCampo->OnKeyPress = [this](QObject *s, QChar &k) {
        const TConsultaFiltro *f = FiltroAtual();
        if (f && f->TipoFiltro == TFiltroTipo::TpFltr_Numero)
            TPF_Interface::KeyPressDecimal(s, k);
        else
            TPF_Interface::KeyPressNumeric(s, k);
    };
    QObject::connect(CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this, [this] { CmbBox_FiltrarPorChange(); });
}

TDataSet *TfCns_Generica::ConsultaDataSet() const
{
    if (auto *p = dynamic_cast<TBasePesquisaPaginada *>(FCnsConsulta))
        return p->DtSet();
    return FCnsConsulta->DtSet();
}

TAbsTransaction *TfCns_Generica::ConsultaTransaction() const
{
    return FCnsConsulta->Transaction();
}

void TfCns_Generica::SetFiltroPadrao(const TFiltroPadrao *pFiltro)
{
    delete FFiltroPadrao;
    FFiltroPadrao = pFiltro ? pFiltro->Clonar(this) : nullptr;
}

const TConsultaFiltro *TfCns_Generica::FiltroAtual() const
{
    const int i = CmbBox_FiltrarPor->currentIndex();
    return i >= 0 && i < vFiltros.size() ? &vFiltros.at(i) : nullptr;
}

QString TfCns_Generica::SecaoMemoria() const
{
    return QStringLiteral("PESQUISA_") + DigestoMemoria();
}

QString TfCns_Generica::DigestoMemoria() const
{
    return TPF_Criptografia::CriptografarMD5(vDefinicao.SQLSelect + vDefinicao.FormCaption);
}

void TfCns_Generica::SetLayout()
{
    {
        const QSignalBlocker b(CmbBox_FiltrarPor);
        CmbBox_FiltrarPor->clear();
        for (const TConsultaFiltro &f : std::as_const(vFiltros))
            CmbBox_FiltrarPor->addItem(f.Descricao);
        if (CmbBox_FiltrarPor->count() > 0 && CmbBox_FiltrarPor->currentIndex() < 0)
            CmbBox_FiltrarPor->setCurrentIndex(0);
    }
    CmbBox_FiltrarPorChange();
    setToolTip(QString());
    setProperty("Hint", TPF_Criptografia::CriptografarMD5(vDefinicao.SQLSelect));
    setWindowTitle(QLatin1Char(' ') + vDefinicao.FormCaption);

    const std::pair<bool, TPanel *> legendas[] = {{FDestacarNegativado, Pn_Negativados},
                                                   {FDestacarProdutoPrincipal, Pn_EstUnificado},
                                                   {FDestacarMediator, Pnl_Mediator},
                                                   {FDestacarEmailGoogle, Pnl_EmailGoogle}};
    TPanel *visivel = nullptr;
    for (const auto &[flag, painel] : legendas)
        if (flag && !visivel)
            visivel = painel;
    for (const auto &[flag, painel] : legendas)
        painel->setVisible(painel == visivel);
    Pn_Legenda->setVisible(visivel != nullptr);

    DBGrid->Columns().clear();
    int soma = 0;
    const QFontMetrics fm(DBGrid->horizontalHeader()->font());
    for (const TConsultaColuna &c : std::as_const(vColunas)) {
        const int titulo = int(fm.horizontalAdvance(c.Caption) * 1.3);
        const int largura = std::max(c.Width, titulo);
        DBGrid->AddColumn(c.Field, c.Caption, largura).TitleBold = false;
        soma += largura;
    }
    DBGrid->ColumnsChanged();
    DBGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    if (FPDV) {
        AjustarLarguraPDV(soma);
    } else {
        const QSize tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                            : QSize(1280, 800);
        if (soma > tela.width())
            resize(int(tela.width() * 0.8), height());
        else
            resize(std::max(soma + 45, 480), height());
    }

    TPF_Interface::SetupInterface(this);
    if (FPDV) {
        for (QWidget *e : std::initializer_list<QWidget *>{Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni,
                                                           MskEd_DtFim, MskEd_FiltroComMascara}) {
            QFont f = e->font();
            f.setFamily(QStringLiteral("Segoe UI Light"));
            e->setFont(f);
        }
        ResizeKit1ExitResize();
    }
    // The lookup's title must be readable and the window movable: the
    // dialog keeps a title bar in every theme (a tool window).
    setWindowFlags((windowFlags() & ~Qt::FramelessWindowHint) | Qt::Tool | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    ConsultaAutomatica();
}

// Point-of-sale presentation: narrow columns share the room the form has.
void TfCns_Generica::AjustarLarguraPDV(int pSoma)
{
    QList<TColumn> &colunas = DBGrid->Columns();
    if (colunas.isEmpty() || pSoma >= width() - 10)
        return;
    const int extra = (width() - pSoma - 50) / int(colunas.size());
    for (TColumn &c : colunas)
        c.Width += extra;
    DBGrid->ColumnsChanged();
}

void TfCns_Generica::ResizeKit1ExitResize()
{
    if (!FPDV || FOldWidth <= 0)
        return;
    const int tamanho = std::min(14, int(8.0 / FOldWidth * width()));
    if (tamanho <= 0)
        return;
    QFont f = DBGrid->font();
    f.setPointSize(tamanho);
    DBGrid->setFont(f);
    QFont titulo = DBGrid->horizontalHeader()->font();
    titulo.setPointSize(tamanho);
    DBGrid->horizontalHeader()->setFont(titulo);
    for (TRzComboBox *c : {CmbBox_FiltrarPor, CmbBox_TextTipo}) {
        QFont fc = c->font();
        if (Ed_TextValorCampo->font().pointSize() > 0)
            fc.setPointSize(Ed_TextValorCampo->font().pointSize());
        c->setFont(fc);
        c->setFixedHeight(Ed_TextValorCampo->sizeHint().height());
    }
}

void TfCns_Generica::resizeEvent(QResizeEvent *pEvento)
{
    TModal::resizeEvent(pEvento);
    ResizeKit1ExitResize();
    DBGrid->viewport()->update();
}

const QString &TfCns_Generica::CaptionExcecoes()
{
    static const QString c = QStringLiteral("Exceções - Pressione ESC caso não se enquadre");
    return c;
}

QString TfCns_Generica::QuebraDescricao(const QString &pTexto)
{
    // Positions counted from 1, as the text grows with every break.
    QString r = pTexto;
    for (qsizetype i = 1; i <= r.size(); ++i) {
        if (i % 90 != 0)
            continue;
        qsizetype j = i;
        while (j >= 2 && r.at(j - 1) != u' ')
            --j;
        r.insert((j >= 2 ? j : i) - 1, QStringLiteral("\r\n"));
        i += 2;
    }
    return r;
}

QString TfCns_Generica::DicaDescricao(const QPoint &pPos) const
{
    const QModelIndex i = DBGrid->indexAt(pPos);
    const QList<TColumn> &colunas = DBGrid->Modelo()->Colunas();
    if (!i.isValid() || i.column() >= colunas.size() ||
        colunas.at(i.column()).FieldName.compare(QStringLiteral("Descricao"), Qt::CaseInsensitive) != 0)
        return {};
    return QuebraDescricao(DBGrid->Modelo()->Texto(i.row(), i.column()));
}

void TfCns_Generica::MostrarDica(const QPoint &pPos)
{
    const QString dica = DicaDescricao(pPos);
    if (dica.isEmpty()) {
        if (!FDica.isEmpty())
            QToolTip::hideText();
        FDica.clear();
        return;
    }
    if (dica == FDica)
        return;
    FDica = dica;
    QToolTip::showText(DBGrid->viewport()->mapToGlobal(pPos + QPoint(0, 18)), dica, DBGrid->viewport(), QRect(),
                       10000);
}

bool TfCns_Generica::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (FDicaDescricao && pObjeto == DBGrid->viewport() && pEvento->type() == QEvent::MouseMove)
        MostrarDica(static_cast<QMouseEvent *>(pEvento)->position().toPoint());
    return TModal::eventFilter(pObjeto, pEvento);
}

void TfCns_Generica::SetLayoutLazyLoad()
{
    ConsultaAutomatica();
}

void TfCns_Generica::ConsultaAutomatica()
{
    if (!vFiltros.isEmpty() && FFiltroPadrao) {
        AplicarFiltroPadrao();
    } else if (vFiltros.isEmpty()) {
        Panel->hide();
    } else if (!FConsultaAutomatico) {
        return;
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Pesquisar();
}

void TfCns_Generica::AplicarFiltroPadrao()
{
    int indice = -1;
    auto *comMascara = dynamic_cast<const TFiltroPadraoComMascara *>(FFiltroPadrao);
    for (int i = 0; i < vFiltros.size() && indice < 0; ++i)
        if (vFiltros.at(i).Field == FFiltroPadrao->Field() && (!comMascara || vFiltros.at(i).Mascara == comMascara->Mascara()))
            indice = i;
    if (indice < 0)
        throw TExceptionErroInterno(QStringLiteral("Filtro padrão não encontrado em TfCns_Generica."));
    CmbBox_FiltrarPor->setCurrentIndex(indice);
    CmbBox_FiltrarPorChange();
    const TConsultaFiltro &f = vFiltros.at(indice);
    if (f.TipoFiltro != FFiltroPadrao->FiltroTipo())
        throw TExceptionErroInterno(QStringLiteral("Tipo de filtro não compatível em TfCns_Generica."));
    if (auto *periodo = dynamic_cast<const TFiltroPadraoPeriodo *>(FFiltroPadrao)) {
        MskEd_DtIni->SetText(periodo->DataIni().toString(QStringLiteral("dd/MM/yyyy")));
        MskEd_DtFim->SetText(periodo->DataFin().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (comMascara) {
        MskEd_FiltroComMascara->SetText(comMascara->Valor());
    } else if (auto *texto = dynamic_cast<const TFiltroPadraoTexto *>(FFiltroPadrao); texto && tipoTexto(f.TipoFiltro)) {
        // As the editor takes typed text: in capitals.
        Ed_TextValorCampo->SetText(texto->Valor().toUpper());
        if (f.TipoFiltro == TFiltroTipo::TpFltr_Texto && texto->TipoTexto() >= 0 &&
            texto->TipoTexto() < CmbBox_TextTipo->count())
            CmbBox_TextTipo->setCurrentIndex(texto->TipoTexto());
    } else if (auto *numero = dynamic_cast<const TFiltroPadraoNumero *>(FFiltroPadrao);
               numero && f.TipoFiltro == TFiltroTipo::TpFltr_Inteiro) {
        NumEd_IntValorCampo->SetText(QString::number(qlonglong(numero->Valor())));
    } else if (numero && f.TipoFiltro == TFiltroTipo::TpFltr_Numero) {
        NumEd_IntValorCampo->SetText(TField::FormatFloat(QStringLiteral("#,##0.00"), numero->Valor()));
    } else {
        // Option lists, and a kind given without its value.
        throw TExceptionErroInterno(QStringLiteral("Tipo de filtro padrão não implementado."));
    }
}

void TfCns_Generica::CmbBox_FiltrarPorChange()
{
    const TConsultaFiltro *f = FiltroAtual();
    if (!f)
        return;
    const TFiltroTipo k = f->TipoFiltro;
    const bool texto = k == TFiltroTipo::TpFltr_Texto, opcao = k == TFiltroTipo::TpFltr_Dictionary;
    CmbBox_TextTipo->setVisible(texto || opcao);
    Lbl_TextTipoFiltro->setVisible(texto || opcao);
    Lbl_TextTipoFiltro->setText(texto ? QStringLiteral("Tipo de Filtro:") : QStringLiteral("Opções:"));
    Ed_TextValorCampo->setVisible(tipoTexto(k));
    NumEd_IntValorCampo->setVisible(k == TFiltroTipo::TpFltr_Inteiro || k == TFiltroTipo::TpFltr_Numero);
    Lbl_ValorCampo->setVisible(tipoTexto(k) || NumEd_IntValorCampo->isVisibleTo(Panel));
    const bool periodo = k == TFiltroTipo::TpFltr_DataPeriodo;
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_DtInicial, Lbl_DtFinal, MskEd_DtIni, MskEd_DtFim})
        w->setVisible(periodo);
    if (periodo && !FExecutadoSetup) {
        FExecutadoSetup = true;
        for (TRzMaskEdit *d : {MskEd_DtIni, MskEd_DtFim}) {
            d->SetTag(0);
            TPF_Interface::SetupInterface(d);
            d->SetTag(-999);
        }
    }
    const bool mascara = k == TFiltroTipo::TpFltr_ComMascara || k == TFiltroTipo::TpFltr_ComMascaraComposto;
    MskEd_FiltroComMascara->setVisible(mascara);
    if (mascara && MskEd_FiltroComMascara->EditMask() != f->Mascara) {
        MskEd_FiltroComMascara->SetEditMask(f->Mascara);
        if (f->Mascara == QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ") || f->Mascara == QStringLiteral("!AA.AAA.AAA/AAAA-AA;0;"))
            MskEd_FiltroComMascara->SetEditMask(QStringLiteral(">") + f->Mascara);
    }

    {
        const QSignalBlocker b(CmbBox_TextTipo);
        CmbBox_TextTipo->clear();
        if (texto) {
            CmbBox_TextTipo->addItems(tiposTexto());
            CmbBox_TextTipo->setCurrentIndex(0);
        } else if (opcao) {
            int padrao = 0;
            for (const TPopulaCmbBox &p : std::as_const(FPopulaCmbBox))
                if (p.DescricaoCmbBoxPrincipal == CmbBox_FiltrarPor->currentText()) {
                    CmbBox_TextTipo->addItem(p.DescricaoCmbBox);
                    if (p.CampoDefaultCmbBox)
                        padrao = CmbBox_TextTipo->count() - 1;
                }
            CmbBox_TextTipo->setCurrentIndex(CmbBox_TextTipo->count() > 0 ? padrao : -1);
        }
    }
    RestaurarValor(*f);
}

void TfCns_Generica::RestaurarValor(const TConsultaFiltro &pFiltro)
{
    const QString secao = SecaoMemoria();
    if (pFiltro.TipoFiltro == TFiltroTipo::TpFltr_Texto) {
        const int tipo = lerIndice(TOtr_Consulta::GetIniStr(secao, pFiltro.Field + QStringLiteral("_TIPO"), QStringLiteral("0")));
        CmbBox_TextTipo->setCurrentIndex(tipo < CmbBox_TextTipo->count() ? tipo : 0);
    }
    if (!FFiltroPadraoIni)
        return;
    const QString valor = TOtr_Consulta::GetIniStr(secao, pFiltro.Field, QString());
    if (tipoTexto(pFiltro.TipoFiltro))
        Ed_TextValorCampo->SetText(valor);
    else if (pFiltro.TipoFiltro == TFiltroTipo::TpFltr_Inteiro)
        NumEd_IntValorCampo->SetText(valor);
}

void TfCns_Generica::RestaurarIndice()
{
    if (vFiltros.isEmpty())
        return;
    const int i = lerIndice(TOtr_Consulta::GetIniStr(SecaoMemoria(), DigestoMemoria() + QStringLiteral("_INDEX"), QStringLiteral("0")));
    CmbBox_FiltrarPor->setCurrentIndex(i < CmbBox_FiltrarPor->count() ? i : 0);
    CmbBox_FiltrarPorChange();
}

void TfCns_Generica::GravarMemoria()
{
    const TConsultaFiltro *f = FiltroAtual();
    if (!f)
        return;
    const QString secao = SecaoMemoria();
    TOtr_Consulta::SetIniStr(secao, DigestoMemoria() + QStringLiteral("_INDEX"), QString::number(CmbBox_FiltrarPor->currentIndex()));
    if (f->TipoFiltro == TFiltroTipo::TpFltr_Texto)
        TOtr_Consulta::SetIniStr(secao, f->Field + QStringLiteral("_TIPO"), QString::number(CmbBox_TextTipo->currentIndex()));
    if (!FFiltroPadraoIni)
        return;
    if (tipoTexto(f->TipoFiltro))
        TOtr_Consulta::SetIniStr(secao, f->Field, Ed_TextValorCampo->Text());
    else if (f->TipoFiltro == TFiltroTipo::TpFltr_Inteiro)
        TOtr_Consulta::SetIniStr(secao, f->Field, NumEd_IntValorCampo->Text());
}

TEntradaFiltro TfCns_Generica::Entrada() const
{
    TEntradaFiltro e;
    e.Indice = vFiltros.isEmpty() ? -1 : CmbBox_FiltrarPor->currentIndex();
    e.Texto = Ed_TextValorCampo->Text();
    e.Numero = NumEd_IntValorCampo->Text();
    e.DataIni = MskEd_DtIni->Text();
    e.DataFim = MskEd_DtFim->Text();
    e.Mascarado = MskEd_FiltroComMascara->Text();
    e.TipoTexto = std::max(0, CmbBox_TextTipo->currentIndex());
    e.FiltroTexto = CmbBox_FiltrarPor->currentText();
    e.Opcao = CmbBox_TextTipo->currentText();
    return e;
}

void TfCns_Generica::Pesquisar()
{
    const TComposicaoConsulta c = ComporConsulta(vDefinicao, vFiltros, FFiltroCmbBox, Entrada());
    if (c.ExecutarAntes) {
        TAbsTransaction *t = ConsultaTransaction();
        t->StartTransaction();
        t->AbsDataBase()->ExecuteSQL(t, QStringLiteral("delete from ESTOQUE_TEMP"));
    }
    vSQL = c.SQL;
    FCnsConsultaInterface->SetSQL(vSQL);
    TDataSet *ds = ConsultaDataSet();
    if (!FFiltroDataSet.trimmed().isEmpty()) {
        ds->SetFilter(FFiltroDataSet);
        ds->SetFiltered(true);
    }
    FCnsConsulta->Abrir();
    if (ds->Active() && !ds->IsEmpty())
        GravarMemoria();
}

void TfCns_Generica::DBGridTitleClick(const QString &pFieldName)
{
    FOrderDesc = pFieldName == FOrderField ? !FOrderDesc : false;
    FOrderField = pFieldName;
    vDefinicao.SQLOrdem = pFieldName + (FOrderDesc ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    Pesquisar();
}

void TfCns_Generica::FormShowHandler()
{
    for (TCustomEdit *e : std::initializer_list<TCustomEdit *>{Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni,
                                                               MskEd_DtFim, MskEd_FiltroComMascara})
        e->SetText(QString());
    if (CmbBox_FiltrarPor->count() > 0 && CmbBox_FiltrarPor->count() != vFiltros.size()) {
        CmbBox_FiltrarPor->clear();
        SetLayout();
    }
    if (CmbBox_FiltrarPor->count() > 0) {
        const QSignalBlocker b(CmbBox_FiltrarPor);
        CmbBox_FiltrarPor->setCurrentIndex(0);
    }
    Ed_TextValorCampo->setVisible(true);
    if (FDBGridDrawColumnCell)
        DBGrid->OnDrawColumnCell = FDBGridDrawColumnCell;
    FDicaDescricao = vDefinicao.FormCaption.compare(CaptionExcecoes(), Qt::CaseInsensitive) == 0;
    DBGrid->viewport()->setMouseTracking(FDicaDescricao);
    FDica.clear();
    RestaurarIndice();
    if ((!vFiltros.isEmpty() && FFiltroPadrao) || FConsultaAutomatico || vFiltros.isEmpty())
        DBGrid->setFocus();
    else
        FocarPrimeiroEditor();
    QPointer<TfCns_Generica> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->CmbBox_FiltrarPorChange();
    });
}

void TfCns_Generica::FocarPrimeiroEditor()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni,
                                                       MskEd_FiltroComMascara, CmbBox_TextTipo})
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus();
            return;
        }
}

void TfCns_Generica::ConfirmarLinha()
{
    TDataSet *ds = ConsultaDataSet();
    if (!ds->Active() || ds->IsEmpty())
        TPF_Mensagem::Aviso(QStringLiteral("Não foi Selecionado nenhum registro!"));
    else
        done(QDialog::Accepted);
}

void TfCns_Generica::PesquisarEFocarGrid()
{
    Pesquisar();
    TDataSet *ds = ConsultaDataSet();
    if (ds->Active() && !ds->IsEmpty()) {
        DBGrid->setFocus();
        DBGrid->SeguirCursor();
    }
}

void TfCns_Generica::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::Return) {
        QWidget *foco = QApplication::focusWidget();
        const TConsultaFiltro *f = FiltroAtual();
        if (foco == DBGrid) {
            Key = 0;
            ConfirmarLinha();
        } else if (foco == Ed_TextValorCampo || foco == NumEd_IntValorCampo || foco == MskEd_DtFim ||
                   foco == MskEd_FiltroComMascara ||
                   (foco == CmbBox_TextTipo && f && f->TipoFiltro == TFiltroTipo::TpFltr_Dictionary)) {
            Key = 0;
            if (foco == MskEd_DtFim)
                TPF_Interface::ExitDateValid(MskEd_DtFim);
            PesquisarEFocarGrid();
        }
    }
    if (Key != 0)
        TPF_Interface::KeyDown(Sender, Key, Shift, true);
}
