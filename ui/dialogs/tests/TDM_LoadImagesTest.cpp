#include "ui/dialogs/TDM_LoadImages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(LoadImages, EveryPictureIsLoadedInItsShape)
{
    struct Caso
    {
        const char *nome;
        const QPixmap &imagem;
        QSize tamanho;
    };
    const Caso casos[] = {
        {"add", TDM_LoadImages::getImagemAdd(), QSize(16, 16)},
        {"lupa", TDM_LoadImages::getImagemLupaDashboard2(), QSize(16, 16)},
        {"lupa grande", TDM_LoadImages::getImagemLupaGrandeDashboard2(), QSize(32, 32)},
        {"sem imagem", TDM_LoadImages::getNoImageGuest(), QSize(128, 128)},
    };
    for (const Caso &c : casos) {
        EXPECT_FALSE(c.imagem.isNull()) << c.nome;
        EXPECT_EQ(c.imagem.size(), c.tamanho) << c.nome;
    }
    // The same object each time: one instance for the program.
    EXPECT_EQ(&TDM_LoadImages::getImagemAdd(), &TDM_LoadImages::getImagemAdd());
}

TEST(LoadImages, TheAdvertisingSetsHaveFourPicturesAndRefuseOtherIndexes)
{
    struct Colecao
    {
        const char *nome;
        std::function<const QPixmap &(int)> item;
        QSize tamanho;
    };
    const Colecao colecoes[] = {
        {"vertical", &TDM_LoadImages::getPropagandaVertical, QSize(270, 480)},
        {"4:3", &TDM_LoadImages::getPropaganda4por3, QSize(480, 360)},
        {"16:9", &TDM_LoadImages::getPropaganda16por9, QSize(480, 270)},
    };
    for (const Colecao &c : colecoes) {
        SCOPED_TRACE(c.nome);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.item(i).size(), c.tamanho) << i;
        EXPECT_NE(c.item(0).toImage(), c.item(1).toImage());
        EXPECT_THROW(c.item(-1), EListError);
        EXPECT_THROW(c.item(4), EListError);
    }
}

} // namespace
