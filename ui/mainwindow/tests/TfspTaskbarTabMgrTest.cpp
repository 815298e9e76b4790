// The taskbar tabs of the open screens: their order, the preview caches on a
// clock the test moves, the desktop without taskbar tabs, the picture rules
// and the rule that frees or keeps a closing screen.

#include "ui/TFormClass.h"
#include "ui/mainwindow/T_MainValidaForm.h"
#include "ui/mainwindow/TfspControlRenderer.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"

#include <QRect>
#include <QTimeZone>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A desktop with a taskbar list that notes the order calls and takes every picture.
class TTaskbarGravador : public ITaskbarBackend
{
public:
    bool Disponivel() const override { return true; }
    bool RegisterTab(TfspTaskbarTab *) override { return true; }
    bool UnregisterTab(TfspTaskbarTab *) override { return true; }
    bool SetTabOrder(TfspTaskbarTab *pTab, TfspTaskbarTab *pAntes) override
    {
        Ordens.append(qMakePair(pTab, pAntes));
        return true;
    }
    bool SetTabActive(TfspTaskbarTab *pTab) override
    {
        Ativadas.append(pTab);
        return true;
    }
    bool SetThumbnailTooltip(TfspTaskbarTab *, const QString &) override { return true; }
    bool SetIconicThumbnail(TfspTaskbarTab *, const QImage &) override { return true; }
    bool SetIconicLivePreview(TfspTaskbarTab *, const QImage &, const QPoint &) override { return true; }

    QList<QPair<TfspTaskbarTab *, TfspTaskbarTab *>> Ordens;
    QList<TfspTaskbarTab *> Ativadas;
};

QStringList legendas(const TfspTaskbarTabMgr &m)
{
    QStringList l;
    for (int i = 0; i < m.TabCount(); ++i)
        l << m.GetTaskbarTabIndex(i)->Caption();
    return l;
}

TEST(TfspTaskbarTabMgrTest, MoveTabPutsTheTabBeforeTheRightNeighbourAndIgnoresBadIndexes)
{
    const struct
    {
        int de, para;
        QStringList ordem;
        const char *antes; // the tab it goes before on the taskbar ("" = the end, nullptr = no call)
    } casos[] = {
        {3, 0, {"D", "A", "B", "C"}, "A"},
        {0, 3, {"B", "C", "D", "A"}, ""},
        {0, 2, {"B", "C", "A", "D"}, "D"},
        {1, 1, {"A", "B", "C", "D"}, nullptr},
        {0, 4, {"A", "B", "C", "D"}, nullptr},
        {-1, 2, {"A", "B", "C", "D"}, nullptr},
    };
    for (const auto &c : casos) {
        QWidget dono;
        auto gravador = std::make_unique<TTaskbarGravador>();
        TTaskbarGravador *g = gravador.get();
        TfspTaskbarTabMgr m(&dono, std::move(gravador));
        m.SetActive(true);
        for (const char *t : {"A", "B", "C", "D"})
            m.AddTab(nullptr, QString::fromLatin1(t));
        g->Ordens.clear();
        TfspTaskbarTab *movida = m.GetTaskbarTabIndex(c.de);
        m.MoveTab(c.de, c.para);
        EXPECT_EQ(legendas(m), c.ordem) << c.de << "->" << c.para;
        if (!c.antes) {
            EXPECT_TRUE(g->Ordens.isEmpty());
            continue;
        }
        ASSERT_EQ(g->Ordens.size(), 1);
        EXPECT_EQ(g->Ordens.first().first, movida);
        EXPECT_EQ(g->Ordens.first().second ? g->Ordens.first().second->Caption() : QString(), QString::fromLatin1(c.antes));
        EXPECT_EQ(movida->Index(), c.para);
    }
}

