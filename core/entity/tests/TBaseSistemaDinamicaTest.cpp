#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "core/entity/TBaseSistemaDinamica.h"
#include "core/entity/tests/ControladoresTeste.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TValoresTeste : public TBaseSistemaDinamica
{
public:
    using TBaseSistemaDinamica::TBaseSistemaDinamica;
    // Which definition name to leave out (tests of the definition checks).
    static inline QString SemNome;

protected:
    void DefineTabela() override
    {
        auto poe = [](QString &campo, const char *nome, const char *valor) {
            if (SemNome != QLatin1String(nome))
                campo = QString::fromLatin1(valor);
        };
        poe(FTable, "FTable", "SYS_VALORES_ADICIONAIS");
        poe(FGenerator, "FGenerator", "GEN_SYS_VALORES_ADICIONAIS");
        FFieldKeyMaster = QStringLiteral("ID");
        FFieldKeyDetail = QStringLiteral("FK_PEDIDO");
        FSQL_Campos = QStringLiteral("SELECT * FROM SYS_CAMPOS_ADICIONAIS WHERE CATEGORIA = 1 ORDER BY ORDEM, ID");
        FSQL_Valores = QStringLiteral("SELECT * FROM SYS_VALORES_ADICIONAIS WHERE FK_PEDIDO = ?");
        poe(FValue_UUID, "FValue_UUID", "UUID");
        poe(FValue_Campo, "FValue_Campo", "CAMPO");
        poe(FValue_Valor, "FValue_Valor", "VALOR");
        poe(FField_UUID, "FField_UUID", "UUID");
        poe(FField_Descricao, "FField_Descricao", "CAMPO_DESCRICAO");
        poe(FField_Tipo, "FField_Tipo", "TIPO");
        poe(FField_Enumerado, "FField_Enumerado", "D_ENUMERADO_VALOR");
        FField_Obrigatorio = QStringLiteral("OBRIGATORIO");
        FField_ValorPadrao = QStringLiteral("VALOR_PADRAO");
        FField_Largura = QStringLiteral("LARGURA");
    }
};

class CamposAdicionais : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TValoresTeste::SemNome.clear();
        CriaTabelasPedidoTeste(BD);
        // kind, required, default
        Configura(1, "INT", "Quantidade", 0, 2, {});
        Configura(2, "TXT", "Apelido", 2, 2, {});
        Configura(3, "SN", "Ativo", 4, {}, 1);
        Configura(4, "NUM", "Peso", 1, {}, 1);
        Configura(5, "IMG", "Foto", 8, {}, {});
        Configura(6, "LIVRE", "Notas", 10, {}, {});
    }

    void Configura(int ordem, const char *uuid, const char *descricao, int tipo, const QVariant &obrigatorio,
                   const QVariant &padrao)
    {
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS (ID, CATEGORIA, ORDEM, UUID, CAMPO_DESCRICAO, "
                                      "TIPO, OBRIGATORIO, VALOR_PADRAO) values (gen_id(GEN_SYS_CAMPOS_ADICIONAIS, 1), "
                                      "1, :O, :U, :D, :T, :OB, :P)"),
                       {ordem, QString::fromLatin1(uuid), QString::fromLatin1(descricao), tipo, obrigatorio, padrao});
        BD->Transaction()->Commit();
    }

    struct Arvore
    {
        std::unique_ptr<TTstPedido> Pedido;
        TValoresTeste *Valores = nullptr;
    };
    Arvore Nova()
    {
        Arvore a;
        a.Pedido.reset(TBase::Criar<TTstPedido>(nullptr, BD));
        a.Valores = TBase::Criar<TValoresTeste>(a.Pedido.get());
        return a;
    }
    int Linhas(int pedido = 0)
    {
        auto outra = NovaConexao();
        return outra
            ->GetLookup(pedido ? QVariant(pedido) : QVariant(1), pedido ? QStringLiteral("FK_PEDIDO") : QStringLiteral("1"),
                        QStringLiteral("SYS_VALORES_ADICIONAIS"), QStringLiteral("count(*)"), {}, nullptr, false)
            .toInt();
    }
    QString Valor(int pedido, const char *uuid)
    {
        auto outra = NovaConexao();
        return outra
            ->GetLookup(pedido, QStringLiteral("FK_PEDIDO"), QStringLiteral("SYS_VALORES_ADICIONAIS"),
                        QStringLiteral("VALOR"), QStringLiteral("UUID = '%1'").arg(QLatin1String(uuid)), nullptr, false)
            .toString();
    }
    static void Poe(TDataSet *ds, const char *campo, const QVariant &v) { ds->FieldByName(QString::fromLatin1(campo))->SetValue(v); }
};

