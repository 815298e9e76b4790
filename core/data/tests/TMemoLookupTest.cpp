#include "core/data/TMemoLookup.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace {

TEST(TMemoLookup, MarksItsMemoWithTheObservationKindAndGoesWithIt)
{
    const TObservacaoTipo tipos[] = {TObservacaoTipo::ObsTp_NotaFiscal, TObservacaoTipo::ObsTp_PedidoVendaCancelado,
                                     TObservacaoTipo::ObsTp_Geral};
    for (const TObservacaoTipo tipo : tipos) {
        auto memo = std::make_unique<QObject>();
        memo->setObjectName(QStringLiteral("Mm_Observacao"));
        new QObject(memo.get()); // an unrelated child is not the mark
        EXPECT_EQ(TMemoLookup::Of(memo.get()), nullptr);
        QPointer<TMemoLookup> marca = new TMemoLookup(memo.get(), tipo);
        EXPECT_EQ(marca->parent(), memo.get());
        EXPECT_EQ(marca->objectName(), QStringLiteral("Mm_Observacao_MemoLookup"));
        EXPECT_EQ(marca->GetTipo(), tipo);
        EXPECT_EQ(TMemoLookup::Of(memo.get()), marca.data());
        memo.reset();
        EXPECT_TRUE(marca.isNull());
    }
    EXPECT_EQ(TMemoLookup::Of(nullptr), nullptr);
    TMemoLookup solta(nullptr, TObservacaoTipo::ObsTp_SPED);
    EXPECT_EQ(solta.objectName(), QStringLiteral("_MemoLookup"));
    EXPECT_EQ(solta.GetTipo(), TObservacaoTipo::ObsTp_SPED);
}

} // namespace
