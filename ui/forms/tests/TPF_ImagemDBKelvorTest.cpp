#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/reports/TppImage.h"
#include "tests/support/DatabaseTest.h"
#include "ui/forms/TPF_ImagemDBKelvor.h"

#include "core/types/Constante.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QImage>

namespace {

QByteArray jpeg(const QSize &pTamanho, const QColor &pCor)
{
    QImage img(pTamanho, QImage::Format_RGB32);
    img.fill(pCor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG");
    return bytes;
}

class ImagemDBKelvorTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Logos pass through the picture cache of the product folder.
        produtoAntes = PathSistema();
        SetPathSistema(produto.path() + u'/');
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        logoAntes = GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir;
        empresaAntes = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = true;
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 3;
        QImage modelo(7, 5, QImage::Format_RGB32);
        modelo.fill(Qt::blue);
        imagem.SetPicture(modelo);
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = logoAntes;
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = empresaAntes;
        TBaseDadosPadrao::BD()->Desconectar();
        SetPathSistema(produtoAntes);
        DatabaseTest::TearDown();
    }
    void executar(const QString &pSQL, const QVariantList &pValores = {})
    {
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(), pSQL, pValores);
        BD->Transaction()->Commit();
    }
    bool modeloIntacto() const { return imagem.TemImagem() && imagem.Picture().size() == QSize(7, 5); }
    int transacoesDoPadrao() const { return TBaseDadosPadrao::BD()->findChildren<TAbsTransaction *>().size(); }

    QTemporaryDir produto;
    QString produtoAntes;
    bool logoAntes = false;
    int empresaAntes = 0;
    TppImage imagem;
};

TEST_F(ImagemDBKelvorTest, TheBannerReplacesThePictureOnlyWhenThereIsOneThatDecodes)
{
    struct Caso
    {
        const char *nome;
        bool imprimir;
        const char *preparo; // SQL run before
        QByteArray banner;   // written to LOGO_BANNER when not empty
        bool substitui;
    };
    const Caso casos[] = {
        {"banner válido", true, nullptr, jpeg(QSize(40, 10), Qt::red), true},
        {"impressão desligada", false, nullptr, jpeg(QSize(40, 10), Qt::red), false},
        {"banner nulo", true, "update PARAMETROS set LOGO_BANNER = null", {}, false},
        {"tabela vazia", true, "delete from PARAMETROS", {}, false},
        {"banner que não decodifica", true, nullptr, QByteArray("isto não é um JPEG"), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("update or insert into PARAMETROS (ID, LOGO_BANNER) values (1, null) matching (ID)"));
        if (c.preparo)
            executar(QString::fromLatin1(c.preparo));
        if (!c.banner.isEmpty())
            executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = ?"), {c.banner});
        GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = c.imprimir;
        QImage modelo(7, 5, QImage::Format_RGB32);
        modelo.fill(Qt::blue);
        imagem.SetPicture(modelo);
        const int antes = transacoesDoPadrao();
        EXPECT_NO_THROW(TPF_ImagemDBKelvor::ImgParametrosToTppImageBanner(&imagem, nullptr));
        EXPECT_EQ(transacoesDoPadrao(), antes);
        if (c.substitui)
            EXPECT_EQ(imagem.Picture().size(), QSize(40, 10));
        else
            EXPECT_TRUE(modeloIntacto());
    }
}

TEST_F(ImagemDBKelvorTest, WithTheReportsTransactionTheBannerIsReadInsideItAndItStaysOpen)
{
    std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransaction());
    t->StartTransaction();
    // Written and not committed: only this transaction sees it.
    BD->ExecuteSQL(t.get(), QStringLiteral("update PARAMETROS set LOGO_BANNER = ?"), {jpeg(QSize(30, 6), Qt::green)});
    TPF_ImagemDBKelvor::ImgParametrosToTppImageBanner(&imagem, t.get());
    EXPECT_EQ(imagem.Picture().size(), QSize(30, 6));
    EXPECT_TRUE(t->InTransaction());
    t->Rollback();
}

TEST_F(ImagemDBKelvorTest, AnOwnTransactionIsFreedAlsoWhenTheReadFails)
{
    executar(QStringLiteral("alter table PARAMETROS drop LOGO_BANNER"));
    const int antes = transacoesDoPadrao();
    EXPECT_ANY_THROW(TPF_ImagemDBKelvor::ImgParametrosToTppImageBanner(&imagem, nullptr));
    EXPECT_EQ(transacoesDoPadrao(), antes);
    EXPECT_TRUE(modeloIntacto());
}

TEST_F(ImagemDBKelvorTest, TheLogoOfTheDefaultCompanyFollowsTheSetting)
{
    executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, LOGO) values (1, 3, ?)"),
             {jpeg(QSize(20, 20), Qt::red)});
    executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, LOGO) values (2, 4, null)"));
    GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = false;
    TPF_ImagemDBKelvor::ImgParametrosToTppImage(&imagem, nullptr);
    EXPECT_TRUE(modeloIntacto());

    GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = true;
    std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransactionReadOnly());
    t->StartTransaction();
    TPF_ImagemDBKelvor::ImgParametrosToTppImage(&imagem, t.get());
    EXPECT_EQ(imagem.Picture().size(), QSize(20, 20));
    EXPECT_TRUE(t->InTransaction());
    t->Commit();

    // A company without a logo prints none.
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 4;
    TPF_ImagemDBKelvor::ImgParametrosToTppImage(&imagem, nullptr);
    EXPECT_FALSE(imagem.TemImagem());
}

} // namespace