TEST_F(CamposAdicionais, DefinitionChecksNameTheMissingField)
{
    const char *nomes[] = {"FTable", "FGenerator", "FValue_UUID", "FValue_Campo", "FValue_Valor",
                           "FField_UUID", "FField_Descricao", "FField_Tipo", "FField_Enumerado"};
    std::unique_ptr<TTstPedido> pedido(TBase::Criar<TTstPedido>(nullptr, BD));
    for (const char *nome : nomes) {
        TValoresTeste::SemNome = QString::fromLatin1(nome);
        try {
            TBase::Criar<TValoresTeste>(pedido.get());
            FAIL() << nome;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Campo %1 não definido em TBaseSistemaDinamica!").arg(QLatin1String(nome)));
        }
    }
    TValoresTeste::SemNome.clear();
    QObject form;
    try {
        TBase::Criar<TValoresTeste>(&form, BD);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
    Configura(9, "X", "Estranho", 11, {}, {});
    try {
        TBase::Criar<TValoresTeste>(pedido.get());
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tipo de campo não esperado em: TBaseSistemaDinamica!"));
    }
}

TEST_F(CamposAdicionais, ColumnsFollowTheKindsAndNewRecordsTakeDefaults)
{
    Arvore a = Nova();
    TDtSetTemp *ds = a.Valores->DtSet();
    ASSERT_EQ(a.Valores->Config().size(), 6);
    EXPECT_FALSE(a.Valores->IsEmpty());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("INT"))->DataType(), TFieldType::ftInteger);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TXT"))->Size(), 300);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NUM"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_NE(ds->FindField(QStringLiteral("IMGDESCRICAO")), nullptr);
    EXPECT_NE(ds->FindField(QStringLiteral("IMGBITMAP")), nullptr);
    EXPECT_EQ(a.Valores->Config().first()->FLargura, 150);
    a.Pedido->Incluir();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("SN"))->AsString(), QStringLiteral("S"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NUM"))->AsFloat(), 0.0);
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("INT"))->IsNull());
}

TEST_F(CamposAdicionais, RequiredFieldMessages)
{
    struct Caso
    {
        QVariant inteiro;
        QVariant texto;
        const char *mensagem;
    };
    const Caso casos[] = {
        {QVariant(), QStringLiteral("abcd"), "O Campo Quantidade deve ser preenchido com valor maior que zero!"},
        {0, QStringLiteral("abcd"), "O Campo Quantidade deve ser preenchido com valor maior que zero!"},
        {5, QStringLiteral("abc"), "O Campo Apelido deve ser preenchido com mais de três caracteres!"},
        {5, QVariant(), "O Campo Apelido deve ser preenchido com mais de três caracteres!"},
        {5, QStringLiteral("abcd"), nullptr},
    };
    for (const Caso &c : casos) {
        Arvore a = Nova();
        a.Pedido->Incluir();
        Poe(a.Valores->DtSet(), "INT", c.inteiro);
        Poe(a.Valores->DtSet(), "TXT", c.texto);
        if (!c.mensagem) {
            EXPECT_NO_THROW(a.Pedido->Gravar());
            continue;
        }
        try {
            a.Pedido->Gravar();
            FAIL() << c.mensagem;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(CamposAdicionais, SavingANewRecordTwiceUpdatesInsteadOfInsertingAgain)
{
    Arvore a = Nova();
    a.Pedido->Incluir();
    Poe(a.Pedido->DtSet(), "DESCRICAO", QStringLiteral("Pedido"));
    Poe(a.Valores->DtSet(), "INT", 5);
    Poe(a.Valores->DtSet(), "TXT", QStringLiteral("primeiro"));
    a.Pedido->Gravar();
    a.Pedido->SendToDB();
    const int id = a.Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_EQ(Linhas(id), 6); // one row per configured field, with the order's key
    EXPECT_EQ(Linhas(), 6);
    EXPECT_EQ(Valor(id, "TXT"), QStringLiteral("primeiro"));
    EXPECT_EQ(Valor(id, "SN"), QStringLiteral("S"));

    a.Pedido->Editar();
    Poe(a.Valores->DtSet(), "TXT", QStringLiteral("segundo"));
    a.Pedido->Gravar();
    a.Pedido->SendToDB();
    EXPECT_EQ(Linhas(), 6);
    EXPECT_EQ(Valor(id, "TXT"), QStringLiteral("segundo"));
}

TEST_F(CamposAdicionais, LoadIgnoresUnknownFieldsAndSaveInsertsFieldsConfiguredLater)
{
    int id = 0;
    {
        Arvore a = Nova();
        a.Pedido->Incluir();
        Poe(a.Valores->DtSet(), "INT", 7);
        Poe(a.Valores->DtSet(), "TXT", QStringLiteral("valor"));
        a.Pedido->Gravar();
        a.Pedido->SendToDB();
        id = a.Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    }
    BD->Transaction()->StartTransaction();
    BD->ExecuteSQL(BD->Transaction(), QStringLiteral("insert into SYS_VALORES_ADICIONAIS (ID, UUID, VALOR, FK_PEDIDO) "
                                                     "values (9999, 'REMOVIDO', 'x', :P)"),
                   {id});
    BD->Transaction()->Commit();
    Configura(7, "NOVO", "Novo", 2, {}, {});

    Arvore b = Nova();
    b.Pedido->LoadFromDB({id});
    b.Valores->LoadFromDB({id});
    TDtSetTemp *ds = b.Valores->DtSet();
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("INT"))->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TXT"))->AsString(), QStringLiteral("valor"));
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("NOVO"))->IsNull());
    EXPECT_EQ(ds->FindField(QStringLiteral("REMOVIDO")), nullptr);
    b.Pedido->Editar();
    Poe(ds, "NOVO", QStringLiteral("chegou"));
    b.Pedido->Gravar();
    b.Pedido->SendToDB();
    EXPECT_EQ(Linhas(id), 8); // six updated, the stray one untouched, one new
    EXPECT_EQ(Valor(id, "NOVO"), QStringLiteral("chegou"));

    b.Valores->LoadFromDB({0});
    EXPECT_TRUE(ds->IsEmpty());
}

