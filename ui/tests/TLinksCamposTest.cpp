#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TIconesFonte.h"
#include "ui/links/TResizeHook.h"
#include "ui/links/T_LinkCalendarLabel.h"
#include "ui/links/T_IconListEdit.h"
#include "ui/links/T_LinkCopiaIcon.h"
#include "ui/links/Tf_PopUpListEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QDate kHoje = QDate::currentDate();

// Every companion icon is drawn from the icon font the set-up installs, and
// the family names the screens ask for reach that font.
TEST(IconesCampos, GlifosDasCompanhiasVemDaFonteDeIcones)
{
    if (!TIconesFonte::FontePresente())
        GTEST_SKIP() << "icon font not installed";
    TIconesFonte::RegistrarFamilias();
    const QFontMetrics metricas(TIconesFonte::Fonte(16));
    for (char32_t codigo : {TIconesFonte::Calendario, TIconesFonte::CalendarioParametros, TIconesFonte::Celular,
                            TIconesFonte::Copiar, TIconesFonte::Lista, TIconesFonte::Borracha, TIconesFonte::Analise,
                            TIconesFonte::Pesquisar, TIconesFonte::Olho}) {
        SCOPED_TRACE(QString::number(codigo, 16).toStdString());
        const QString glifo = TIconesFonte::Glifo(codigo);
        ASSERT_EQ(glifo.size(), 1);
        EXPECT_TRUE(metricas.inFontUcs4(glifo.at(0).unicode()));
    }
    for (const QString &familia : TIconesFonte::FamiliasTelas())
        EXPECT_FALSE(QFont::substitutes(familia).isEmpty()) << familia.toStdString();
}

struct CasoCalendario
{
    const char *Nome;
    std::function<TCustomEdit *(QWidget *pTela)> Criar;
    bool Abre;
    QDate DataAberta;
    QString TextoAoAbrir; // what the edit shows once the calendar is open
};

TRzEdit *editData(QWidget *pTela, const QString &pTexto, bool pHabilitado = true, bool pSomenteLeitura = false)
{
    auto *e = new TRzEdit(pTela);
    e->setText(pTexto);
    e->setEnabled(pHabilitado);
    e->setReadOnly(pSomenteLeitura);
    return e;
}

class CalendarioTest : public ::testing::TestWithParam<CasoCalendario>
{
};

TEST_P(CalendarioTest, AbreNaDataDoEditOuHoje)
{
    const CasoCalendario &c = GetParam();
    QWidget tela;
    tela.resize(400, 300);
    TCustomEdit *edit = c.Criar(&tela);
    edit->setGeometry(10, 10, 120, 21);
    auto *icone = new T_LinkCalendarLabel(&tela);
    icone->SetParentEdit(edit);
    tela.show();
    icone->AbrirCalendario();
    const bool aberto = icone->Calendario() && icone->Calendario()->isVisible();
    EXPECT_EQ(aberto, c.Abre);
    if (aberto)
        EXPECT_EQ(icone->Calendario()->selectedDate(), c.DataAberta);
    EXPECT_EQ(edit->text(), c.TextoAoAbrir);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalendarioTest,
    ::testing::Values(
        CasoCalendario{"VazioAbreHoje", [](QWidget *t) { return editData(t, QString()); }, true, kHoje, QString()},
        CasoCalendario{"MascaraVaziaAbreHoje", [](QWidget *t) { return editData(t, QStringLiteral("  /  /    ")); },
                       true, kHoje, QStringLiteral("  /  /    ")},
        CasoCalendario{"DataDoEdit", [](QWidget *t) { return editData(t, QStringLiteral("10/03/2025")); }, true,
                       QDate(2025, 3, 10), QStringLiteral("10/03/2025")},
        CasoCalendario{"LigadoVazioRecebeHojeNaHora",
                       [](QWidget *t) {
                           auto *tabela = new TMemTable(t);
                           tabela->FieldDefs().Add("VENCIMENTO", TFieldType::ftDate);
                           tabela->CreateDataSet();
                           tabela->Append();
                           auto *e = new TRzDBEdit(t);
                           e->SetDataSource(tabela);
                           e->SetDataField(QStringLiteral("VENCIMENTO"));
                           return e;
                       },
                       true, kHoje, kHoje.toString(QStringLiteral("dd/MM/yyyy"))},
        CasoCalendario{"DesabilitadoIgnora",
                       [](QWidget *t) { return editData(t, QStringLiteral("10/03/2025"), false); }, false, QDate(),
                       QStringLiteral("10/03/2025")},
        CasoCalendario{"SomenteLeituraIgnora",
                       [](QWidget *t) { return editData(t, QString(), true, true); }, false, QDate(), QString()}),
    [](const auto &info) { return std::string(info.param.Nome); });

