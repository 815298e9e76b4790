#include "access/forms/TOtr_Permissoes.h"

#include "access/TCad_UsuarioModulo.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <array>

namespace {

const char *const kCampos[] = {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"};

QString Lt(const char *c)
{
    return QString::fromLatin1(c);
}

QString NomeTabela(const QStringList &pTabela, int pOrdinal)
{
    return pTabela.value(pOrdinal);
}

const QStringList &Tipos()
{
    static const QStringList t{QStringLiteral("Sistema"), QStringLiteral("Acesso a tela"), QStringLiteral("Funcao"),
                               QStringLiteral("Kelvor Mobile (Tablet)"), QStringLiteral("Kelvor Checkout")};
    return t;
}

const QStringList &Grupos()
{
    static const QStringList t{QStringLiteral("Cadastro"),  QStringLiteral("Consulta"),     QStringLiteral("Impresso"),
                               QStringLiteral("Etiqueta"),  QStringLiteral("Relatorio"),    QStringLiteral("Configuracao"),
                               QStringLiteral("Movimentacao"), QStringLiteral("Outro"),     QStringLiteral("Categoria"),
                               QStringLiteral("Manutencao")};
    return t;
}

const QStringList &SubGrupos()
{
    static const QStringList t{QStringLiteral("Cadastro"),    QStringLiteral("Fiscal"),      QStringLiteral("Financeiro"),
                               QStringLiteral("Estoque"),     QStringLiteral("Vendas"),      QStringLiteral("Restaurante"),
                               QStringLiteral("Medicamento"), QStringLiteral("Outro"),       QStringLiteral("Básico"),
                               QStringLiteral("RH"),          QStringLiteral("Adicionais"),  QStringLiteral("Empresa"),
                               QStringLiteral("Funcionario"), QStringLiteral("Geral")};
    return t;
}

int CodigoUsuario(int pArmazenado)
{
    return pArmazenado + 1;
}

// A profile shows a stored "not applicable" in a live cell as refused, so
// that it can be clicked back into the cycle.
int CodigoPerfil(int pArmazenado)
{
    return pArmazenado >= 0 && pArmazenado <= 2 ? pArmazenado + 1 : TOtr_PermissoesArvore::CodNao;
}

QTreeWidgetItem *Ramo(QHash<QString, QTreeWidgetItem *> &pRamos, QTreeWidget *pTree, QTreeWidgetItem *pPai,
                      const QString &pChavePai, const QString &pTexto, QString &pChave)
{
    pChave = pChavePai + u'\x1f' + pTexto.toLower();
    QTreeWidgetItem *&no = pRamos[pChave];
    if (!no) {
        no = pPai ? new QTreeWidgetItem(pPai) : new QTreeWidgetItem(pTree);
        no->setText(0, pTexto);
    }
    return no;
}

QPixmap Desenho(int pCodigo)
{
    static const QColor cores[] = {QColor(0x2E, 0x9E, 0x48), QColor(0xD0, 0x3B, 0x3B), QColor(0xE0, 0x9A, 0x1A),
                                   QColor(0xA8, 0xA8, 0xA8)};
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cores[pCodigo - 1]);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (pCodigo) {
    case TOtr_PermissoesArvore::CodSim:
        p.drawPolyline(QPolygonF{QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)});
        break;
    case TOtr_PermissoesArvore::CodNao:
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case TOtr_PermissoesArvore::CodLogin: // a key
        p.drawEllipse(QRectF(3.5, 5.5, 4, 4));
        p.drawLine(QPointF(7.5, 7.5), QPointF(12.5, 7.5));
        p.drawLine(QPointF(11, 7.5), QPointF(11, 10));
        break;
    default:
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        break;
    }
    return px;
}

// The right cells show their image centred, under the centred captions.
class TDelegateDireito : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem fundo = opcao;
        initStyleOption(&fundo, indice);
        QStyle *estilo = fundo.widget ? fundo.widget->style() : QApplication::style();
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &fundo, p, fundo.widget);
        if (!fundo.icon.isNull())
            fundo.icon.paint(p, opcao.rect, Qt::AlignCenter);
    }
};

} // namespace

// ------------------------------------------------------------ shared

QIcon TOtr_PermissoesArvore::Imagem(int pCodigo)
{
    static const std::array<QIcon, 4> imagens{QIcon(Desenho(1)), QIcon(Desenho(2)), QIcon(Desenho(3)),
                                              QIcon(Desenho(4))};
    return pCodigo >= 1 && pCodigo <= 4 ? imagens[pCodigo - 1] : QIcon();
}

