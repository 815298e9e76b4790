#include "access/forms/TfOtr_ImportarPermissao.h"

#include "access/TOtr_ApiUtilKelvor.h"
#include "access/TOtr_JSONPermissoes.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"

#include "tests/support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

class ImportarPermissao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        servidor.On("GET", "/v2/modulos/modulosporperfil", [](const FakeHttpRequest &) {
            return FakeHttpResponse::Text(
                200,
                R"({"Vendedor": [{"MODULO": "TfCad_Cliente", "PERMISSAO": 0, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1}],
                    "Caixa": []})",
                "application/json");
        });
        TOtr_ApiUtilKelvor::Configurar(servidor.Url(), {});
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) {
            mensagens << ExceptionMessage(e);
        };
        TPF_Interface::Inicializar();
        // The rights rows the dialog fills (only the columns it reads).
        direitos.FieldDefs().Add(QStringLiteral("MODULO"), TFieldType::ftString, 100);
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            direitos.FieldDefs().Add(QString::fromLatin1(c), TFieldType::ftInteger, 0);
        direitos.CreateDataSet();
        direitos.Append();
        direitos.FieldByName(QStringLiteral("MODULO"))->SetValue(QStringLiteral("TfCad_Cliente"));
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            direitos.FieldByName(QString::fromLatin1(c))->SetValue(0);
        direitos.Post();
        dialogo = std::make_unique<TfOtr_ImportarPermissao>();
        dialogo->DataSetUsuario = &direitos;
        dialogo->resize(460, 300);
        dialogo->show();
    }
    void TearDown() override
    {
        dialogo.reset();
        TOtr_ApiUtilKelvor::Configurar(QString(), {});
        TDialogosMensagem::Atuais() = antigos;
    }
    TDBGrid *Grade() { return dialogo->findChild<TDBGrid *>(QStringLiteral("DBGrd_Modelos")); }
    void ClicaLinha(int linha)
    {
        QTest::mouseClick(Grade()->viewport(), Qt::LeftButton, {}, Grade()->visualRect(Grade()->model()->index(linha, 0)).center());
    }
    QColor CorLinha(int linha)
    {
        const QImage img = Grade()->viewport()->grab().toImage();
        const QRect r = Grade()->visualRect(Grade()->model()->index(linha, 0));
        return img.pixelColor(r.right() - 3, r.center().y());
    }
    QString Direitos()
    {
        QString d;
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            d += direitos.FieldByName(QString::fromLatin1(c))->AsString();
        return d;
    }

    FakeHttpServer servidor;
    TDialogosMensagem antigos;
    QStringList mensagens;
    TAbsMemDataSet direitos;
    std::unique_ptr<TfOtr_ImportarPermissao> dialogo;
};

TEST_F(ImportarPermissao, TickedRowsImportAndTheNextShowingStartsUnticked)
{
    ASSERT_EQ(Grade()->model()->rowCount(), 2);
    EXPECT_EQ(Grade()->model()->index(1, 0).data().toString(), QStringLiteral("Vendedor"));
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Importação de Permissoes Padrao - [ESC] para sair"));

    // Nothing ticked: refused, nothing changes, the dialog stays.
    QTest::mouseClick(dialogo->findChild<QAbstractButton *>(QStringLiteral("Btn_Importar")), Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("É necessário selecionar pelo menos um registro para importar!")});
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(Direitos(), QStringLiteral("0000"));

    EXPECT_EQ(CorLinha(1), QColor(Qt::white));
    ClicaLinha(1);
    EXPECT_EQ(CorLinha(1), QColor(0xC0, 0xDC, 0xC0));
    ClicaLinha(0);
    ClicaLinha(0); // ticked and unticked again
    EXPECT_EQ(CorLinha(0), QColor(Qt::white));
    QTest::mouseClick(dialogo->findChild<QAbstractButton *>(QStringLiteral("Btn_Importar")), Qt::LeftButton);
    EXPECT_EQ(dialogo->result(), int(QDialog::Accepted));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(Direitos(), QStringLiteral("0111"));

    dialogo->show();
    TAbsMemDataSet *ds = dialogo->Permissoes()->DataSet();
    for (ds->First(); !ds->Eof(); ds->Next())
        EXPECT_FALSE(ds->FieldByName(QStringLiteral("SELECIONADO"))->AsBoolean());
    EXPECT_EQ(servidor.RequestCount(), 1); // read once per dialog
}

} // namespace
