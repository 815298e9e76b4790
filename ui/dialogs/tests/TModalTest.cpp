#include "core/types/Exceptions.h"
#include "platform/dataset/DataSetExceptions.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TModal.h"
#include "ui/IMainFormEscurecer.h"
#include "ui/main/TfMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

#include <memory>

namespace {

// A main window that dims itself as the dashboard one does: one black
// overlay at alpha 160 for any number of requests, taking clicks only when
// asked, gone when the last request is released.
class JanelaEscurecida : public TfMainSimples, public IMainFormEscurecer
{
public:
    bool EscurecerTela(bool pEscurecer, bool pOverlayClicavel) override
    {
        if (pEscurecer) {
            if (FOverlay)
                return false;
            ++FPedidos;
            FOverlay = new QWidget(this);
            FOverlay->setAutoFillBackground(true);
            QPalette p = FOverlay->palette();
            p.setColor(QPalette::Window, QColor(0, 0, 0, 160));
            FOverlay->setPalette(p);
            FOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, !pOverlayClicavel);
            FOverlay->setGeometry(rect());
            FOverlay->show();
            return true;
        }
        if (--FPedidos < 1 && FOverlay) {
            FPedidos = 0;
            delete FOverlay;
            FOverlay = nullptr;
        }
        return true;
    }
    QWidget *Overlay() const { return FOverlay; }

private:
    QWidget *FOverlay = nullptr;
    int FPedidos = 0;
};

class Modal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        principal = std::make_unique<JanelaEscurecida>();
        principal->resize(800, 600);
        principal->show();
        TPF_Interface::SetFormPrincipal(principal.get());
        TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) { erros << ExceptionMessage(e); };
        TDialogosMensagem::Atuais().ExcecaoDashboard = TDialogosMensagem::Atuais().Excecao;
    }
    void TearDown() override
    {
        TPF_Interface::SetFormPrincipal(nullptr);
        TPF_Interface::CoresSistema() = TCoresSistema();
        TDialogosMensagem::Atuais() = dialogos;
    }
    std::unique_ptr<JanelaEscurecida> principal;
    TDialogosMensagem dialogos;
    QStringList erros;
};

TEST_F(Modal, OnlyTheFirstDialogOfAStackDimsAndItsClosingUndims)
{
    TModal primeiro, segundo;
    primeiro.show();
    EXPECT_TRUE(primeiro.Escureceu());
    EXPECT_TRUE(primeiro.Aberto());
    ASSERT_NE(principal->Overlay(), nullptr);
    EXPECT_EQ(principal->Overlay()->palette().color(QPalette::Window), QColor(0, 0, 0, 160));
    EXPECT_TRUE(principal->Overlay()->testAttribute(Qt::WA_TransparentForMouseEvents)); // not clickable
    segundo.show();
    EXPECT_FALSE(segundo.Escureceu());
    segundo.done(2);
    EXPECT_NE(principal->Overlay(), nullptr);
    primeiro.done(1);
    EXPECT_EQ(principal->Overlay(), nullptr);
    EXPECT_FALSE(primeiro.Escureceu());
    // Shown again, the cycle repeats.
    primeiro.show();
    EXPECT_NE(principal->Overlay(), nullptr);
    primeiro.done(1);
    EXPECT_EQ(principal->Overlay(), nullptr);
}

TEST_F(Modal, FreeingADimmingDialogRemovesTheOverlay)
{
    auto dialogo = std::make_unique<TModal>();
    dialogo->show();
    ASSERT_NE(principal->Overlay(), nullptr);
    dialogo.reset();
    EXPECT_EQ(principal->Overlay(), nullptr);
}

TEST_F(Modal, NoDimmingUnderOtherThemesWithoutAMainFormOrWhenTheDialogOptsOut)
{
    TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    {
        TModal d;
        d.show();
        EXPECT_FALSE(d.Escureceu());
        EXPECT_FALSE(d.Aberto());
        EXPECT_EQ(principal->Overlay(), nullptr);
    }
    TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    TPF_Interface::SetFormPrincipal(nullptr);
    {
        TModal d;
        d.show();
        EXPECT_FALSE(d.Escureceu());
    }
    QMainWindow comum;
    TPF_Interface::SetFormPrincipal(&comum);
    {
        TModal d;
        d.show();
        EXPECT_FALSE(d.Escureceu());
    }
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Modal, ShowHandlerErrors)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> lanca;
        const char *mensagem; // nullptr: silent
        bool mesmaClasse;
    };
    const Caso casos[] = {
        {"abort", [] { throw EAbort(QStringLiteral("x")); }, nullptr, false},
        {"point of sale", [] { throw TExceptionPDVMsg(QStringLiteral("Venda bloqueada")); }, "Venda bloqueada", true},
        {"other", [] { throw TExceptionValidacao(QStringLiteral("falhou")); }, "Erro no \"onShow\" da tela :falhou", false},
    };
    for (const Caso &c : casos) {
        TModal d;
        d.OnShow = [&](QObject *) { c.lanca(); };
        try {
            d.FormShow(&d);
            EXPECT_EQ(c.mensagem, nullptr) << c.nome;
        } catch (const TExceptionPDVMsg &e) {
            EXPECT_TRUE(c.mesmaClasse) << c.nome;
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        } catch (const TExceptionValidacao &e) {
            ASSERT_NE(c.mensagem, nullptr) << c.nome;
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem)) << c.nome;
        }
    }
    // Shown through Qt, the error reaches the exception handler and the dialog stays open.
    TModal d;
    d.OnShow = [](QObject *) { throw TExceptionValidacao(QStringLiteral("falhou")); };
    d.show();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(erros, QStringList{QStringLiteral("Erro no \"onShow\" da tela :falhou")});
}

TEST_F(Modal, CloseHandlerRunsBeforeTheUndimming)
{
    TModal d;
    bool escurecidoNoFechar = false;
    d.OnClose = [&](QObject *, int &) { escurecidoNoFechar = principal->Overlay() != nullptr; };
    d.show();
    d.close();
    EXPECT_TRUE(escurecidoNoFechar);
    EXPECT_EQ(principal->Overlay(), nullptr);
}

TEST_F(Modal, ClickableOverlayWhenTheDialogAsks)
{
    class TAlerta : public TModalEscurecer
    {
    public:
        TAlerta() { FHabilitarOverlayClicavel = true; }
    } alerta;
    alerta.show();
    ASSERT_NE(principal->Overlay(), nullptr);
    EXPECT_FALSE(principal->Overlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