TEST(TfspTaskbarTabMgrTest, PreviewCachesLiveTheirSecondsForTheSameSizeOnly)
{
    QWidget dono;
    TfspTaskbarTabMgr m(&dono, std::make_unique<TTaskbarGravador>());
    QDateTime agora(QDate(2026, 1, 5), QTime(10, 0), QTimeZone::utc());
    m.Agora = [&agora] { return agora; };
    int miniaturas = 0, previas = 0;
    m.FOnNeedIconicBitmap = [&](TfspTaskbarTabMgr *, TfspTaskbarTab *, int w, int h, QImage &b) {
        ++miniaturas;
        b = QImage(w, h, QImage::Format_ARGB32);
    };
    m.FOnNeedIconicLivePreview = [&](TfspTaskbarTabMgr *, TfspTaskbarTab *, QImage &b, QPoint &o) {
        ++previas;
        b = QImage(10, 10, QImage::Format_ARGB32);
        o = QPoint(3, 4);
    };
    TfspTaskbarTab *tab = m.AddTab(nullptr, QStringLiteral("Clientes"));
    const struct
    {
        int segundos; // the clock moves this much first
        int w, h;
        int pedidas; // handler calls so far
    } passos[] = {{0, 200, 120, 1}, {60, 200, 120, 1}, {0, 180, 120, 2}, {119, 180, 120, 2}, {1, 180, 120, 3}};
    for (const auto &p : passos) {
        agora = agora.addSecs(p.segundos);
        EXPECT_EQ(tab->SendIconicThumbnail(p.w, p.h), 0);
        EXPECT_EQ(miniaturas, p.pedidas) << p.segundos << " " << p.w;
    }
    // The live preview's cache ignores sizes; dropping the caches asks again.
    EXPECT_EQ(tab->SendIconicLivePreview(), 0);
    EXPECT_EQ(tab->SendIconicLivePreview(), 0);
    EXPECT_EQ(previas, 1);
    tab->InvalidatePreview();
    EXPECT_FALSE(tab->TemThumbCache());
    EXPECT_EQ(tab->SendIconicLivePreview(), 0);
    EXPECT_EQ(previas, 2);
    // Without a cache lifetime every request asks.
    m.FPreviewCacheSeconds = 0;
    tab->SendIconicThumbnail(180, 120);
    tab->SendIconicThumbnail(180, 120);
    EXPECT_EQ(miniaturas, 5);
}

TEST(TfspTaskbarTabMgrTest, WithoutATaskbarListTabsAreKeptButNothingShows)
{
    QWidget dono;
    TfspTaskbarTabMgr m(&dono, std::make_unique<TTaskbarSemLista>());
    m.SetActive(true);
    EXPECT_FALSE(m.Active());
    int fechar = 0;
    m.FOnCloseTab = [&](TfspTaskbarTabMgr *, TfspTaskbarTab *) { ++fechar; };
    m.FOnNeedIconicBitmap = [](TfspTaskbarTabMgr *, TfspTaskbarTab *, int w, int h, QImage &b) {
        b = QImage(w, h, QImage::Format_ARGB32);
    };
    TfspTaskbarTab *a = m.AddTab(nullptr, QStringLiteral(" Clientes "));
    m.AddTab(nullptr, QStringLiteral("Fornecedores"));
    EXPECT_EQ(m.TabCount(), 2);
    EXPECT_EQ(m.TabDaCaption(QStringLiteral("Clientes")), a);
    EXPECT_EQ(a->SendIconicThumbnail(100, 100), -1);
    EXPECT_EQ(a->SendIconicLivePreview(), -1); // no handler
    // Closing from the taskbar asks the owner; the tab goes only when it removes it.
    a->PedidoFechamento();
    EXPECT_EQ(fechar, 1);
    EXPECT_EQ(m.TabCount(), 2);
    m.RemoveTab(a);
    EXPECT_EQ(legendas(m), QStringList{QStringLiteral("Fornecedores")});

    // Only a window can own the tabs.
    QWidget filho(&dono);
    EXPECT_THROW(TfspTaskbarTabMgr{&filho}, EfspTbrInvalidOwner);
}

