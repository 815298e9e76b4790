// The icon links of multi-line text fields: which memo gets which link,
// where they sit, the once-per-form creation, F5, the large viewer and the
// observation kind of a memo.

#include "core/data/TMemoLookup.h"
#include "core/entity/TBaseSistema.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/dialogs/Tf_ShowMemoContent.h"
#include "ui/links/T_ButtonMemoLink.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TRzMemo *novoMemo(QWidget *pPai, const QString &pNome, int pTag)
{
    auto *m = new TRzMemo(pPai);
    m->setObjectName(pNome);
    m->SetTag(pTag);
    if (pPai->layout())
        pPai->layout()->addWidget(m);
    return m;
}

TEST(MemoLinks, TheTagDecidesTheLinksAndTheyLineUpRightToLeft)
{
    QWidget form;
    form.resize(500, 600);
    new QVBoxLayout(&form);
    TRzMemo *nenhum = novoMemo(&form, "Mm_Nenhum", -1);
    TRzMemo *olho = novoMemo(&form, "Mm_Olho", 77);
    TRzMemo *tres = novoMemo(&form, "Mm_Tres", 13);
    TRzMemo *comum = novoMemo(&form, "Mm_Comum", 0);
    form.show();
    T_ButtonMemoLink::FinalizarComponentes(&form);
    struct Caso
    {
        TRzMemo *Memo;
        bool Olho, Lupa, Dica;
    };
    for (const Caso &c : {Caso{nenhum, false, false, false}, Caso{olho, true, false, false},
                          Caso{tres, true, true, true}, Caso{comum, true, true, false}}) {
        SCOPED_TRACE(c.Memo->objectName().toStdString());
        EXPECT_EQ(T_LinkShowMemoDB::getInstance(c.Memo) != nullptr, c.Olho);
        EXPECT_EQ(T_LinkSearchMemoDB::getInstance(c.Memo) != nullptr, c.Lupa);
        EXPECT_EQ(T_LinkListMemoDB::getInstance(c.Memo) != nullptr, c.Dica);
    }
    EXPECT_EQ(nenhum->parentWidget(), &form) << "a memo without links stays where it was";
    ASSERT_NE(qobject_cast<T_PanelParent *>(tres->parentWidget()), nullptr);
    EXPECT_EQ(tres->parentWidget()->objectName(), QStringLiteral("Mm_Tres_MEMOLINK_PANEL"));
    EXPECT_EQ(form.layout()->indexOf(tres->parentWidget()), 2) << "the panel takes the memo's place";
    QCoreApplication::processEvents();
    T_ButtonMemoLink *eye = T_LinkShowMemoDB::getInstance(tres);
    T_ButtonMemoLink *lupa = T_LinkSearchMemoDB::getInstance(tres);
    T_ButtonMemoLink *dica = T_LinkListMemoDB::getInstance(tres);
    const int direita = tres->x() + tres->viewport()->geometry().right() + 1;
    EXPECT_EQ(eye->geometry().right() + 1, direita);
    EXPECT_EQ(lupa->geometry().right() + 1, eye->x());
    EXPECT_EQ(dica->geometry().right() + 1 + 3, lupa->x());
    EXPECT_EQ(eye->geometry().bottom() + 1 + 2, tres->y() + tres->viewport()->geometry().bottom() + 1);
    EXPECT_EQ(eye->Tag(), -703);
    EXPECT_EQ(eye->toolTip(), QStringLiteral("Expandir"));
    EXPECT_EQ(lupa->toolTip(), QStringLiteral("Pesquisar por observação"));
    // A second completion adds nothing.
    T_ButtonMemoLink::CreateComponents(&form);
    EXPECT_EQ(tres->parentWidget()->findChildren<T_ButtonMemoLink *>().size(), 3);
}

class TarefaMemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        agendar = TPF_InterfaceServicos::Agendar;
        TPF_InterfaceServicos::Agendar = [this](int ms, QObject *ctx, std::function<void()> f) {
            esperas << ms;
            fila << QPair<QPointer<QObject>, std::function<void()>>(ctx, std::move(f));
        };
    }
    void TearDown() override { TPF_InterfaceServicos::Agendar = agendar; }
    // Runs the next queued step the way a timer would (not when its
    // context is gone).
    bool Passo()
    {
        if (fila.isEmpty())
            return false;
        auto [ctx, f] = fila.takeFirst();
        if (ctx)
            f();
        return true;
    }
    decltype(TPF_InterfaceServicos::Agendar) agendar;
    QList<int> esperas;
    QList<QPair<QPointer<QObject>, std::function<void()>>> fila;
};

