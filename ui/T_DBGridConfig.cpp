#include "ui/T_DBGridConfig.h"
#include "ui/lookup/T_LinkSearchGrid.h"
#include "ui/lookup/TfOtr_ExportarDados.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TPF_Versao.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString gPastaInstalacao;

// Modal results of the dialog buttons.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrIgnore = 5;

bool excluida(const QString &pCampo)
{
    const QString c = pCampo.toUpper();
    return c == QLatin1String("REGST") || c == QLatin1String("SELECIONADO");
}

Qt::Alignment alinhamentoDe(int pCodigo)
{
    switch (pCodigo) {
    case 0: return Qt::AlignLeft | Qt::AlignVCenter;
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignCenter;
    }
}

int codigoDe(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

QString n(const char *pChave, int pIndice)
{
    return QLatin1String(pChave) + QString::number(pIndice);
}

TDBGrid *gridDe(QObject *Sender)
{
    if (!Sender)
        return nullptr;
    if (auto *g = qobject_cast<TDBGrid *>(Sender))
        return g;
    if (auto *g = qobject_cast<TDBGrid *>(Sender->parent()))
        return g;
    // A grid link keeps its grid in the property "Grid".
    return qobject_cast<TDBGrid *>(Sender->property("Grid").value<QObject *>());
}

bool temVisivel(TMemTable &t)
{
    bool achou = false;
    const int atual = t.RecNo();
    t.DisableControls();
    for (t.First(); !t.Eof() && !achou; t.Next())
        achou = t.FieldByName(QStringLiteral("VISIVEL"))->AsString() == QLatin1String("S");
    if (atual > 0)
        t.SetRecNo(atual);
    t.EnableControls();
    return achou;
}

void criarTabela(TMemTable &t, bool pEditavel)
{
    const int texto = pEditavel ? 50 : 100;
    if (!pEditavel)
        t.FieldDefs().Add("ORDEM", TFieldType::ftInteger);
    t.FieldDefs().Add("CAMPO", TFieldType::ftString, texto);
    t.FieldDefs().Add("TITULO", TFieldType::ftString, texto);
    t.FieldDefs().Add("LARGURA", TFieldType::ftInteger);
    t.FieldDefs().Add("ALINHAMENTO", TFieldType::ftInteger);
    t.FieldDefs().Add("VISIVEL", TFieldType::ftString, 1);
    t.CreateDataSet();
    auto rotulo = [&](const char *campo, const QString &legenda, int largura) {
        if (TField *f = t.FindField(QLatin1String(campo))) {
            f->SetDisplayLabel(legenda);
            f->SetDisplayWidth(largura);
        }
    };
    rotulo("ORDEM", QStringLiteral("Ordem"), 4);
    rotulo("CAMPO", QStringLiteral("Campo de dados"), 30);
    rotulo("TITULO", QStringLiteral("Titulo para Exibição"), 30);
    rotulo("LARGURA", QStringLiteral("Largura do Campo (px)"), 8);
    rotulo("ALINHAMENTO", QStringLiteral("Alinhamento do Título"), 8);
    rotulo("VISIVEL", QStringLiteral("Visivel"), 1);
    static const QStringList alinhamentos{QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centro")};
    TField *a = t.FieldByName(QStringLiteral("ALINHAMENTO"));
    a->OnGetText = [](TField &f, QString &texto, bool) {
        texto = f.IsNull() ? QString() : alinhamentos.value(f.AsInteger(), QString::number(f.AsInteger()));
    };
    a->OnSetText = [](TField &f, const QString &texto) {
        const int i = alinhamentos.indexOf(texto.trimmed(), 0);
        const qsizetype semCaso = [&] {
            for (int k = 0; k < alinhamentos.size(); ++k)
                if (alinhamentos.at(k).compare(texto.trimmed(), Qt::CaseInsensitive) == 0)
                    return qsizetype(k);
            return qsizetype(-1);
        }();
        if (i >= 0 || semCaso >= 0)
            f.SetAsInteger(int(i >= 0 ? i : semCaso));
        else
            f.SetAsString(texto);
    };
    TField *v = t.FieldByName(QStringLiteral("VISIVEL"));
    v->OnGetText = [](TField &f, QString &texto, bool) {
        texto = f.AsString() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    };
    v->OnSetText = [](TField &f, const QString &texto) {
        f.SetAsString(texto.trimmed().toUpper() == QLatin1String("SIM") || texto.trimmed().toUpper() == QLatin1String("S")
                          ? QStringLiteral("S")
                          : QStringLiteral("N"));
    };
}

void acrescentarLinha(TMemTable &t, bool pEditavel, int pOrdem, const QString &pCampo, const QString &pTitulo,
                      int pLargura, int pAlinhamento, bool pVisivel)
{
    t.Append();
    if (!pEditavel)
        t.FieldByName(QStringLiteral("ORDEM"))->SetAsInteger(pOrdem);
    t.FieldByName(QStringLiteral("CAMPO"))->SetAsString(pCampo);
    t.FieldByName(QStringLiteral("TITULO"))->SetAsString(pTitulo);
    t.FieldByName(QStringLiteral("LARGURA"))->SetAsInteger(pLargura);
    t.FieldByName(QStringLiteral("ALINHAMENTO"))->SetAsInteger(pAlinhamento);
    t.FieldByName(QStringLiteral("VISIVEL"))->SetAsString(pVisivel ? QStringLiteral("S") : QStringLiteral("N"));
    t.Post();
}

int larguraDe(TDBGrid *g, int i)
{
    const TColumn &c = g->Columns().at(i);
    return c.Width > 0 ? c.Width : g->columnWidth(i);
}

// Step 3 of the classic dialog: the grid's columns, then the dataset's
// fields that no column shows.
void preencherClassico(TfConfigGrid &d, TDBGrid *g)
{
    TMemTable &t = *d.Tabela;
    if (g->Columns().isEmpty())
        g->Columns() = g->VisibleColumns();
    const QList<TColumn> &colunas = g->Columns();
    QStringList listados;
    for (int i = 0; i < colunas.size(); ++i) {
        const TColumn &c = colunas.at(i);
        if (excluida(c.FieldName))
            continue;
        const TField *f = g->DataSet() ? g->DataSet()->FindField(c.FieldName) : nullptr;
        acrescentarLinha(t, false, i + 1, c.FieldName, c.Title.isEmpty() && f ? f->DisplayLabel() : c.Title,
                         larguraDe(g, i), codigoDe(c.TitleAlignment), c.Visible);
        listados << c.FieldName.toUpper();
    }
    TDataSet *ds = g->DataSet();
    if (!ds || !ds->Active())
        return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField *f = ds->Fields(i);
        if (excluida(f->FieldName()) || listados.contains(f->FieldName().toUpper()))
            continue;
        acrescentarLinha(t, false, f->Index(), f->FieldName(), f->DisplayLabel(), 75, 2, false);
    }
}

void carregarLinha(TMemTable &t, const TIniFile &ini, const QString &secao, int i, bool pComOrdem)
{
    t.Edit();
    for (const char *inteiro : {"ORDEM", "LARGURA", "ALINHAMENTO"}) {
        if (!pComOrdem && qstrcmp(inteiro, "ORDEM") == 0)
            continue;
        t.FieldByName(QLatin1String(inteiro))->SetAsInteger(ini.ReadInteger(secao, n(inteiro, i), 1));
    }
    for (const char *texto : {"TITULO", "VISIVEL"})
        t.FieldByName(QLatin1String(texto))->SetAsString(ini.ReadString(secao, n(texto, i), QString()));
    t.Post();
}

void carregarSecao(TfConfigGrid &d, const TIniFile &ini, const QString &secao, bool pOcultarTodas)
{
    TMemTable &t = *d.Tabela;
    if (ini.ReadString(secao, QStringLiteral("CONFIG"), QString()) != QLatin1String("S"))
        return;
    if (pOcultarTodas)
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName(QStringLiteral("VISIVEL"))->SetAsString(QStringLiteral("N"));
            t.Post();
        }
    for (int i = 0;; ++i) {
        if (d.LocalizarCampo(ini.ReadString(secao, n("CAMPO", i), QString())))
            carregarLinha(t, ini, secao, i, !d.Editavel());
        if (ini.ReadString(secao, n("CAMPO", i + 1), QString()).isEmpty())
            break;
    }
}

