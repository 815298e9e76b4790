#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "tests/support/DatabaseTest.h"
#include "ui/dialogs/TOtr_ControleEmpresa.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class ControleEmpresaTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        empresaAntes = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        multiAntes = GSysCfg()->Geral()->MultiEmpresa;
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA) values (3, 'Loja Centro', 'S')"));
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA) values (4, 'Cliente', 'N')"));
        BD->Transaction()->Commit();
        campo = new QLineEdit(&form);
        proximo = new QLineEdit(&form);
        rotulo = new QLabel(QStringLiteral("(rótulo)"), &form);
        controle = new TOtr_ControleEmpresa(campo, proximo, rotulo);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = empresaAntes;
        GSysCfg()->Geral()->MultiEmpresa = multiAntes;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void configurar(int pEmpresa, bool pMulti)
    {
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = pEmpresa;
        GSysCfg()->Geral()->MultiEmpresa = pMulti;
    }

    int empresaAntes = 0;
    bool multiAntes = false;
    QWidget form;
    QLineEdit *campo = nullptr;
    QLineEdit *proximo = nullptr;
    QLabel *rotulo = nullptr;
    TOtr_ControleEmpresa *controle = nullptr;
};

TEST_F(ControleEmpresaTest, TheSettingsDecideTheFieldItsClearAndTheFocus)
{
    struct Caso
    {
        const char *nome;
        int empresa;
        bool multi;
        bool habilitado;
        bool focoNoCampo;
        const char *aposLimpar; // the field after the user typed "9" and SetClear
    };
    const Caso casos[] = {
        {"sem empresa padrão", 0, false, true, true, "9"},
        {"sem empresa padrão, várias empresas", 0, true, true, true, ""},
        {"empresa padrão, uma empresa", 3, false, false, false, "9"},
        {"empresa padrão, várias empresas", 3, true, true, true, "3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        configurar(c.empresa, c.multi);
        EXPECT_EQ(controle->GetEmpresa(), c.empresa);
        EXPECT_EQ(campo->text(), QString::number(c.empresa));
        EXPECT_EQ(controle->GetEnabled(), c.habilitado);
        EXPECT_EQ(campo->isEnabled(), c.habilitado);
        campo->setEnabled(true);
        form.setFocus();
        controle->SetFocus();
        EXPECT_EQ(campo->hasFocus(), c.focoNoCampo);
        EXPECT_EQ(proximo->hasFocus(), !c.focoNoCampo);
        campo->setText(QStringLiteral("9"));
        controle->SetClear();
        EXPECT_EQ(campo->text(), QString::fromLatin1(c.aposLimpar));
        rotulo->setText(QStringLiteral("(rótulo)"));
    }
}

TEST_F(ControleEmpresaTest, TheLabelShowsTheTradeNameOfAnOwnCompanyOnly)
{
    struct Caso
    {
        int empresa;
        const char *rotulo;
    };
    const Caso casos[] = {{3, "Loja Centro"}, {4, "(rótulo)"}, {99, "(rótulo)"}, {0, "(rótulo)"}};
    for (const Caso &c : casos) {
        rotulo->setText(QStringLiteral("(rótulo)"));
        configurar(c.empresa, false);
        controle->GetEmpresa();
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(c.rotulo)) << c.empresa;
    }
}

TEST_F(ControleEmpresaTest, ClearingWithSeveralCompaniesAndNoDefaultEmptiesTheLabelToo)
{
    configurar(0, true);
    rotulo->setText(QStringLiteral("Loja Centro"));
    campo->setText(QStringLiteral("3"));
    controle->SetClear();
    EXPECT_TRUE(campo->text().isEmpty());
    EXPECT_TRUE(rotulo->text().isEmpty());
}

} // namespace