TEST_F(TarefaMemo, ScheduledOnceAndAFormCompletedFirstMakesTheTaskDoNothing)
{
    QWidget form;
    new QVBoxLayout(&form);
    TRzMemo *m = novoMemo(&form, "Mm_A", 0);
    T_ButtonMemoLink::CreateComponentsTask(&form);
    T_ButtonMemoLink::CreateComponentsTask(&form);
    EXPECT_EQ(esperas, QList<int>{100});
    TMemoLinkFormState *estado = TMemoLinkFormState::De(&form);
    EXPECT_TRUE(estado->FPendente);
    T_ButtonMemoLink::FinalizarComponentes(&form);
    EXPECT_TRUE(estado->FConcluido);
    EXPECT_FALSE(estado->FPendente);
    ASSERT_TRUE(Passo());
    EXPECT_EQ(m->parentWidget()->findChildren<T_ButtonMemoLink *>().size(), 2);
    T_ButtonMemoLink::CreateComponentsTask(&form);
    EXPECT_FALSE(Passo()) << "complete: never again";
    EXPECT_EQ(form.findChildren<TMemoLinkFormState *>().size(), 1);
    EXPECT_EQ(estado->objectName(), QStringLiteral("PFMemoLinkState"));
}

TEST_F(TarefaMemo, TheTaskCreatesTheLinksAndAClosedFormIsLeftAlone)
{
    auto *form = new QWidget;
    new QVBoxLayout(form);
    TRzMemo *m = novoMemo(form, "Mm_A", 0);
    T_ButtonMemoLink::CreateComponentsTask(form);
    ASSERT_TRUE(Passo());
    EXPECT_NE(T_LinkShowMemoDB::getInstance(m), nullptr);
    EXPECT_FALSE(TMemoLinkFormState::De(form)->FPendente);
    delete form;

    auto *outro = new QWidget;
    novoMemo(outro, "Mm_B", 0);
    T_ButtonMemoLink::CreateComponentsTask(outro);
    delete outro;
    EXPECT_NO_THROW(while (Passo()) {});
}

TEST(MemoLinks, F5SearchesAndTheMemosOwnHandlerGetsKeyZero)
{
    const auto antes = GOnSearchIconClick;
    QWidget form;
    new QVBoxLayout(&form);
    TRzMemo *m = novoMemo(&form, "Mm_Obs", 0);
    QList<quint16> teclas;
    m->OnKeyDown = [&teclas](QObject *, quint16 &Key, Qt::KeyboardModifiers) { teclas << Key; };
    T_ButtonMemoLink::FinalizarComponentes(&form);
    QList<QPair<QObject *, QObject *>> buscas;
    GOnSearchIconClick = [&buscas](QObject *s, QObject *c) { buscas << qMakePair(s, c); };
    form.show();
    QTest::keyClick(m, Qt::Key_F5);
    QTest::keyClick(m, Qt::Key_A);
    ASSERT_EQ(buscas.size(), 1);
    EXPECT_EQ(buscas[0].first, m);
    EXPECT_EQ(buscas[0].second, m) << "a plain memo tells its own kind";
    EXPECT_EQ(teclas, (QList<quint16>{0, TTeclas::DeQt(Qt::Key_A)}));
    m->setReadOnly(true);
    T_LinkSearchMemoDB::getInstance(m)->Clicar();
    m->setReadOnly(false);
    m->setEnabled(false);
    T_LinkSearchMemoDB::getInstance(m)->Clicar();
    EXPECT_EQ(buscas.size(), 1) << "read-only or disabled memos are not searched";
    GOnSearchIconClick = antes;
}