TEST_F(CamposAdicionais, FailedTreeSaveKeepsNothingThatWouldSkipTheNextInsert)
{
    Arvore a = Nova();
    bool falha = true;
    a.Pedido->OnAfterSendDB = [&](QObject *) {
        if (falha)
            throw TExceptionValidacao(QStringLiteral("recusado"));
    };
    a.Pedido->Incluir();
    Poe(a.Valores->DtSet(), "INT", 3);
    Poe(a.Valores->DtSet(), "TXT", QStringLiteral("abcd"));
    a.Pedido->Gravar();
    EXPECT_THROW(a.Pedido->SendToDB(), TExceptionValidacao);
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(a.Valores->KeyValues().isEmpty());
    for (TConfigDinamica *c : a.Valores->Config())
        EXPECT_EQ(a.Valores->DtSet()->FieldByName(c->FUUID)->Tag(), 0) << c->FUUID.toStdString();
    falha = false;
    a.Pedido->SendToDB();
    EXPECT_EQ(Linhas(), 6);
}

TEST_F(CamposAdicionais, ImagesAreCheckedAndBlobsReadBackByteForByte)
{
    Arvore a = Nova();
    a.Pedido->Incluir();
    TDtSetTemp *ds = a.Valores->DtSet();
    try {
        Poe(ds, "IMG", QByteArray(100, 'x'));
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Imagem Inválida!"));
    }
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(60, '\0');
    Poe(ds, "IMG", png);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("IMGBITMAP"))->AsBytes(), png);
    Poe(ds, "IMGDESCRICAO", QStringLiteral("foto.png"));
    QByteArray livre;
    for (int i = 0; i < 70000; ++i)
        livre.append(char(i % 256));
    Poe(ds, "LIVRE", livre);
    Poe(ds, "INT", 1);
    Poe(ds, "TXT", QStringLiteral("abcd"));
    a.Pedido->Gravar();
    a.Pedido->SendToDB();
    const int id = a.Pedido->Campo(QStringLiteral("ID"))->AsInteger();

    Arvore b = Nova();
    b.Valores->LoadFromDB({id});
    EXPECT_EQ(b.Valores->DtSet()->FieldByName(QStringLiteral("IMG"))->AsBytes(), png);
    EXPECT_EQ(b.Valores->DtSet()->FieldByName(QStringLiteral("IMGDESCRICAO"))->AsString(), QStringLiteral("foto.png"));
    EXPECT_EQ(b.Valores->DtSet()->FieldByName(QStringLiteral("LIVRE"))->AsBytes(), livre);
    EXPECT_EQ(TBaseSistemaDinamica::FormatoImagem(QByteArray("\xFF\xD8", 2) + QByteArray(50, 'a')), QStringLiteral("JPEG"));
    EXPECT_EQ(TBaseSistemaDinamica::FormatoImagem(QByteArray("GIF89a") + QByteArray(10, 'a')), QString());
}

} // namespace