// Visible rows first, then hidden ones, each in table order.
void numerar(TMemTable &t, bool pSoVisiveis)
{
    QList<int> visiveis, ocultas;
    for (t.First(); !t.Eof(); t.Next())
        (t.FieldByName(QStringLiteral("VISIVEL"))->AsString() == QLatin1String("S") ? visiveis : ocultas) << t.RecNo();
    if (pSoVisiveis)
        ocultas.clear();
    int ordem = 0;
    for (const QList<int> *grupo : {&visiveis, &ocultas})
        for (int linha : *grupo) {
            t.SetRecNo(linha);
            t.Edit();
            t.FieldByName(QStringLiteral("ORDEM"))->SetAsInteger(++ordem);
            t.Post();
        }
}

void gravarLinha(TIniFile &ini, const QString &secao, TMemTable &t, int p, bool pComOrdem)
{
    if (pComOrdem)
        ini.WriteString(secao, n("ORDEM", p), QString::number(p + 1));
    for (const char *campo : {"CAMPO", "TITULO", "LARGURA", "ALINHAMENTO", "VISIVEL"})
        ini.WriteString(secao, n(campo, p), t.FieldByName(QLatin1String(campo))->AsString());
}

const QString kSalvo = QStringLiteral(
    "Salvo com sucesso!\rPara visualizar as alterações é necessario reiniciar o programa.");
