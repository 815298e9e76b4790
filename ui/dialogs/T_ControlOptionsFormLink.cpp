#include "ui/dialogs/T_ControlOptionsFormLink.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/types/TDadosGerais.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/entity/TBaseSistema.h"
#include "core/util/TPF_Sistema.h"
#include "core/util/TPF_String.h"
#include "platform/widgets/TContainers.h"
#include "ui/IMainForm.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/lookup/TOtr_ExportarDados.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabBar>

namespace {

const QString kFonteIcones = QStringLiteral("Font Awesome 5 Pro Regular");

IMainForm *principal()
{
    return dynamic_cast<IMainForm *>(TPF_Interface::FormPrincipal());
}

QList<QWidget *> telasAbertas()
{
    QList<QWidget *> telas;
    IMainForm *p = principal();
    if (!p || !p->AreaMdi())
        return telas;
    for (QMdiSubWindow *j : p->AreaMdi()->subWindowList())
        if (j->widget())
            telas << j->widget();
    return telas;
}

void estiloIcone(TcxLabel *pIcone, char32_t pGlyph, const QString &pHint)
{
    QFont f(kFonteIcones);
    f.setPixelSize(15);
    pIcone->setFont(f);
    pIcone->SetGlyph(pGlyph);
    pIcone->setToolTip(pHint);
    pIcone->setFixedSize(19, 17);
    pIcone->SetTag(-703);
    pIcone->setCursor(Qt::PointingHandCursor);
    pIcone->setEnabled(true);
}

void ativarTelaAtual()
{
    QApplication::processEvents();
    if (IMainForm *p = principal(); p && p->AreaMdi())
        if (QMdiSubWindow *j = p->AreaMdi()->activeSubWindow()) {
            j->show();
            j->setFocus();
        }
    QApplication::processEvents();
}

void recarregarControladores(QObject *pDono, int pNivel)
{
    for (QObject *o : pDono->children()) {
        if (auto *b = dynamic_cast<TBaseSistema *>(o)) {
            b->LoadFromDB({0});
            if (pNivel == 0)
                recarregarControladores(o, 1);
        }
    }
}

} // namespace

// Layout editing --------------------------------------------------------------

T_ManipulaLayout::T_ManipulaLayout(QObject *pOwner, QWidget *pForm, const QString &pNome)
    : QObject(pOwner), FForm(pForm)
{
    setObjectName(pNome);
}

QString T_ManipulaLayout::Nome(const QWidget *pForm)
{
    return QStringLiteral("FS_") + TPF_Interface::ClassName(pForm).left(50);
}

std::function<bool()> &T_ManipulaLayout::PermissaoLayout()
{
    static std::function<bool()> permissao = [] { return true; };
    return permissao;
}

bool T_ManipulaLayout::HabilitaEditar() const
{
    const QString classe = FForm ? TPF_Interface::ClassName(FForm).toUpper() : QString();
    if (classe.startsWith(QLatin1String("TFREL")) || classe.contains(QLatin1String("VISUALIZADOR")))
        return false;
    return PermissaoLayout() && PermissaoLayout()();
}

void T_ManipulaLayout::EditarClick()
{
    TPF_Mensagem::Aviso(QStringLiteral("A edição do layout das telas ainda não está disponível."));
}

TServicosTela &TServicosTela::Atuais()
{
    static TServicosTela s{[](const QString &, const QString &, const QString &) {},
                           [](const QString &, const QString &, bool) {},
                           [](QWidget *pParent) {
                               return TDialogosArquivo::Salvar()(pParent, QStringLiteral("Salvar"),
                                                                 QStringLiteral("Imagens (*.jpg)"),
                                                                 QStringLiteral("jpg"));
                           }};
    return s;
}

// Controller --------------------------------------------------------------------

T_ControlOptionsFormLink::T_ControlOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout)
    : QObject(pForm), FForm(pForm)
{
    setObjectName(QStringLiteral("PFControlOptionsFormLink"));
    FOptionsLink = new TOptionsFormLink(this, pForm, pHabilitarManipulaLayout);
    FCloneLink = new T_CloneFormLink(this, pForm);
}

void T_ControlOptionsFormLink::BringToFront(QWidget *pForm)
{
    if (!pForm)
        return;
    for (auto *c : pForm->findChildren<T_ControlOptionsFormLink *>(QString(), Qt::FindDirectChildrenOnly)) {
        c->CloneLink()->raise();
        c->OptionsLink()->raise();
    }
}

// Options icon ------------------------------------------------------------------

