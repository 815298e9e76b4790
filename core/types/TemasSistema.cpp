#include "core/types/TemasSistema.h"

#include <array>

namespace {

// Colours are written here as 0xRRGGBB and stored the screen's way (red in
// the lowest byte).
constexpr quint32 cor(quint32 rrggbb)
{
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

// The classic table lists its colours already in the stored form (00BBGGRR).
constexpr quint32 kFaceBotao = 0xFF00000F; // the system colour of button faces

// Channel-wise mix of two 0xRRGGBB colours; p is the share of b (0..100).
constexpr quint32 misturar(quint32 a, quint32 b, int p)
{
    quint32 r = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        r |= quint32((ca * (100 - p) + cb * p) / 100) << shift;
    }
    return r;
}

TCoresSistema classico(const char *nome, quint32 titulo, quint32 fundo, quint32 principal, quint32 secundario,
                       quint32 outros, quint32 padrao, quint32 fonte, quint32 fonteTitulo, quint32 fonteSecundaria,
                       quint32 notificacao, quint32 destaque)
{
    TCoresSistema t;
    t.Tipo = TSysTheme::TSysTheme_Padrao;
    t.Descricao = QString::fromUtf8(nome);
    t.CorTitulo = titulo;
    t.CorFundo = fundo;
    t.CorBotaoPrincipal = principal;
    t.CorBotaoSecundario = secundario;
    t.CorBotaoOutros = outros;
    t.CorBotaoPadrao = padrao;
    t.CorFont = fonte;
    t.CorFontTitulo = fonteTitulo;
    t.CorFontSecundaria = fonteSecundaria;
    t.CorNotificacao = notificacao;
    t.CorDestaque = destaque;
    t.FontName = QStringLiteral("Tahoma");
    t.Flat = true;
    t.CorCard = 0xFFFFFF;
    return t;
}

// A dashboard theme from its main colours (0xRRGGBB); the remaining roles
// follow from them so that every text stays readable on its background.
TCoresSistema dashboard(const char *nome, quint32 titulo, quint32 fundo, quint32 principal, quint32 secundario,
                        quint32 destaque, quint32 notificacao, bool escuro)
{
    const quint32 branco = 0xFFFFFF;
    const quint32 fonte = escuro ? 0xEAEAF0 : 0x1E1E24;
    TCoresSistema t;
    t.Tipo = TSysTheme::TSysTheme_Dashboard2;
    t.Descricao = QString::fromUtf8(nome);
    t.CorTitulo = cor(titulo);
    t.CorFundo = cor(fundo);
    t.CorBotaoPrincipal = cor(principal);
    t.CorBotaoSecundario = cor(secundario);
    t.CorBotaoOutros = cor(destaque);
    t.CorBotaoPadrao = cor(escuro ? misturar(fundo, branco, 18) : branco);
    t.CorFont = cor(fonte);
    t.CorFontTitulo = cor(branco);
    t.CorFontSecundaria = cor(escuro ? 0xA8A8B4 : 0x6B6B75);
    t.CorNotificacao = cor(notificacao);
    t.FontName = QStringLiteral("Segoe UI");
    t.ModeloNavegacao = TNavegacao::TNav_Aba;
    t.Flat = true;
    t.CorFonteBotaoPrincipal = cor(branco);
    t.CorFonteBotaoSecundario = cor(branco);
    t.CorFonteBotaoOutros = cor(branco);
    t.CorFonteBotaoPadrao = cor(fonte);
    t.CorCard = cor(escuro ? misturar(fundo, branco, 8) : branco);
    t.CorFonteBotaoPrincipalDesabilitado = cor(misturar(branco, principal, 45));
    t.CorFonteBotaoSecundarioDesabilitado = cor(misturar(branco, secundario, 45));
    t.CorFonteBotaoOutrosDesabilitado = cor(misturar(branco, destaque, 45));
    t.CorFonteBotaoPadraoDesabilitado = cor(escuro ? 0x77777F : 0xA0A0A8);
    t.CorReadOnly = cor(escuro ? misturar(fundo, branco, 12) : misturar(fundo, 0x000000, 5));
    t.CorFontInvertida = cor(escuro ? 0x1E1E24 : branco);
    t.CorDestaque = cor(destaque);
    t.CorFundoEdit = cor(escuro ? misturar(fundo, branco, 14) : branco);
    t.CorFonteTituloDesabilitado = cor(misturar(branco, titulo, 40));
    t.CorFontMenuPrincipal = cor(branco);
    t.CorFontLabelDestaque = cor(escuro ? misturar(principal, branco, 25) : destaque);
    t.CorFocoEdit = cor(escuro ? misturar(fundo, principal, 30) : misturar(branco, principal, 18));
    return t;
}

const std::array<TCoresSistema, TTemasSistema::Quantidade> &tabela()
{
    static const std::array<TCoresSistema, TTemasSistema::Quantidade> temas = {
        classico("Clássico Kelvor", 0xDF9C74, 0xFADECE, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x795324, 0x8C4300),
        classico("Rosa", 0x70609F, 0xB9B3CC, 0xF9B9F8, 0xE0C1FF, 0xA8A8FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x383050, 0x990D96),
        classico("Azeite", 0x487565, 0x72B5D1, 0xE2F5FA, 0xB0CEBC, 0xE0F2D7, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x20332D, 0x104E5C),
        classico("Cinza", 0x797979, 0xC0C0C0, 0xDAB021, 0x74BABA, 0xAEAEFF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x333333, 0x6F6F6F),
        classico("Verde", 0xDF9C74, 0xBFDCBE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x984F23, 0x3C6D3A),
        classico("Azul Escuro", 0xCF6B30, 0xFFA692, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x5F3216, 0x5F3216),
        classico("Rosa Claro", 0xCF6B30, 0xDBDEEC, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x663517, 0x7979FF),
        classico("Lílás", 0xC7730C, 0xFFBFBF, 0xF5BBF7, 0xFFEFBD, 0xB9B9FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x8A5009, 0xE445E9),
        classico("Cinza Claro", 0xC7730C, 0xD3D3D3, 0xF5BBF7, 0xDDF9FF, 0xCBBFFF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x764407, 0x919191),
        classico("Bege", 0xDF9C74, 0xD3E0E4, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0xC5662E, 0x7CA4AF),
        classico("Amarelo Claro", 0xDF9C74, 0xC0ECFE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0xA45526, 0x038DC9),
        classico("Laranja", 0x557AFB, 0x5EAEFF, 0x8FEAF1, 0xBBD1FF, 0x4DE0FF, kFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x053DFA, 0x3C67FB),
        classico("Clássico Farmacia", 0xAA8045, 0xDBC5A6, 0xCFB189, 0xD2E9FF, 0xCCCCFF, kFaceBotao, 0x000000, 0xFFFFFF, 0xECE6D5, 0x2F0000, 0x97713E),
        dashboard("Ocean Blue", 0x0B3C5D, 0xF2F6FA, 0x1D74B5, 0x5DA9DD, 0x0E5E9A, 0xE8A33D, false),
        dashboard("Red Velvet", 0x6D0F1F, 0xFBF3F4, 0xA4161A, 0xD35D6E, 0x7A0E1B, 0xF2A541, false),
        dashboard("Neo Classic", 0x2F3E46, 0xF4F5F0, 0x52796F, 0x84A98C, 0x354F52, 0xD98E04, false),
        dashboard("Cerise Pink", 0x8E1456, 0xFDF2F8, 0xD6246E, 0xF178A9, 0xA3195B, 0x3D9BE9, false),
        dashboard("Sherbet Racer", 0xE4572E, 0xFFF8F0, 0xF3A712, 0x29335C, 0xB8431F, 0x29335C, false),
        dashboard("Bioluminesce", 0x041C32, 0x04293A, 0x00A8B5, 0x1F9E78, 0x00C2CB, 0xF5D547, true),
        dashboard("Champagne Dreams", 0x8C7355, 0xFBF7EF, 0xB08D57, 0xCBB28A, 0x6E5A3F, 0x7D2E46, false),
        dashboard("Snake Eyes", 0x1B1B1B, 0x2B2B2B, 0x5C8A12, 0x3E6B0A, 0x7CB518, 0xE0A526, true),
        dashboard("Gray Storm", 0x37474F, 0xECEFF1, 0x546E7A, 0x78909C, 0x455A64, 0xFFA000, false),
        dashboard("Dragon Egg", 0x1F4E3D, 0xF1F7F2, 0x2E8B57, 0xA68A1F, 0x1F6B47, 0xC0392B, false),
        dashboard("Chili Peppers", 0x8B1E0F, 0xFFF5EE, 0xC62A19, 0x2E7D32, 0x9E2414, 0xF0A202, false),
        dashboard("Nightmare", 0x0D0D12, 0x1A1A24, 0x6C3CE1, 0xA33245, 0x8B5CF6, 0xE5484D, true),
        dashboard("Volcano", 0x2D1B14, 0xFFF4EC, 0xD9481C, 0x8C2F0E, 0xB23A12, 0x2D1B14, false),
    };
    return temas;
}

} // namespace

const TCoresSistema &TTemasSistema::Tema(int pIndice)
{
    return tabela().at(pIndice >= 0 && pIndice < Quantidade ? pIndice : 0);
}

bool TTemasSistema::IsDashboard(int pIndice)
{
    return pIndice >= 0 && pIndice < Quantidade && Tema(pIndice).Tipo == TSysTheme::TSysTheme_Dashboard2;
}

TCoresSistema &GCoresSistema()
{
    static TCoresSistema cores;
    return cores;
}