const QString kRestaurado = QStringLiteral(
    "As configurações originais foram restaurada!\rPara visualizar as alterações é necessario reiniciar o programa.");

void gravarClassico(TfConfigGrid &d, const QString &secao)
{
    TMemTable &t = *d.Tabela;
    numerar(t, true);
    t.SetIndexFieldNames(QStringLiteral("ORDEM"));
    TIniFile ini(T_DBGridConfig::GraphicsSchemaspath());
    ini.EraseSection(secao);
    ini.WriteString(secao, QStringLiteral("CONFIG"), QStringLiteral("S"));
    int p = 0;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("VISIVEL"))->AsString() == QLatin1String("S"))
            gravarLinha(ini, secao, t, p++, true);
}

void gravarEditavel(TfConfigGrid &d, const QString &secao)
{
    TMemTable &t = *d.Tabela;
    TIniFile ini(T_DBGridConfig::GraphicsSchemaspath());
    ini.EraseSection(secao);
    int p = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        ini.WriteString(secao, QStringLiteral("CONFIG"), QStringLiteral("S"));
        gravarLinha(ini, secao, t, p++, false);
    }
}

// Runs a filled dialog and writes what its answer asks for.
void concluir(TfConfigGrid &d, const QString &secao)
{
    const int resultado = T_DBGridConfig::ExecutarDialogo()(d);
    if (resultado == mrOk) {
        d.Editavel() ? gravarEditavel(d, secao) : gravarClassico(d, secao);
        TPF_Mensagem::Aviso(kSalvo);
    } else if (resultado == mrIgnore) {
        TIniFile(T_DBGridConfig::GraphicsSchemaspath()).EraseSection(secao);
        TPF_Mensagem::Aviso(kRestaurado);
    }
}

} // namespace

// Dialog ---------------------------------------------------------------------------

TfConfigGrid::TfConfigGrid(QWidget *pOwner, bool pEditavel) : QDialog(pOwner), FEditavel(pEditavel)
{
    setObjectName(QStringLiteral("fConfigGrid"));
    setWindowTitle(pEditavel ? QStringLiteral("Configurações de Colunas da Grid")
                             : QStringLiteral("Configurações de Tabela "));
    resize(730, 450);
    Tabela = new TMemTable(this);
    criarTabela(*Tabela, pEditavel);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Grade = new TDBGrid(this);
    Grade->setObjectName(QStringLiteral("DBGridConfig"));
    Grade->SetTag(-1);
    Grade->SetDataSource(Tabela);
    Grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    Grade->setSelectionBehavior(QAbstractItemView::SelectItems);
    l->addWidget(Grade, 1);
    auto *painel = new TPanel(this);
    painel->setFixedHeight(30);
    auto *lp = new QHBoxLayout(painel);
    lp->setContentsMargins(2, 2, 2, 2);
    auto botao = [&](const char *nome, const QString &caption, int largura, int resultado) {
        auto *b = new TButton(painel);
        b->setObjectName(QLatin1String(nome));
        b->setText(caption);
        b->setFixedWidth(largura);
        b->setProperty("ModalResult", resultado);
        b->OnClick = &T_DBGridConfig::btnFechaComModalResultClick;
        return b;
    };
    BtnRestaurar = botao("btnRestaurar", QStringLiteral("Restaurar Configurações"), pEditavel ? 150 : 200, mrIgnore);
    BtnOk = botao("btnOk", QStringLiteral("Ok"), 75, mrOk);
    BtnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"), 75, mrCancel);
    lp->addWidget(BtnRestaurar);
    lp->addStretch(1);
    lp->addWidget(BtnOk);
    lp->addWidget(BtnCancelar);
    l->addWidget(painel);
    // A click on a "Visivel" cell toggles it; that column is never typed in.
    QObject::connect(Grade, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        const QList<TColumn> &colunas = Grade->VisibleColumns();
        if (i.column() >= colunas.size() || colunas.at(i.column()).FieldName != QLatin1String("VISIVEL"))
            return;
        Tabela->SetRecNo(i.row() + 1);
        Tabela->Edit();
        TField *v = Tabela->FieldByName(QStringLiteral("VISIVEL"));
        v->SetAsString(v->AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
        Tabela->Post();
    });
    for (TColumn &c : Grade->Columns() = Grade->VisibleColumns())
        c.ReadOnly = c.FieldName == QLatin1String("VISIVEL") || c.FieldName == QLatin1String("CAMPO");
    Grade->ColumnsChanged();
}