class Visualizador : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = T_LinkShowMemoDB::AreaTrabalho();
        modal = T_LinkShowMemoDB::ExecutarModal();
        T_LinkShowMemoDB::AreaTrabalho() = [] { return QRect(0, 0, 1600, 860); };
        T_LinkShowMemoDB::ExecutarModal() = [this](QDialog *d) {
            auto *v = static_cast<Tf_ShowMemoContent *>(d);
            tamanho = v->size();
            somenteLeitura = v->memo_main->isReadOnly();
            textoVisto = v->memo_main->toPlainText();
            if (!novoTexto.isNull())
                v->memo_main->setPlainText(novoTexto);
            return 1;
        };
        tabela.FieldDefs().Add("OBS", TFieldType::ftString, 200);
        tabela.CreateDataSet();
        tabela.Append();
        tabela.FieldByName(QStringLiteral("OBS"))->SetAsString(QStringLiteral("texto salvo"));
        tabela.Post();
    }
    void TearDown() override
    {
        T_LinkShowMemoDB::AreaTrabalho() = area;
        T_LinkShowMemoDB::ExecutarModal() = modal;
    }
    std::function<QRect()> area;
    std::function<int(QDialog *)> modal;
    TMemTable tabela;
    QSize tamanho;
    bool somenteLeitura = false;
    QString textoVisto, novoTexto;
};

TEST_F(Visualizador, TheViewerTakesMostOfTheScreenAndWritesBackOnlyWhereItMay)
{
    struct Caso
    {
        const char *Nome;
        bool SomenteLeitura;
        QString Novo;
        TDataSetState Estado;
        QString Campo;
    };
    const Caso casos[] = {
        {"read-only writes nothing", true, QStringLiteral("mudado"), TDataSetState::dsBrowse,
         QStringLiteral("texto salvo")},
        {"editable writes even unchanged", false, QString(), TDataSetState::dsEdit, QStringLiteral("texto salvo")},
        {"editable writes the change", false, QStringLiteral("novo"), TDataSetState::dsEdit, QStringLiteral("novo")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        if (tabela.State() != TDataSetState::dsBrowse)
            tabela.Cancel();
        QWidget form;
        new QVBoxLayout(&form);
        auto *m = new TRzDBMemo(&form);
        form.layout()->addWidget(m);
        m->setObjectName(QStringLiteral("Mm_Obs"));
        m->SetDataSource(&tabela);
        m->SetDataField(QStringLiteral("OBS"));
        m->setReadOnly(c.SomenteLeitura);
        T_ButtonMemoLink::FinalizarComponentes(&form);
        novoTexto = c.Novo;
        T_LinkShowMemoDB::getInstance(m)->Clicar();
        EXPECT_EQ(tamanho, QSize(1360, 731));
        EXPECT_EQ(somenteLeitura, c.SomenteLeitura);
        EXPECT_EQ(textoVisto, QStringLiteral("texto salvo"));
        EXPECT_EQ(tabela.State(), c.Estado);
        EXPECT_EQ(tabela.FieldByName(QStringLiteral("OBS"))->AsString(), c.Campo);
    }
    QWidget form;
    new QVBoxLayout(&form);
    TRzMemo *plano = novoMemo(&form, "Mm_Plano", 0);
    plano->SetText(QStringLiteral("a"));
    T_ButtonMemoLink::FinalizarComponentes(&form);
    novoTexto = QStringLiteral("b");
    T_LinkShowMemoDB::getInstance(plano)->Clicar();
    EXPECT_EQ(plano->Text(), QStringLiteral("b"));
}

TEST(MemoLinks, TheObservationKindComesFromTheControllersTableOrTheMemosMark)
{
    using O = TObservacaoTipo;
    struct Caso
    {
        QString Tabela;
        O Tipo;
    };
    for (const Caso &c : {Caso{" nota_fiscal ", O::ObsTp_NotaFiscal}, Caso{"PEDIDO", O::ObsTp_PedidoVenda},
                          Caso{"PEDIDO_ITEM", O::ObsTp_PedidoVendaClassItem}, Caso{"CONTA", O::ObsTp_ContasReceber},
                          Caso{"PRODUTO", O::ObsTp_Geral}}) {
        SCOPED_TRACE(c.Tabela.toStdString());
        TBaseSistema sistema(nullptr);
        sistema.DefTabela().TableName = c.Tabela;
        EXPECT_EQ(T_LinkSearchMemoDB::GetType(&sistema), c.Tipo);
    }
    QWidget tela;
    tela.setObjectName(QStringLiteral("Frm"));
    EXPECT_EQ(T_LinkSearchMemoDB::GetType(&tela), O::ObsTp_Geral);
    new TMemoLookup(&tela, O::ObsTp_SPED);
    EXPECT_EQ(T_LinkSearchMemoDB::GetType(&tela), O::ObsTp_SPED);
    EXPECT_EQ(T_LinkSearchMemoDB::GetType(nullptr), O::ObsTp_Geral);
}

} // namespace