QString TOtr_PermissoesArvore::Legenda(int pCodigo)
{
    static const QStringList legendas{QStringLiteral("Permitido"), QStringLiteral("Negado"),
                                      QStringLiteral("Com Login do Administrador"), QStringLiteral("Não se Aplica")};
    return legendas.value(pCodigo - 1);
}

void TOtr_PermissoesArvore::PreparaTreeList(QTreeWidget *pTreeList)
{
    pTreeList->setColumnCount(5);
    pTreeList->setHeaderLabels({QStringLiteral("Módulos"), QStringLiteral("Acesso"), QStringLiteral("Novo"),
                                QStringLiteral("Editar"), QStringLiteral("Excluir")});
    pTreeList->setUniformRowHeights(true);
    // The module's code closes its text: the middle gives way first.
    pTreeList->setTextElideMode(Qt::ElideMiddle);
    pTreeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *h = pTreeList->header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 4; ++c) {
        h->setSectionResizeMode(c, QHeaderView::Fixed);
        pTreeList->setColumnWidth(c, 64);
        pTreeList->headerItem()->setTextAlignment(c, Qt::AlignCenter);
        pTreeList->setItemDelegateForColumn(c, new TDelegateDireito(pTreeList));
    }
}

int TOtr_PermissoesArvore::Codigo(const QTreeWidgetItem *pNo, int pColuna)
{
    return pNo ? pNo->data(pColuna, Qt::UserRole).toInt() : 0;
}

void TOtr_PermissoesArvore::PoeCodigo(QTreeWidgetItem *pNo, int pColuna, int pCodigo)
{
    pNo->setData(pColuna, Qt::UserRole, pCodigo);
    pNo->setIcon(pColuna, Imagem(pCodigo));
    pNo->setToolTip(pColuna, Legenda(pCodigo));
}

int TOtr_PermissoesArvore::Nivel(const QTreeWidgetItem *pNo)
{
    int nivel = -1;
    for (; pNo; pNo = pNo->parent())
        ++nivel;
    return nivel;
}

bool TOtr_PermissoesArvore::Vivo(int pPermissaoModulo, int pColuna)
{
    // Novo, Editar, Excluir by TTipoModuloPermissao ordinal.
    static const bool tabela[7][3] = {
        {false, false, false}, {true, true, true}, {true, true, false}, {false, true, true},
        {true, false, false},  {false, true, false}, {true, false, true},
    };
    if (pColuna == 1)
        return true;
    if (pPermissaoModulo < 0 || pPermissaoModulo > 6 || pColuna < 2 || pColuna > 4)
        return false;
    return tabela[pPermissaoModulo][pColuna - 2];
}

void TOtr_PermissoesArvore::LigaClique(QTreeWidget *pTreeList, std::function<void(QTreeWidgetItem *, int)> pClique)
{
    QObject::connect(pTreeList, &QTreeWidget::itemPressed, pTreeList,
                     [pClique](QTreeWidgetItem *no, int coluna) { pClique(no, coluna); });
}

TUsuarioModuloArray TOtr_PermissoesArvore::LeLinhas(TAbsDtSet *pDtSet)
{
    TUsuarioModuloArray linhas;
    TField *sistema = pDtSet->FieldByName(Lt("SISTEMA")), *tipo = pDtSet->FieldByName(Lt("TIPO")),
           *grupo = pDtSet->FieldByName(Lt("GRUPO")), *subgrupo = pDtSet->FieldByName(Lt("SUBGRUPO")),
           *descricaoSistema = pDtSet->FieldByName(Lt("DESCRICAO_SISTEMA")),
           *descricao = pDtSet->FieldByName(Lt("DESCRICAO")), *modulo = pDtSet->FieldByName(Lt("MODULO")),
           *permissaoModulo = pDtSet->FieldByName(Lt("PERMISSAO_MODULO")),
           *referencias = pDtSet->FieldByName(Lt("PERMISSOES_REFERENCIADAS"));
    TField *direitos[4];
    for (int i = 0; i < 4; ++i)
        direitos[i] = pDtSet->FieldByName(Lt(kCampos[i]));
    for (pDtSet->First(); !pDtSet->Eof(); pDtSet->Next()) {
        TUsuarioModulo m;
        m.FSistema = sistema->AsString();
        m.FTipo = tipo->AsInteger();
        m.FGrupo = grupo->AsInteger();
        m.FSubGrupo = subgrupo->AsInteger();
        m.FDescricaoSistema = descricaoSistema->AsString();
        m.FModulo = modulo->AsString();
        m.FDescricao = TCad_DireitosModulo::DescricaoComCodigo(descricao->AsString(), m.FModulo);
        m.FPermissao = direitos[0]->AsInteger();
        m.FPermissaoNovo = direitos[1]->AsInteger();
        m.FPermissaoEditar = direitos[2]->AsInteger();
        m.FPermissaoExcluir = direitos[3]->AsInteger();
        m.FPermissaoModulo = permissaoModulo->AsInteger();
        m.FPermissoesReferenciadas = referencias->AsString();
        linhas.append(std::move(m));
    }
    pDtSet->First();
    return linhas;
}