TfConfigGrid::~TfConfigGrid() = default;

bool TfConfigGrid::LocalizarCampo(const QString &pCampo)
{
    if (pCampo.isEmpty())
        return false;
    for (Tabela->First(); !Tabela->Eof(); Tabela->Next())
        if (Tabela->FieldByName(QStringLiteral("CAMPO"))->AsString().compare(pCampo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Settings -------------------------------------------------------------------------

void T_DBGridConfig::SetPastaInstalacao(const QString &pPasta)
{
    gPastaInstalacao = pPasta;
}

std::function<int(TfConfigGrid &)> &T_DBGridConfig::ExecutarDialogo()
{
    static std::function<int(TfConfigGrid &)> executar = [](TfConfigGrid &d) { return d.exec(); };
    return executar;
}

QString T_DBGridConfig::GraphicsSchemaspath()
{
    QString base = gPastaInstalacao.isEmpty() ? QCoreApplication::applicationDirPath() : gPastaInstalacao;
    QDir dir(base);
    if (dir.dirName() == QLatin1String("64"))
        dir.cdUp();
    QString pasta = dir.absoluteFilePath(QStringLiteral("GraphicsSchemas"));
    bool porUsuario = false;
    try {
        porUsuario = GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid == TConfiguraGrid::TPorUsuarioConfiguraGrid;
    } catch (...) {
        porUsuario = false;
    }
    if (porUsuario) {
        const TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
        pasta += u'/' + QString::number(u ? u->ID : 0);
    }
    QDir().mkpath(pasta);
    return pasta + QStringLiteral("/GraphicsSchemas.ini");
}

QString T_DBGridConfig::Secao(const TDBGrid *Grid, bool pEditavel)
{
    QObject *dono = TComponentes::Dono(Grid);
    auto *form = qobject_cast<QWidget *>(dono);
    QString classe = form ? TPF_Interface::ClassName(form) : dono ? QString::fromLatin1(dono->metaObject()->className())
                                                                 : QString();
    QString consulta;
    if (form && classe == QLatin1String("TfCns_Generica"))
        consulta = form->toolTip() + TPF_Versao::GetCurrentVersionInformation().InternalName;
    if (!pEditavel)
        return classe + consulta + Grid->objectName();
    return classe + u'_' + (consulta.isEmpty() ? QString() : consulta + u'_') + Grid->objectName()
           + QStringLiteral("_GridEditavel");
}

bool T_DBGridConfig::CarregaConfigGrid(TDBGrid *Grid)
{
    if (!Grid)
        return false;
    const TIniFile ini(GraphicsSchemaspath());
    const QString secao = Secao(Grid, false);
    if (ini.ReadString(secao, QStringLiteral("CONFIG"), QString()) != QLatin1String("S"))
        return false;
    QList<TColumn> colunas;
    for (int i = 0;; ++i) {
        TColumn c;
        c.FieldName = ini.ReadString(secao, n("CAMPO", i), QString());
        c.Title = ini.ReadString(secao, n("TITULO", i), QString());
        c.Width = ini.ReadInteger(secao, n("LARGURA", i), 75);
        c.TitleAlignment = alinhamentoDe(ini.ReadInteger(secao, n("ALINHAMENTO", i), 2));
        colunas << c;
        if (ini.ReadString(secao, n("CAMPO", i + 1), QString()).isEmpty())
            break;
    }
    Grid->Columns() = colunas;
    Grid->ColumnsChanged();
    return true;
}

bool T_DBGridConfig::CarregaConfigGridEditavel(TDBGrid *Grid)
{
    if (!Grid)
        return true;
    const TIniFile ini(GraphicsSchemaspath());
    const QString secao = Secao(Grid, true);
    if (ini.ReadString(secao, QStringLiteral("CONFIG"), QString()) != QLatin1String("S"))
        return true;
    try {
        if (Grid->Columns().isEmpty())
            throw TExceptionErroInterno(QStringLiteral("sem colunas"));
        int i = 0;
        for (TColumn &c : Grid->Columns()) {
            if (!c.ReadOnly)
                continue;
            c.Visible = ini.ReadString(secao, n("VISIVEL", i), QStringLiteral("S")) == QLatin1String("S");
            c.Title = ini.ReadString(secao, n("TITULO", i), QString());
            c.Width = ini.ReadInteger(secao, n("LARGURA", i), 75);
            c.TitleAlignment = alinhamentoDe(ini.ReadInteger(secao, n("ALINHAMENTO", i), 2));
            ++i;
        }
        Grid->ColumnsChanged();
    } catch (...) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao Carregar Configurações da Grid"));
    }
    return true;
}

void T_DBGridConfig::MenuItemConfiguraDBGridClick(QObject *Sender)
{
    TDBGrid *g = gridDe(Sender);
    if (!g)
        return;
    const QString secao = Secao(g, false);
    TfConfigGrid d(g, false);
    d.setWindowFlag(Qt::Dialog);
    TPF_Interface::SetKeyPreview(&d, [](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        TPF_Interface::KeyDown(s, k, m, true);
    });
    preencherClassico(d, g);
    carregarSecao(d, TIniFile(GraphicsSchemaspath()), secao, true);
    numerar(*d.Tabela, false);
    d.Tabela->SetIndexFieldNames(QStringLiteral("ORDEM"));
    d.Tabela->First();
    TPF_Interface::SetupInterface(&d);
    concluir(d, secao);
}

void T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(QObject *Sender)
{
    auto *g = Sender ? qobject_cast<TDBGrid *>(Sender->parent()) : nullptr;
    if (!g) {
        TPF_Mensagem::Aviso(QStringLiteral("Owner do MenuItem não é um DBGrid."));
        return;
    }
    const QString secao = Secao(g, true);
    TfConfigGrid d(g, true);
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    TPF_Interface::SetupInterface(&d);
    for (int i = 0; i < g->Columns().size(); ++i) {
        const TColumn &c = g->Columns().at(i);
        if (c.ReadOnly && !excluida(c.FieldName))
            acrescentarLinha(*d.Tabela, true, 0, c.FieldName, c.Title, larguraDe(g, i), codigoDe(c.TitleAlignment),
                             c.Visible);
    }
    carregarSecao(d, TIniFile(GraphicsSchemaspath()), secao, false);
    d.Tabela->First();
    concluir(d, secao);
}

void T_DBGridConfig::btnFechaComModalResultClick(QObject *Sender)
{
    auto *botao = qobject_cast<QWidget *>(Sender);
    auto *d = botao ? qobject_cast<TfConfigGrid *>(botao->window()) : nullptr;
    if (!d)
        return;
    if (d->Tabela->State() == TDataSetState::dsEdit || d->Tabela->State() == TDataSetState::dsInsert)
        d->Tabela->Post();
    if (!temVisivel(*d->Tabela))
        throw TExceptionValidacao(QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
    d->done(botao->property("ModalResult").toInt());
}

// Grid commands ----------------------------------------------------------------------

void T_DBGridConfig::LocalizarDBGridClick(QObject *Sender)
{
    uT_LinkSearchGrid::LocalizarDBGrid(gridDe(Sender));
}

void T_DBGridConfig::MenuItemExportaDBGridClick(QObject *Sender)
{
    TOtr_ExportarDadosClass::ExportarDados(gridDe(Sender));
}

void T_DBGridConfig::MenuItemExportaCxGridClick(QObject *Sender)
{
    TOtr_ExportarDadosClass::ExportarDadosCxGrid(gridDe(Sender));
}

void T_DBGridConfig::GridCopy(QObject *Sender)
{
    TDBGrid *g = gridDe(Sender);
    TDataSet *ds = g ? g->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    QStringList titulos, valores;
    const QList<TColumn> &colunas = g->VisibleColumns();
    for (int i = 0; i < colunas.size(); ++i) {
        const TColumn &c = colunas.at(i);
        const TField *f = ds->FindField(c.FieldName);
        titulos << (c.Title.isEmpty() && f ? f->DisplayLabel() : c.Title);
        valores << (f ? f->Text() : QString());
    }
    QGuiApplication::clipboard()->setText(titulos.join(u'\t') + QStringLiteral("\r\n") + valores.join(u'\t'));
}
