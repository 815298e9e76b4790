#include "core/types/TIniFile.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/lookup/T_ButtonGridLink.h"
#include "ui/lookup/T_LinkSearchGrid.h"
#include "ui/lookup/TfCns_Localizar.h"
#include "ui/lookup/tests/GradeTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QRegularExpression>

using namespace grade_teste;

namespace {

class LocalizarTest : public GradeTest
{
protected:
    void SetUp() override
    {
        GradeTest::SetUp();
        T_LocalizarUtils::SetPastaExecutavel(pasta.path());
        executarAntigo = T_BuscaGrid::Executar();
        T_BuscaGrid::Executar() = [this](TfCns_Localizar &d) {
            ++dialogosAbertos;
            return responder ? responder(d) : 0;
        };
        for (int i = 1; i <= 5; ++i)
            form.Linha(i, QStringLiteral("ITEM %1").arg(i), i == 2 || i == 4 ? 12.5 : i * 10.0);
        form.Tabela.First();
    }
    void TearDown() override
    {
        T_BuscaGrid::Executar() = executarAntigo;
        T_LocalizarUtils::SetPastaExecutavel(QString());
        GradeTest::TearDown();
    }
    static TResultLoc criterio(const QString &pCampo, const QString &pTexto, TStringFiltro pModo,
                               TFieldType pTipo = TFieldType::ftString)
    {
        TResultLoc r;
        r.Campo = pCampo;
        r.Texto = pTexto;
        r.Modo = pModo;
        r.Tipo = pTipo;
        return r;
    }

    TfCad_Grade form;
    std::function<int(TfCns_Localizar &)> executarAntigo;
    std::function<int(TfCns_Localizar &)> responder;
    int dialogosAbertos = 0;
};

TEST_F(LocalizarTest, FieldKindClassesAndDateMasks)
{
    struct Caso
    {
        TFieldType tipo;
        bool texto, inteiro, decimal, data;
    };
    const QList<Caso> casos{
        {TFieldType::ftWideMemo, true, false, false, false}, {TFieldType::ftLargeint, false, true, false, false},
        {TFieldType::ftFMTBcd, false, false, true, false},   {TFieldType::ftTimeStamp, false, false, false, true},
        {TFieldType::ftFixedChar, false, false, false, false}, {TFieldType::ftBoolean, false, false, false, false},
        {TFieldType::ftWord, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(FieldTypeName(c.tipo).toStdString());
        EXPECT_EQ(T_LocalizarUtils::IsStringField(c.tipo), c.texto);
        EXPECT_EQ(T_LocalizarUtils::IsIntegerField(c.tipo), c.inteiro);
        EXPECT_EQ(T_LocalizarUtils::IsDecimalField(c.tipo), c.decimal);
        EXPECT_EQ(T_LocalizarUtils::IsDateField(c.tipo), c.data);
    }
    TField *hora = form.Tabela.FieldByName(QStringLiteral("HORA"));
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(hora), QStringLiteral("!90:00"));
    hora->SetEditMask(QStringLiteral("!90:00:00;1;_"));
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(hora), QStringLiteral("!90:00:00"));
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(form.Tabela.FieldByName(QStringLiteral("NOME"))), QString());
}

TEST_F(LocalizarTest, TheMemoryFileLiesInTheParentOfAFolderNamed64)
{
    T_LocalizarUtils::SetPastaExecutavel(pasta.filePath(QStringLiteral("64")));
    EXPECT_EQ(T_LocalizarUtils::ArquivoMemoria(), QDir(pasta.path()).absoluteFilePath(QStringLiteral("GraphicsSchemas.ini")));
    T_LocalizarUtils::SetPastaExecutavel(pasta.filePath(QStringLiteral("bin")));
    EXPECT_EQ(T_LocalizarUtils::ArquivoMemoria(), pasta.filePath(QStringLiteral("bin/GraphicsSchemas.ini")));
}