void TOtr_PermissoesArvore::Monta(QTreeWidget *pTreeList, const TUsuarioModuloArray &pLinhas, const QString &pFiltro,
                                  int pFiltroSistema, int (*pCodigoVivo)(int))
{
    const QString filtro = pFiltro.trimmed();
    const QString marcaSistema = QStringLiteral("[%1]").arg(pFiltroSistema);
    QHash<QString, QTreeWidgetItem *> ramos;
    QString chaveTipo, chaveGrupo, chaveSubGrupo;
    // Only function modules name the screens they are used on.
    QList<const TUsuarioModulo *> referentes;
    for (const TUsuarioModulo &f : pLinhas)
        if (!f.FPermissoesReferenciadas.isEmpty())
            referentes.append(&f);
    for (const TUsuarioModulo &m : pLinhas) {
        if (!filtro.isEmpty() && !m.FDescricao.contains(filtro, Qt::CaseInsensitive))
            continue;
        if (pFiltroSistema != kTodosSistemas && !m.FSistema.toUpper().contains(marcaSistema))
            continue;
        QTreeWidgetItem *tipo = Ramo(ramos, pTreeList, nullptr, QString(), NomeTabela(Tipos(), m.FTipo), chaveTipo);
        QTreeWidgetItem *grupo = Ramo(ramos, pTreeList, tipo, chaveTipo, NomeTabela(Grupos(), m.FGrupo), chaveGrupo);
        QTreeWidgetItem *subgrupo =
            Ramo(ramos, pTreeList, grupo, chaveGrupo, NomeTabela(SubGrupos(), m.FSubGrupo), chaveSubGrupo);
        // Items are filled before they join the tree: each change of an
        // attached item notifies the view.
        auto *no = new QTreeWidgetItem;
        no->setText(0, m.FDescricaoSistema);
        const int valores[4] = {m.FPermissao, m.FPermissaoNovo, m.FPermissaoEditar, m.FPermissaoExcluir};
        for (int c = 1; c <= 4; ++c)
            PoeCodigo(no, c, Vivo(m.FPermissaoModulo, c) ? pCodigoVivo(valores[c - 1]) : CodNaoSeAplica);
        if (!m.FModulo.isEmpty()) {
            QList<QTreeWidgetItem *> funcoes;
            for (const TUsuarioModulo *f : referentes) {
                if (!f->FPermissoesReferenciadas.contains(m.FModulo))
                    continue;
                auto *funcao = new QTreeWidgetItem;
                funcao->setText(0, f->FDescricaoSistema);
                PoeCodigo(funcao, 1, pCodigoVivo(f->FPermissao));
                for (int c = 2; c <= 4; ++c)
                    PoeCodigo(funcao, c, CodNaoSeAplica);
                funcoes.append(funcao);
            }
            no->addChildren(funcoes);
        }
        subgrupo->addChild(no);
    }
    if (!filtro.isEmpty())
        pTreeList->expandAll();
}