TEST(TfspControlRendererTest, ThumbnailsKeepTheSourceAspectAndClearAlpha)
{
    const struct
    {
        QRect r;
        int w, h;
        bool aspecto;
        QSize esperado;
    } casos[] = {
        {{0, 0, 200, 100}, 100, 100, true, {100, 50}},
        {{0, 0, 100, 200}, 100, 100, true, {50, 100}},
        {{0, 0, 300, 100}, 200, 100, true, {200, 67}},
        {{0, 0, 300, 100}, 200, 100, false, {200, 100}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TfspControlRenderer::TamanhoMiniatura(c.r, c.w, c.h, c.aspecto), c.esperado) << c.r.width();

    QWidget tela;
    tela.setStyleSheet(QStringLiteral("background: #FF0000;"));
    tela.setAttribute(Qt::WA_StyledBackground);
    tela.resize(200, 100);
    const QImage m = TfspControlRenderer::CreateControlThumbnail(&tela, tela.rect(), 100, 100, true);
    ASSERT_EQ(m.size(), QSize(100, 50));
    EXPECT_EQ(qAlpha(m.pixel(50, 25)), 0);
    EXPECT_EQ(qRed(m.pixel(50, 25)), 255);
    const QImage p = TfspControlRenderer::CreateControlPreview(&tela);
    EXPECT_EQ(p.size(), QSize(200, 100));
    EXPECT_EQ(qAlpha(p.pixel(0, 0)), 0);
    EXPECT_TRUE(TfspControlRenderer::CreateControlThumbnail(&tela, QRect(), 100, 100, true).isNull());
    EXPECT_TRUE(TfspControlRenderer::CreateControlThumbnail(&tela, tela.rect(), 0, 100, true).isNull());
}

TEST(T_MainValidaFormTest, ReportsToolsDuplicatesAndACrowdedApplicationAreFreedOthersKept)
{
    const auto contagemSalva = T_MainValidaForm::ContagemForms;
    const struct
    {
        const char *classe;
        const char *nome;
        const char *titulo;
        int forms;
        bool libera;
    } casos[] = {
        {"TfCad_Cliente", "fCad_Cliente", "Clientes", 50, false},
        {"TfCad_Cliente", "fCad_Cliente", "Clientes", 51, true},
        {"TfCad_Cliente", "fCad_Cliente", "Clientes #c2", 3, true},
        {"Tf_Navegador", "f_Navegador", "Navegador", 3, true},
        {"TfRel_Visualizador", "x", "Visualizador", 3, true},
        {"TfRel_VisualizadorDinamico", "x", "V", 3, true},
        {"TfRel_VisualizadorDinamicoBackground", "x", "V", 3, true},
        {"TfRel_VisualizadorDinamicoOutro", "x", "V", 3, false}, // exact names only
        {"TfRel_CadCliente", "fRel_CadCliente", "Relatório", 3, true},
        {"TfImp_Produto", "fImp_Produto", "Importar", 3, true},
        {"TfOtr_PainelAviso", "fOtr_PainelAviso", "Avisos", 3, true},
        {"TfMov_ConcBancaria", "fMov_ConcBancaria", "Conciliação", 3, true},
        {"TRLPreviewFormX", "x", "Prévia", 3, true},
        {"TfOtr_MinhaAgenda", "agenda", "Minha Agenda", 3, true},
        {"TfBackUp", "fBackUp", "Backup", 3, true},
        {"TfOtr_TrocaSenhaUsuario", "fOtr_TrocaSenhaUsuario", "Senha", 3, true},
        {"TfCfg_ParametroMatera", "fCfg_ParametroMatera", "Matera", 3, true},
        {"TfCad_Produto", "fCad_Produto", "Produtos", 3, false},
    };
    for (const auto &c : casos) {
        const QString classe = QString::fromLatin1(c.classe);
        std::unique_ptr<QWidget> tela(TRegistroForms::Criar(TFormClass(classe, [] { return new QWidget; })));
        ASSERT_EQ(TRegistroForms::ClasseDoForm(tela.get()), classe);
        tela->setObjectName(QString::fromLatin1(c.nome));
        tela->setWindowTitle(QString::fromUtf8(c.titulo));
        T_MainValidaForm::ContagemForms = [n = c.forms] { return n; };
        EXPECT_EQ(T_MainValidaForm::FormObrigatorioFechamento(tela.get()), c.libera) << c.classe << " " << c.titulo;
    }
    T_MainValidaForm::ContagemForms = contagemSalva;

    // The real count: the 51st window of the application is freed.
    QWidget ordinaria;
    ordinaria.setObjectName(QStringLiteral("fCad_Produto"));
    std::vector<std::unique_ptr<QWidget>> janelas;
    while (T_MainValidaForm::ContagemForms() <= T_MainValidaForm::LimiteForms) {
        EXPECT_FALSE(T_MainValidaForm::FormObrigatorioFechamento(&ordinaria));
        janelas.push_back(std::make_unique<QWidget>());
    }
    EXPECT_TRUE(T_MainValidaForm::FormObrigatorioFechamento(&ordinaria));
}

} // namespace