TOptionsFormLink::TOptionsFormLink(QObject *pAowner, QWidget *pForm, bool pHabilitarManipulaLayout)
    : TcxLabel(pForm), FForm(pForm), FPopupMenu(new QMenu(this))
{
    connect(pAowner, &QObject::destroyed, this, &QObject::deleteLater);
    estiloIcone(this, 0xF0C9, QStringLiteral("Mais Opções"));
    auto item = [this](const QString &pTexto, void (TOptionsFormLink::*pAcao)()) {
        QAction *a = FPopupMenu->addAction(pTexto);
        if (pAcao)
            connect(a, &QAction::triggered, this, [this, pAcao] {
                try {
                    (this->*pAcao)();
                } catch (const std::exception &e) {
                    TPF_Interface::ExceptionShow(this, e);
                }
            });
        return a;
    };
    FMnItFecharTodas = item(QStringLiteral("Fechar todas"), &TOptionsFormLink::FecharTodas);
    FMnItFecharTodasDireita = item(QStringLiteral("Fechar todas à direita"), &TOptionsFormLink::FecharTodasDireita);
    FMnItFecharTodasEsquerda = item(QStringLiteral("Fechar todas à esquerda"), &TOptionsFormLink::FecharTodasEsquerda);
    FMnItSeparador1 = FPopupMenu->addSeparator();
    FMnItEditar = item(QStringLiteral("Editar"), nullptr);
    FMnItSeparador2 = FPopupMenu->addSeparator();
    FMnItSalvar = item(QStringLiteral("Salvar"), &TOptionsFormLink::Salvar);
    FMnItCompartilharEmail = item(QStringLiteral("Compartilhar por E-mail"), &TOptionsFormLink::CompartilharEmail);
    FMnItCompartilharWhats = item(QStringLiteral("Compartilhar por WhatsApp"), &TOptionsFormLink::CompartilharWhats);
    FMnItSeparador3 = FPopupMenu->addSeparator();
    FMnItImprimir = item(QStringLiteral("Imprimir"), &TOptionsFormLink::Imprimir);
    FMnItSeparador4 = FPopupMenu->addSeparator();
    FMnItInformacoes = item(QStringLiteral("Informações sobre a tela"), &TOptionsFormLink::Informacoes);
    if (pHabilitarManipulaLayout) {
        FManipulaLayout = new T_ManipulaLayout(this, pForm, T_ManipulaLayout::Nome(pForm));
        FMnItEditar->setEnabled(FManipulaLayout->HabilitaEditar());
        connect(FMnItEditar, &QAction::triggered, FManipulaLayout, &T_ManipulaLayout::EditarClick);
    } else {
        FMnItEditar->setVisible(false);
        FMnItSeparador2->setVisible(false);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { FPopupMenu->popup(mapToGlobal(p)); });
    setPosicao();
    raise();
}

void TOptionsFormLink::setPosicao()
{
    Ancorar(FForm, [](const QWidget &f) { return QRect(f.width() - 20, 3, 19, 17); });
}

void TOptionsFormLink::mouseReleaseEvent(QMouseEvent *e)
{
    FPopupMenu->popup(mapToGlobal(e->position().toPoint()));
}

bool TOptionsFormLink::FecharTela(QWidget *pTela)
{
    if (!pTela)
        return false;
    QCloseEvent consulta;
    QCoreApplication::sendEvent(pTela, &consulta);
    if (!consulta.isAccepted())
        return false;
    for (auto *p : pTela->findChildren<TRzPageControl *>())
        p->setCurrentIndex(0);
    if (pTela->objectName() != QLatin1String("fCfg_Parametro"))
        recarregarControladores(pTela, 0);
    try {
        auto *janela = qobject_cast<QMdiSubWindow *>(pTela->parentWidget());
        if (janela)
            janela->close();
        else
            pTela->close();
    } catch (const std::exception &e) {
        if (!QString::fromUtf8(e.what()).toLower().contains(QLatin1String("cannot hide an mdi child form")))
            throw;
    }
    return true;
}

void TOptionsFormLink::fecharCaptions(const QStringList &pCaptions)
{
    ativarTelaAtual();
    for (QWidget *t : telasAbertas())
        if (pCaptions.contains(t->windowTitle()))
            FecharTela(t);
    ativarTelaAtual();
}

void TOptionsFormLink::FecharTodas()
{
    QStringList captions;
    for (QWidget *t : telasAbertas())
        if (t->windowTitle() != FForm->windowTitle())
            captions << t->windowTitle();
    fecharCaptions(captions);
}

void TOptionsFormLink::FecharTodasDireita()
{
    IMainForm *p = principal();
    QTabBar *abas = p ? p->getTbCtrl() : nullptr;
    QStringList captions;
    for (int i = abas ? abas->currentIndex() + 1 : 0; abas && i < abas->count(); ++i)
        captions << abas->tabText(i);
    fecharCaptions(captions);
}

void TOptionsFormLink::FecharTodasEsquerda()
{
    IMainForm *p = principal();
    QTabBar *abas = p ? p->getTbCtrl() : nullptr;
    QStringList captions;
    for (int i = abas ? abas->currentIndex() - 1 : -1; i >= 0; --i)
        captions << abas->tabText(i);
    fecharCaptions(captions);
}