bool TOtr_PermissoesArvore::Clica(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna,
                                  TCad_DireitosModulo *pCad)
{
    const int nivel = Nivel(pNo);
    const bool celula = (nivel == 3 && pColuna >= 1 && pColuna <= 4) || (nivel == 4 && pColuna == 1);
    const int codigo = Codigo(pNo, pColuna);
    if (!celula || codigo < CodSim || codigo > CodLogin)
        return false;
    TAbsDtSet *ds = pCad->DtSet();
    if (!ds->Locate(Lt("DESCRICAO_SISTEMA"), pNo->text(0)))
        return false;
    pCad->Editar();
    // Allowed -> refused -> with login -> allowed.
    static const int proximo[] = {0, int(TSysPermicao::SysPerc_Nao), int(TSysPermicao::SysPerc_Login),
                                  int(TSysPermicao::SysPerc_Sim)};
    const int novo = proximo[codigo];
    ds->FieldByName(Lt(kCampos[pColuna - 1]))->SetValue(novo);
    if (pColuna == 1)
        for (int c = 2; c <= 4; ++c)
            ds->FieldByName(Lt(kCampos[c - 1]))
                ->SetValue(Codigo(pNo, c) == CodNaoSeAplica ? int(TSysPermicao::SysPerc_NaoSeAplica) : novo);
    pCad->Gravar();
    const QString texto = pNo->text(0);
    for (QTreeWidgetItemIterator it(pTreeList); *it; ++it) {
        QTreeWidgetItem *igual = *it;
        if (igual->text(0) != texto)
            continue;
        PoeCodigo(igual, pColuna, novo + 1);
        if (pColuna == 1)
            for (int c = 2; c <= 4; ++c)
                if (Codigo(igual, c) != CodNaoSeAplica)
                    PoeCodigo(igual, c, novo + 1);
    }
    return true;
}

QList<QTreeWidgetItem *> TOtr_PermissoesArvore::NosModulo(QTreeWidget *pTreeList)
{
    QList<QTreeWidgetItem *> nos;
    for (QTreeWidgetItemIterator it(pTreeList); *it; ++it)
        if (Nivel(*it) >= 3)
            nos.append(*it);
    return nos;
}

