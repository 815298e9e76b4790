#include "ui/TIconesFonte.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <optional>

namespace {

struct TMapaIcone
{
    char32_t Codigo;   // the screens' code point
    char32_t Glifo;    // Fork Awesome's glyph
    char32_t Substituto; // plain Unicode sign
};

// Fork Awesome keeps the older icon set's code points for the circles; the
// solid window-close of the newer set is its own "window-close".
constexpr TMapaIcone kMapa[] = {
    {TIconesFonte::ExclamacaoCirculo, 0xF06A, 0x0021},   // !
    {TIconesFonte::FecharCirculo, 0xF057, 0x2715},       // ✕
    {TIconesFonte::InfoCirculo, 0xF05A, 0x2139},         // ℹ
    {TIconesFonte::InterrogacaoCirculo, 0xF059, 0x003F}, // ?
    {TIconesFonte::FecharJanela, 0xF2D3, 0x2715},        // ✕
    {TIconesFonte::Lapis, 0xF040, 0x270E},               // ✎
    {TIconesFonte::Calendario, 0xF073, 0x25A6},          // ▦
    {TIconesFonte::CalendarioParametros, 0xF274, 0x25A6}, // calendar-check
    {TIconesFonte::Celular, 0xF10B, 0x260E},             // ☎
    {TIconesFonte::Copiar, 0xF0C5, 0x29C9},              // ⧉
    {TIconesFonte::Lista, 0xF03A, 0x2630},               // list; ☰
    {TIconesFonte::Borracha, 0xF12D, 0x232B},            // ⌫
    {TIconesFonte::Analise, 0xF201, 0x2197},             // line-chart; ↗
    {TIconesFonte::Pesquisar, 0xF002, 0x2315},           // ⌕
    {TIconesFonte::MaisOpcoes, 0xF0C9, 0x2630},          // bars; ☰
    {TIconesFonte::DuplicarTela, 0xF24D, 0x29C9},        // clone; ⧉
    {TIconesFonte::Compartilhar, 0xF1E0, 0x21AA},        // share-alt; ↪
    {TIconesFonte::Configurar, 0xF013, 0x2699},          // cog; ⚙
    {TIconesFonte::Olho, 0xF06E, 0x25C9},                // ◉
    {TIconesFonte::TeclaApagar, 0xF177, 0x232B},         // long-arrow-left; ⌫
    {TIconesFonte::Teclado, 0xF11C, 0x2328},             // keyboard-o; ⌨
    {TIconesFonte::TecladoNumerico, 0xF1EC, 0x0023},     // calculator; #
    {TIconesFonte::Mais, 0xF067, 0x002B},                // +
    {TIconesFonte::Usuario, 0xF007, 0x263A},             // user; ☺
    {TIconesFonte::Sino, 0xF0F3, 0x266A},                // bell; ♪
    {TIconesFonte::Minimizar, 0xF2D1, 0x2013},           // window-minimize; –
    {TIconesFonte::Sair, 0xF08B, 0x21E5},                // sign-out; ⇥
    {TIconesFonte::Estrela, 0xF005, 0x2605},             // star; ★
    {TIconesFonte::Idioma, 0xF1AB, 0x6587},              // language; 文
    {TIconesFonte::BancoDados, 0xF1C0, 0x26C1},          // database; ⛁
    {TIconesFonte::Nuvem, 0xF0C2, 0x2601},               // cloud; ☁
    {TIconesFonte::Notebook, 0xF109, 0x2328},            // laptop; ⌨
    {TIconesFonte::Ponteiro, 0xF245, 0x2196},            // mouse-pointer; ↖
    {TIconesFonte::SetaDireita, 0xF105, 0x203A},         // angle-right; ›
    {TIconesFonte::SetaEsquerda, 0xF104, 0x2039},        // angle-left; ‹
    {TIconesFonte::Impressora, 0xF02F, 0x2399},          // print; ⎙
    {TIconesFonte::Grafico, 0xF080, 0x2587},             // bar-chart; ▇
};

const QString kFamiliaPadrao = QStringLiteral("ForkAwesome");

bool gSimularAusencia = false;
std::optional<QString> gFamilia;

QString familiaCarregada()
{
    if (gSimularAusencia)
        return {};
    if (gFamilia)
        return *gFamilia;
    QString familia;
    const QStringList familias = QFontDatabase::families();
    for (const QString &f : familias)
        if (f.compare(kFamiliaPadrao, Qt::CaseInsensitive) == 0)
            familia = f;
    if (familia.isEmpty() && QFile::exists(TIconesFonte::ArquivoFonte())) {
        const int id = QFontDatabase::addApplicationFont(TIconesFonte::ArquivoFonte());
        if (id >= 0)
            familia = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    gFamilia = familia;
    return familia;
}

} // namespace

QStringList TIconesFonte::FamiliasTelas()
{
    return {QStringLiteral("Font Awesome 5 Pro Solid"), QStringLiteral("Font Awesome 5 Pro Regular"),
            QStringLiteral("Font Awesome 5 Pro Light")};
}

void TIconesFonte::RegistrarFamilias()
{
    const QString familia = familiaCarregada();
    if (familia.isEmpty())
        return;
    for (const QString &nome : FamiliasTelas())
        QFont::insertSubstitution(nome, familia);
}

QString TIconesFonte::ArquivoFonte()
{
    return QStringLiteral("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf");
}

void TIconesFonte::SimularAusencia(bool pAusente)
{
    gSimularAusencia = pAusente;
    gFamilia.reset();
}

bool TIconesFonte::FontePresente()
{
    return !familiaCarregada().isEmpty();
}

QFont TIconesFonte::Fonte(int pPixelSize)
{
    QFont fonte = QGuiApplication::font();
    const QString familia = familiaCarregada();
    if (!familia.isEmpty())
        fonte.setFamilies({familia});
    fonte.setPixelSize(pPixelSize);
    return fonte;
}

QString TIconesFonte::Glifo(char32_t pCodigo)
{
    const bool presente = FontePresente();
    for (const TMapaIcone &m : kMapa)
        if (m.Codigo == pCodigo) {
            const char32_t c = presente ? m.Glifo : m.Substituto;
            return QString::fromUcs4(&c, 1);
        }
    return QStringLiteral("?");
}