TEST_F(LocalizarTest, AnEmptyOrUnboundGridOnlyShowsAToast)
{
    TfCad_Grade vazio;
    T_BuscaGrid(vazio.Grid, false).Clique();
    TDBGrid solto;
    T_BuscaGrid(&solto, true).Clique();
    EXPECT_EQ(toasts, QStringList(2, QStringLiteral("A grid não possui registros!")));
    EXPECT_EQ(dialogosAbertos, 0);
}

TEST_F(LocalizarTest, DecimalColumnsMatchThePlainAndTheDisplayedText)
{
    form.Tabela.FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
    struct Caso
    {
        QString texto;
        int linha; // 0: none
    };
    const QList<Caso> casos{{QStringLiteral("12,5"), 2}, {QStringLiteral("12,50"), 2}, {QStringLiteral("12"), 0},
                            {QStringLiteral("12.5"), 0}, {QStringLiteral("125"), 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        toasts.clear();
        form.Tabela.Last();
        T_BuscaGrid busca(form.Grid, false);
        busca.PrimeiraBusca(criterio(QStringLiteral("VALOR"), c.texto, TStringFiltro::IgualA, TFieldType::ftFloat));
        EXPECT_EQ(form.Id(), c.linha ? c.linha : 1); // no match: back on the first row
        EXPECT_EQ(toasts.isEmpty(), c.linha != 0);
    }
}

TEST_F(LocalizarTest, NextContinuesAfterTheMatchAndReturnsToTheLastOneAtTheEnd)
{
    T_BuscaGrid busca(form.Grid, false);
    const TResultLoc r = criterio(QStringLiteral("VALOR"), QStringLiteral("12,5"), TStringFiltro::IgualA, TFieldType::ftFloat);
    busca.ProximaBusca(r); // before any search: the first search
    EXPECT_TRUE(busca.FTemBusca);
    EXPECT_EQ(form.Id(), 2);
    busca.ProximaBusca(r);
    EXPECT_EQ(form.Id(), 4);
    EXPECT_TRUE(toasts.isEmpty());
    busca.ProximaBusca(r);
    EXPECT_EQ(form.Id(), 4);
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Resultado não encontrado")});
    EXPECT_FALSE(form.Tabela.ControlsDisabled());
}

TEST_F(LocalizarTest, TextModesCompareTheDisplayTextIgnoringCase)
{
    struct Caso
    {
        TStringFiltro modo;
        QString texto;
        int linha;
    };
    const QList<Caso> casos{{TStringFiltro::Contem, QStringLiteral("em 3"), 3},
                            {TStringFiltro::TerminaCom, QStringLiteral("M 5"), 5},
                            {TStringFiltro::Contem, QStringLiteral("tem"), 1},
                            {TStringFiltro::TerminaCom, QStringLiteral("ITEM"), 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        T_BuscaGrid busca(form.Grid, false);
        busca.PrimeiraBusca(criterio(QStringLiteral("NOME"), c.texto, c.modo));
        EXPECT_EQ(form.Id(), c.linha);
    }
}

TEST_F(LocalizarTest, ACodeShownAsADescriptionIsOfferedAndSearchedAsText)
{
    TField *id = form.Tabela.FieldByName(QStringLiteral("ID"));
    id->OnGetText = [](TField &f, QString &t, bool) { t = f.AsInteger() == 4 ? QStringLiteral("Quatro") : QStringLiteral("Outro"); };
    const QList<TFieldInfo> campos = T_LocalizarUtils::Campos(form.Grid);
    ASSERT_EQ(campos.size(), 3);
    EXPECT_EQ(campos.at(0).DataType, TFieldType::ftString);
    EXPECT_EQ(campos.at(2).DataType, TFieldType::ftFloat);
    for (TStringFiltro modo : {TStringFiltro::IgualA, TStringFiltro::Contem}) {
        T_BuscaGrid busca(form.Grid, false);
        busca.PrimeiraBusca(criterio(QStringLiteral("ID"), QStringLiteral("quatro"), modo));
        EXPECT_EQ(form.Id(), 4);
    }
}

TEST_F(LocalizarTest, AConfirmedSearchIsRememberedAndPreselectedOnReopening)
{
    form.Grid->Columns()[1].FieldName = QStringLiteral("NOME");
    QStringList presets;
    responder = [&](TfCns_Localizar &d) {
        presets << d.CmbBox_FiltrarPor->Text() + QLatin1Char('|') + d.CmbBox_TextTipo->Text();
        d.CmbBox_FiltrarPor->SetItemIndex(1);
        d.CmbBox_FiltrarPorChange();
        d.CmbBox_TextTipo->SetItemIndex(int(TStringFiltro::IniciaCom));
        d.Edt_ValorCampo->SetText(QStringLiteral("ITEM 3"));
        d.Btn_LocalizarClick();
        return d.result();
    };
    auto *link = new T_LinkSearchGridDB(form.Grid);
    link->Busca().Clique();
    EXPECT_EQ(form.Id(), 3);
    TIniFile ini(T_LocalizarUtils::ArquivoMemoria());
    EXPECT_EQ(ini.ReadString(QStringLiteral("TfCad_GradeDBGrid1"), QStringLiteral("LOCALIZAR_CAMPO"), QString()),
              QStringLiteral("NOME"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("TfCad_GradeDBGrid1"), QStringLiteral("LOCALIZAR_MODO"), QString()),
              QStringLiteral("2"));
    link->Busca().Clique();
    EXPECT_EQ(presets, (QStringList{QStringLiteral("Código|Contendo:"), QStringLiteral("Nome|Começando por:")}));
}

TEST_F(LocalizarTest, TheDialogShowsTheEditorOfTheColumnKind)
{
    QList<TFieldInfo> campos = T_LocalizarUtils::Campos(form.Grid);
    TFieldInfo hora{QStringLiteral("HORA"), QStringLiteral("Hora"), TFieldType::ftTime, QStringLiteral("!90:00")};
    TFieldInfo logico{QStringLiteral("X"), QStringLiteral("Lógico"), TFieldType::ftBoolean, QString()};
    campos << hora << logico;
    TfCns_Localizar d(nullptr, campos, QStringLiteral("Hora"), TStringFiltro::Contem, false);
    EXPECT_TRUE(d.MskEd_ValorCampo->isVisibleTo(&d));
    EXPECT_EQ(d.MskEd_ValorCampo->EditMask(), QStringLiteral("!90:00"));
    EXPECT_EQ(d.Lbl_TextTipoFiltro->text(), QStringLiteral("Valor:"));
    d.CmbBox_FiltrarPor->SetItemIndex(0);
    d.CmbBox_FiltrarPorChange();
    EXPECT_TRUE(d.NumEd_IntValorCampo->isVisibleTo(&d));
    EXPECT_FALSE(d.CmbBox_TextTipo->isVisibleTo(&d));
    d.CmbBox_FiltrarPor->SetItemIndex(1);
    d.CmbBox_FiltrarPorChange();
    EXPECT_TRUE(d.Edt_ValorCampo->isVisibleTo(&d));
    EXPECT_EQ(d.Lbl_TextTipoFiltro->text(), QStringLiteral("Tipo de Pesquisa:"));
    d.CmbBox_FiltrarPor->SetItemIndex(4);
    EXPECT_THROW(d.CmbBox_FiltrarPorChange(), TExceptionErroInterno);
    d.CmbBox_FiltrarPor->SetItemIndex(3);
    d.CmbBox_FiltrarPorChange();
    d.MskEd_ValorCampo->SetText(QStringLiteral("99:99"));
    EXPECT_THROW(d.Btn_LocalizarClick(), TExceptionValidacao);
    EXPECT_NE(d.result(), QDialog::Accepted);
}

} // namespace
