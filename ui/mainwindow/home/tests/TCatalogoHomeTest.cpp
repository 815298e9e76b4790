// The main window's own home widgets on a fresh embedded base, loaded through
// the real background queue.

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/home/TFilaSerial.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoContagemNotas.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class CatalogoTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        permissaoSalva = TMain::PermissaoModulo;
    }
    void TearDown() override
    {
        TFilaSerial::Instancia().AguardarOcioso();
        QCoreApplication::processEvents();
        TMain::PermissaoModulo = permissaoSalva;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void Nota(int pId, int pStatus, int pTipo, int pModelo, int pForma, int pFormaStatus)
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(
            nullptr,
            QStringLiteral("INSERT INTO NOTA_FISCAL (ID, STATUS, EMISSAO_TIPO, MODELO_DOC_FISCAL, NFE_FORMA_EMISSAO, "
                           "NFE_FORMA_EMISSAO_STATUS) VALUES (?, ?, ?, ?, ?, ?)"),
            {pId, pStatus, pTipo, pModelo, pForma, pFormaStatus});
    }
    static QString Contar(TFrm_AtualizacaoContagem &pWidget)
    {
        pWidget.Atualizar();
        TFilaSerial::Instancia().AguardarOcioso();
        QCoreApplication::processEvents();
        return pWidget.DBLbl_Quantidade->text();
    }
    std::function<bool(const QString &)> permissaoSalva;
};

TEST_F(CatalogoTest, ContagensMostramZeroENaoAImagemSemRegistros)
{
    TFrm_AtualizacaoNotasContingencia contingencia;
    contingencia.Preparar();
    TFrm_AtualizacaoNotasNaoConfirmadas naoConfirmadas;
    naoConfirmadas.Preparar();
    EXPECT_EQ(Contar(contingencia), QStringLiteral("0"));
    EXPECT_EQ(Contar(naoConfirmadas), QStringLiteral("0"));
    EXPECT_TRUE(contingencia.Img_SemRegistro->isHidden());
    EXPECT_EQ(contingencia.size(), QSize(280, 180));
    EXPECT_EQ(naoConfirmadas.CorPadrao(), QColor(128, 0, 0));
}

TEST_F(CatalogoTest, ContagensSoDasNotasQueSeEnquadram)
{
    // id, status, own issue, model, emission form, form status
    Nota(1, 1, 0, 24, 1, 1); // contingency not sent; not confirmed
    Nota(2, 1, 0, 24, 0, 1); // normal form: not contingency; not confirmed
    Nota(3, 1, 0, 33, 2, 0); // contingency already sent; has a key below
    Nota(4, 1, 1, 24, 0, 0); // third-party issue
    Nota(5, 2, 0, 24, 0, 0); // cancelled
    Nota(6, 1, 0, 55, 0, 0); // a model without a key
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
                                       QStringLiteral("INSERT INTO NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL) VALUES (1, 3)"));
    TFrm_AtualizacaoNotasContingencia contingencia;
    contingencia.Preparar();
    TFrm_AtualizacaoNotasNaoConfirmadas naoConfirmadas;
    naoConfirmadas.Preparar();
    EXPECT_EQ(Contar(contingencia), QStringLiteral("1"));
    EXPECT_EQ(Contar(naoConfirmadas), QStringLiteral("2"));
}

TEST_F(CatalogoTest, PermissaoPelaTelaDeCadaContagem)
{
    QStringList pedidos;
    TMain::PermissaoModulo = [&](const QString &pModulo) {
        pedidos << pModulo;
        return pModulo == u"TfMov_NotaFiscal";
    };
    EXPECT_FALSE(TFrm_AtualizacaoNotasContingencia::GetPermicao());
    EXPECT_TRUE(TFrm_AtualizacaoNotasNaoConfirmadas::GetPermicao());
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("TfSel_NotaFiscalEletronicaContingencia"),
                                    QStringLiteral("TfMov_NotaFiscal")}));
}

} // namespace