TEST(IconesCampos, DiaEscolhidoVaiParaOCampoLigadoEmEdicao)
{
    TMemTable tabela;
    tabela.FieldDefs().Add("VENCIMENTO", TFieldType::ftDate);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.Post();
    ASSERT_EQ(tabela.State(), TDataSetState::dsBrowse);
    QWidget tela;
    auto *edit = new TRzDBEdit(&tela);
    edit->SetDataSource(&tabela);
    edit->SetDataField(QStringLiteral("VENCIMENTO"));
    auto *icone = new T_LinkCalendarLabel(&tela);
    icone->SetParentEdit(edit);
    icone->EscolherData(QDate(2026, 1, 15));
    EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("VENCIMENTO"))->AsDateTime().date(), QDate(2026, 1, 15));
}

TEST(IconesCampos, CopiaDeRotuloVazioNaoCopiaNemAvisa)
{
    const TDialogosMensagem salvos = TDialogosMensagem::Atuais();
    QStringList toasts;
    TDialogosMensagem::Atuais().Toast = [&](const QString &t, int) { toasts << t; };
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    QWidget tela;
    auto *rotulo = new TRzLabel(&tela);
    auto *icone = new T_LinkCopiaIcon(&tela);
    icone->SetOwnerLabel(rotulo);
    EXPECT_FALSE(icone->Copiar());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));
    rotulo->setText(QStringLiteral("12.345.678/0001-90"));
    EXPECT_TRUE(icone->Copiar());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Texto copiado para área de transferência")});
    TDialogosMensagem::Atuais() = salvos;
}

// A screen with its own resize handling.
class TelaComResize : public QWidget
{
public:
    int Redimensionamentos = 0;

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        ++Redimensionamentos;
        QWidget::resizeEvent(e);
    }
};

TEST(IconesCampos, GanchoDeResizeUmPorTelaRealinhaIconesEMantemOHandlerDaTela)
{
    TelaComResize tela;
    tela.resize(300, 200);
    auto *edit = new TRzEdit(&tela);
    edit->setGeometry(10, 10, 120, 21);
    auto *icone = new T_LinkCalendarLabel(&tela);
    icone->Ancorar(edit, [](const QWidget &d) { return QRect(d.x() + d.width() - 16, d.y() + 2, 14, d.height() - 4); });
    const QRect lugar = icone->geometry();

    TResizeHook::Inject(&tela);
    TResizeHook::Inject(&tela);
    EXPECT_EQ(tela.findChildren<TFormResizeHook *>().size(), 1);

    icone->move(200, 150); // left out of place by something that ignored the anchor
    tela.show();
    const int antes = tela.Redimensionamentos;
    tela.resize(320, 240);
    tela.resize(340, 260);
    QCoreApplication::processEvents();
    EXPECT_GT(tela.Redimensionamentos, antes);
    EXPECT_EQ(icone->geometry(), lugar);
}

} // namespace

namespace {

TEST(IconesCampos, DicaDaListaApareceAoLadoDoIconeEnquantoOMouseEstaSobreEle)
{
    QWidget tela;
    tela.resize(300, 100);
    auto *icone = new T_IconListEdit(&tela);
    icone->setGeometry(100, 10, 19, 19);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), icone->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(icone, &entrada);
    ASSERT_TRUE(icone->PopUp()->isVisible());
    EXPECT_EQ(icone->PopUp()->pos(), icone->mapToGlobal(QPoint(icone->width() + 3, 0)));
    EXPECT_EQ(icone->PopUp()->size(), QSize(282, 123));
    EXPECT_TRUE(Tf_PopUpListEdit::Texto().startsWith(QStringLiteral("Este campo aceita mais \nde um valor")));
    QEvent saida(QEvent::Leave);
    QCoreApplication::sendEvent(icone, &saida);
    EXPECT_FALSE(icone->PopUp()->isVisible());
}

} // namespace
