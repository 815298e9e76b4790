#pragma once
// The icons of the system are glyphs of an icon font, named by the code
// points of the commercial icon fonts the screens were drawn with. Those
// fonts cannot be shipped; this table maps each code point to the glyph of
// the open icon font the set-up installs (Fork Awesome), and to a plain
// Unicode sign drawn in the ordinary font when that font is absent.

#include <QFont>
#include <QString>
#include <QStringList>

class TIconesFonte
{
public:
    TIconesFonte() = delete;

    // Code points as the screens name them.
    static constexpr char32_t ExclamacaoCirculo = 0xF06A;
    static constexpr char32_t FecharCirculo = 0xF057;
    static constexpr char32_t InfoCirculo = 0xF05A;
    static constexpr char32_t InterrogacaoCirculo = 0xF059;
    static constexpr char32_t FecharJanela = 0xF410;
    static constexpr char32_t Lapis = 0xF040;
    // Companion icons beside fields, labels and memos.
    static constexpr char32_t Calendario = 0xF073;
    static constexpr char32_t CalendarioParametros = 0xF334;
    static constexpr char32_t Celular = 0xF10B;
    static constexpr char32_t Copiar = 0xF0C5;
    static constexpr char32_t Lista = 0xF4B2;
    static constexpr char32_t Borracha = 0xF12D;
    static constexpr char32_t Analise = 0xF643;
    static constexpr char32_t Pesquisar = 0xF002;
    static constexpr char32_t Olho = 0xF06E;
    static constexpr char32_t Mais = 0xF067;
    // Links of screens and grids.
    static constexpr char32_t MaisOpcoes = 0xF0C9;
    static constexpr char32_t DuplicarTela = 0xF24D;
    static constexpr char32_t Compartilhar = 0xF1E0;
    static constexpr char32_t Configurar = 0xF013;
    // The on-screen keyboard's keys: backspace, keyboard, back to the pad.
    static constexpr char32_t TeclaApagar = 0xF55A;
    static constexpr char32_t Teclado = 0xF11C;
    static constexpr char32_t TecladoNumerico = 0xE7CC;
    // The dashboard main window's menus and bar.
    static constexpr char32_t Usuario = 0xF007;
    static constexpr char32_t Sino = 0xF0F3;
    static constexpr char32_t Minimizar = 0xF2D0;
    static constexpr char32_t Sair = 0xF08B;
    static constexpr char32_t Estrela = 0xF005;
    static constexpr char32_t Idioma = 0xF1AB;
    static constexpr char32_t BancoDados = 0xF1C0;
    static constexpr char32_t Nuvem = 0xF0C2;
    static constexpr char32_t Notebook = 0xF109;
    static constexpr char32_t Ponteiro = 0xF245;
    static constexpr char32_t SetaDireita = 0xF105;
    static constexpr char32_t SetaEsquerda = 0xF104;
    static constexpr char32_t Impressora = 0xF02F;
    static constexpr char32_t Grafico = 0xF080;

    // True when the icon font can be drawn in this process.
    static bool FontePresente();
    // The family to draw the glyphs with (the ordinary font's when the icon
    // font is absent), at a pixel size.
    static QFont Fonte(int pPixelSize);
    // The text to draw for a code point: the icon font's glyph, or the
    // stand-in sign; an unknown code point gives "?".
    static QString Glifo(char32_t pCodigo);

    // The family names the screens draw icons with; each is made an alias
    // of the icon font so that a font set by name also finds its glyphs.
    static QStringList FamiliasTelas();
    static void RegistrarFamilias();

    // Where the icon font is looked for when the system does not list it.
    static QString ArquivoFonte();
    // Tests: pretend the font is absent (true) or look again (false).
    static void SimularAusencia(bool pAusente);
};
