#include "core/entity/TBasePesquisaPaginada.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsTransaction.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TAvisoPagina.h"
#include "ui/TPF_Interface.h"

#include <QWidget>

namespace {

class TPesquisaProdutos : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return QStringLiteral("select ID from TST_PRODUTO order by ID"); }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

using AvisoPaginaTest = DatabaseTest;

// A paged search owned by a form gets its notice from the framework; the
// notice shows while a page after the first loads, and only then.
TEST_F(AvisoPaginaTest, TheNoticeShowsWhileALaterPageLoadsNeverForTheFirst)
{
    BD->Connection().ExecuteImmediate(QStringLiteral("create table TST_PRODUTO (ID integer not null primary key)"));
    BD->Transaction()->StartTransaction();
    BD->ExecuteSQL(BD->Transaction(), QStringLiteral("execute block as declare i integer = 1; begin while (i <= 250) "
                                                     "do begin insert into TST_PRODUTO values (:i); i = i + 1; end end"));
    BD->Transaction()->Commit();

    TPF_Interface::Inicializar();
    QWidget form;
    form.resize(400, 300);
    form.show();
    std::unique_ptr<TPesquisaProdutos> pesquisa(TBase::Criar<TPesquisaProdutos>(&form, BD));
    auto *aviso = form.findChild<TBasePesquisaPaginadaToast *>();
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->Painel()->pos(), QPoint(110, 208));

    // What the user sees while each page loads, looked at inside the load.
    QList<bool> visivelDuranteCarga;
    TAbsNotifyEvent depois = pesquisa->OnAfterCarregarProximaPagina;
    pesquisa->OnAfterCarregarProximaPagina = [&](QObject *s) {
        visivelDuranteCarga << aviso->Painel()->isVisible();
        depois(s);
    };
    pesquisa->Abrir();
    // Each move to the end reads the next page.
    for (int i = 0; i < 3; ++i)
        pesquisa->DtSet()->Last();
    ASSERT_EQ(pesquisa->DtSet()->RecordCount(), 250);
    ASSERT_FALSE(visivelDuranteCarga.isEmpty());
    EXPECT_FALSE(visivelDuranteCarga.first()) << "first page";
    EXPECT_TRUE(visivelDuranteCarga.last()) << "a later page";
    EXPECT_FALSE(aviso->Painel()->isVisible());
}

} // namespace