void TOtr_PermissoesArvore::Grava(QTreeWidget *pTreeList, TCad_DireitosModulo *pCad)
{
    TAbsDtSet *ds = pCad->DtSet();
    ds->DisableControls();
    try {
        ds->First();
        for (QTreeWidgetItem *no : NosModulo(pTreeList)) {
            // Function copies carry their module's own value.
            if (Nivel(no) != 3 || !ds->Locate(Lt("DESCRICAO_SISTEMA"), no->text(0)))
                continue;
            pCad->Editar();
            for (int c = 1; c <= 4; ++c) {
                const int codigo = Codigo(no, c);
                TField *f = ds->FieldByName(Lt(kCampos[c - 1]));
                const int valor = c > 1 && codigo == CodNaoSeAplica ? int(TSysPermicao::SysPerc_NaoSeAplica) : codigo - 1;
                if (f->IsNull() || f->AsInteger() != valor)
                    f->SetValue(valor);
            }
            pCad->Gravar();
        }
        ds->SetFiltered(false);
        ds->SetFilter(QString());
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}

void TOtr_PermissoesArvore::PoePermissao(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo,
                                         TCad_DireitosModulo *pCad)
{
    const int codigo = pPermissaoTipo == TSysPermicao::SysPerc_Sim   ? CodSim
                       : pPermissaoTipo == TSysPermicao::SysPerc_Nao ? CodNao
                                                                     : CodLogin;
    TAbsDtSet *ds = pCad->DtSet();
    for (QTreeWidgetItem *no : NosModulo(pTreeList)) {
        for (int c = 1; c <= 4; ++c)
            if (c == 1 || Codigo(no, c) != CodNaoSeAplica)
                PoeCodigo(no, c, codigo);
        if (!ds->Locate(Lt("DESCRICAO_SISTEMA"), no->text(0)))
            continue;
        pCad->Editar();
        for (int c = 1; c <= 4; ++c)
            ds->FieldByName(Lt(kCampos[c - 1]))
                ->SetValue(c > 1 && Codigo(no, c) == CodNaoSeAplica ? int(TSysPermicao::SysPerc_NaoSeAplica)
                                                                    : int(pPermissaoTipo));
        pCad->Gravar();
    }
}

// ------------------------------------------------------------ user tree

void TOtr_Permissoes::CarregarTreeList(QTreeWidget *pTreeList, TCad_UsuarioModulo *pCad_UsuarioModulo,
                                       const QString &pFiltro, int pFiltroSistema)
{
    TAbsDtSet *ds = pCad_UsuarioModulo->DtSet();
    pTreeList->clear();
    ds->DisableControls();
    pTreeList->setUpdatesEnabled(false);
    try {
        FUsuarioModuloArray = LeLinhas(ds);
        Monta(pTreeList, FUsuarioModuloArray, pFiltro, pFiltroSistema, &CodigoUsuario);
    } catch (const std::exception &e) {
        pTreeList->setUpdatesEnabled(true);
        ds->EnableControls();
        throw TExceptionErroInterno(QStringLiteral("Ocoorreu um erro : ") + ExceptionMessage(e));
    }
    pTreeList->setUpdatesEnabled(true);
    ds->EnableControls();
}

void TOtr_Permissoes::OnClickNextPermissao(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna,
                                           TUsuarioTipo pUsuarioTipo, TDataSetState pState,
                                           TCad_UsuarioModulo *pCad_UsuarioModulo)
{
    if (pUsuarioTipo == TUsuarioTipo::UsTp_Administrador)
        return;
    if (pState != TDataSetState::dsEdit && pState != TDataSetState::dsInsert)
        return;
    if (auto *usuario = dynamic_cast<TBaseSistema *>(pCad_UsuarioModulo->Owner())) {
        TField *perfil = usuario->DtSet()->FindField(Lt("FK_USUARIO_PERFIL"));
        if (perfil && !perfil->IsNull())
            return;
    }
    Clica(pTreeList, pNo, pColuna, pCad_UsuarioModulo);
}

void TOtr_Permissoes::GravarTreeList(QTreeWidget *pTreeList, TCad_UsuarioModulo *pCad_UsuarioModulo)
{
    Grava(pTreeList, pCad_UsuarioModulo);
}

void TOtr_Permissoes::SetPermissaoTreeList(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo,
                                           TCad_UsuarioModulo *pCad_UsuarioModulo)
{
    PoePermissao(pTreeList, pPermissaoTipo, pCad_UsuarioModulo);
}

void TOtr_Permissoes::SetAllPermissoes(TUsuarioTipo pUsuarioTipo, TAbsDtSet *pDataSet)
{
    const int valor = int(pUsuarioTipo == TUsuarioTipo::UsTp_Administrador ? TSysPermicao::SysPerc_Sim
                                                                           : TSysPermicao::SysPerc_Nao);
    pDataSet->DisableControls();
    try {
        for (pDataSet->First(); !pDataSet->Eof(); pDataSet->Next()) {
            pDataSet->Edit();
            for (const char *campo : kCampos)
                pDataSet->FieldByName(Lt(campo))->SetValue(valor);
            pDataSet->Post();
        }
    } catch (...) {
        pDataSet->EnableControls();
        throw;
    }
    pDataSet->EnableControls();
}

// ------------------------------------------------------------ profile tree

void TOtr_PermissoesPerfil::CarregarTreeList(QTreeWidget *pTreeList,
                                             TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo,
                                             const QString &pFiltro, int pFiltroSistema)
{
    TAbsDtSet *ds = pCad_UsuarioPerfilModulo->DtSet();
    pTreeList->clear();
    ds->DisableControls();
    pTreeList->setUpdatesEnabled(false);
    struct Fim
    {
        QTreeWidget *tree;
        TAbsDtSet *ds;
        ~Fim()
        {
            tree->setUpdatesEnabled(true);
            ds->EnableControls();
        }
    } fim{pTreeList, ds};
    Monta(pTreeList, LeLinhas(ds), pFiltro, pFiltroSistema, &CodigoPerfil);
}

void TOtr_PermissoesPerfil::OnClickNextPermissao(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna,
                                                 TDataSetState pState,
                                                 TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo)
{
    if (pState != TDataSetState::dsEdit && pState != TDataSetState::dsInsert)
        return;
    Clica(pTreeList, pNo, pColuna, pCad_UsuarioPerfilModulo);
}

void TOtr_PermissoesPerfil::GravarTreeList(QTreeWidget *pTreeList,
                                           TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo)
{
    Grava(pTreeList, pCad_UsuarioPerfilModulo);
}

void TOtr_PermissoesPerfil::SetPermissaoTreeList(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo,
                                                 TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo)
{
    PoePermissao(pTreeList, pPermissaoTipo, pCad_UsuarioPerfilModulo);
}

void TOtr_PermissoesPerfil::SetAllPermissoes(QTreeWidget *pTreeList, TUsuarioTipo pUsuarioTipo)
{
    const int codigo = pUsuarioTipo == TUsuarioTipo::UsTp_Administrador ? CodSim : CodNao;
    for (QTreeWidgetItem *no : NosModulo(pTreeList))
        for (int c = 1; c <= 4; ++c)
            if (c == 1 || Codigo(no, c) != CodNaoSeAplica)
                PoeCodigo(no, c, codigo);
}