bool TOptionsFormLink::TirarFoto(QWidget *pTela, const QString &pArquivo)
{
    if (!pTela || pTela->size().isEmpty())
        return false;
    QImage foto(pTela->size(), QImage::Format_RGB32);
    foto.fill(Qt::white);
    {
        QPainter p(&foto);
        pTela->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        p.setPen(QPen(Qt::white, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(foto.rect().adjusted(0, 0, -1, -1));
    }
    return foto.save(pArquivo, "JPG");
}

QString TOptionsFormLink::fotoTemporaria()
{
    const QString guid = TPF_Sistema::GetUID(false).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const QString arquivo = TPF_Sistema::GetTempDir() + TPF_String::SemCaracteresEspeciais(FForm->windowTitle())
                            + QLatin1Char('_') + guid + QStringLiteral(".jpg");
    if (!TirarFoto(FForm, arquivo))
        throw Exception(QStringLiteral("Não foi possível gravar a imagem %1.").arg(arquivo));
    return arquivo;
}

void TOptionsFormLink::Salvar()
{
    const QString arquivo = TServicosTela::Atuais().SalvarImagem(TPF_Interface::FormPrincipal());
    if (arquivo.isEmpty())
        return;
    if (!TirarFoto(FForm, arquivo))
        throw Exception(QStringLiteral("Não foi possível gravar a imagem %1.").arg(arquivo));
    TPF_Mensagem::Aviso(QStringLiteral("Imagem salva em :") + arquivo);
}

void TOptionsFormLink::CompartilharEmail()
{
    TEnvioArquivos::Atuais().Email(fotoTemporaria());
}

void TOptionsFormLink::CompartilharWhats()
{
    const QString arquivo = fotoTemporaria();
    TEnvioArquivos::Atuais().WhatsApp(QStringLiteral("Tela :") + FForm->windowTitle(), {arquivo}, QString());
}

void TOptionsFormLink::Imprimir()
{
    const QString arquivo = fotoTemporaria();
    QString fantasia;
    try {
        if (TSysCfgEmpresa *e = GSysCfg()->Empresa(TDadosGerais::Instance()->EmpresaID()))
            fantasia = e->Fantasia;
    } catch (...) {
    }
    TServicosTela::Atuais().ImprimirAba(arquivo, TPF_String::SemCaracteresEspeciais(FForm->windowTitle()), fantasia);
}

QList<TAjudaTela> &TOptionsFormLink::TabelaAjuda()
{
    static QList<TAjudaTela> tabela;
    return tabela;
}

QString &TOptionsFormLink::HostManual()
{
    static QString host = QStringLiteral("ajuda.kelvor.com.br");
    return host;
}

void TOptionsFormLink::Informacoes()
{
    const QString caption = QStringLiteral("Manuais de Ajuda Suporte Online - Kelvor Quillon");
    const QString classe = TPF_Interface::ClassName(FForm);
    for (const QString &chave : {QStringLiteral("Quillon Server"), QStringLiteral("Kelvor Server")})
        for (const TAjudaTela &l : std::as_const(TabelaAjuda()))
            if (l.FormClass.compare(classe, Qt::CaseInsensitive) == 0 && l.Chave == chave) {
                TServicosTela::Atuais().Navegador(l.Endereco + QStringLiteral("?elgir=ysgiee"), caption, true);
                return;
            }
    TServicosTela::Atuais().Navegador(QStringLiteral("http://") + HostManual() + QStringLiteral("/manual-do-sistema/"),
                                      caption, false);
}

// Duplicate icon ----------------------------------------------------------------

T_CloneFormLink::T_CloneFormLink(QObject *pAowner, QWidget *pForm) : TcxLabel(pForm), FForm(pForm)
{
    connect(pAowner, &QObject::destroyed, this, &QObject::deleteLater);
    estiloIcone(this, 0xF24D, QStringLiteral("Duplicar Tela"));
    OnClick = [this](QObject *) { DuplicarTelaClick(); };
    setPosicao();
    raise();
}

void T_CloneFormLink::setPosicao()
{
    Ancorar(FForm, [](const QWidget &f) { return QRect(f.width() - 50, 3, 19, 17); });
}

QString T_CloneFormLink::CaptionLivre(const QString &pCaption, const QStringList &pAbertas)
{
    for (int n = 1; n <= 100; ++n) {
        const QString candidato = pCaption + QStringLiteral(" #c%1").arg(n);
        if (!pAbertas.contains(candidato))
            return candidato;
    }
    auto *r = QRandomGenerator::global();
    return pCaption + QStringLiteral("#c") + QChar(u'A' + r->bounded(23)) + QStringLiteral("#E")
           + QString::number(r->bounded(99999999)) + QStringLiteral(" #c101");
}

void T_CloneFormLink::DuplicarTelaClick()
{
    if (!FForm)
        return;
    const TFormClass classe = TRegistroForms::Classe(TRegistroForms::ClasseDoForm(FForm));
    QPointer<QWidget> nova;
    // A duplicate opens where the menu opens screens: inside the main window.
    TPF_Interface::CreateForm(classe, nova, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);
    if (!nova)
        return;
    QStringList abertas;
    for (QWidget *t : telasAbertas())
        abertas << t->windowTitle();
    nova->setWindowTitle(CaptionLivre(nova->windowTitle(), abertas));
    if (IMainForm *p = principal()) {
        p->SetActiveClose(nova);
        p->AddFormLista(nova);
    }
}
