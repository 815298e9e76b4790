#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, InternalErrorTableHoldsTheSystemTexts)
{
    struct Case { TErroInternoMsg kind; const char *text; };
    const Case cases[] = {
        {TErroInternoMsg::ErrIntMsg_ViolacaoSingleton, "Violação do padrao singleton!"},
        {TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel, "Recurso não Disponível!"},
        {TErroInternoMsg::ErrIntMsg_FalhaDeDefinicaoDeClasse, "Falha na definição de classe!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TExceptionErroInterno::CreateErroInterno(c.kind).Message(), QString::fromUtf8(c.text));
    EXPECT_THROW(TExceptionErroInterno::CreateErroInterno(static_cast<TErroInternoMsg>(3)),
                 EExceptionInternalError);
}

TEST(Exceptions, UserMessageClassesAreToldApartByClass)
{
    EXPECT_TRUE(IsUserMessageException(TExceptionValidacao("x")));
    EXPECT_TRUE(IsUserMessageException(TExceptionPDVMsg("x")));
    EXPECT_TRUE(IsUserMessageException(TExceptionTravaVendaSemEstoque("x")));
    EXPECT_TRUE(IsUserMessageException(TExceptionTravaVendaSemEstoqueOnAgrupamento("x")));
    EXPECT_FALSE(IsUserMessageException(EExceptionValidation("Informe a Empresa!")));
    EXPECT_FALSE(IsUserMessageException(TExceptionErroInterno("x")));
    EXPECT_FALSE(IsUserMessageException(std::runtime_error("x")));

    EXPECT_TRUE(IsValidationException(TExceptionValidacao("x")));
    EXPECT_FALSE(IsValidationException(TExceptionPDVMsg("x")));
}

TEST(Exceptions, MessageAndClassNameSurviveCatchingByBase)
{
    try {
        throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Sem estoque: açúcar"));
    } catch (const std::exception &e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Sem estoque: açúcar"));
        EXPECT_EQ(ExceptionClassName(e), QStringLiteral("TExceptionTravaVendaSemEstoqueOnAgrupamento"));
        EXPECT_STREQ(e.what(), "Sem estoque: açúcar");
    }
}
