#include "ui/mainwindow/TOtr_CoresSistemaTema.h"

#include "core/types/TemasSistema.h"

namespace {

const QString kFonte = QStringLiteral("Tahoma");

bool TemaListado(int pTema)
{
    return pTema >= 0 && pTema < TTemasSistema::Quantidade;
}

} // namespace

const QStringList &TOtr_CoresSistemaTema::ColunasCor()
{
    static const QStringList colunas{
        QStringLiteral("COR_TITULO"),          QStringLiteral("COR_FUNDO"),       QStringLiteral("COR_BOTAO_PRINCIPAL"),
        QStringLiteral("COR_BOTAO_SECUNDARIO"), QStringLiteral("COR_BOTAO_OUTROS"), QStringLiteral("COR_BOTAO_PADRAO"),
        QStringLiteral("COR_FONT"),            QStringLiteral("COR_FONT_TITULO"), QStringLiteral("COR_FONT_SECUNDARIA"),
        QStringLiteral("COR_NOTIFICACAO"),     QStringLiteral("COR_DESTAQUE")};
    return colunas;
}

const QStringList &TOtr_CoresSistemaTema::OpcoesMenuDinamico()
{
    static const QStringList opcoes{QStringLiteral("Automático"), QStringLiteral("Sim"), QStringLiteral("Não")};
    return opcoes;
}

QStringList TOtr_CoresSistemaTema::ItensTema()
{
    QStringList itens{QStringLiteral("Customizado")};
    for (int t = 0; t < TTemasSistema::Quantidade; ++t)
        itens << TTemasSistema::Tema(t).Descricao;
    return itens;
}

int TOtr_CoresSistemaTema::PosicaoDaLinha(const TLinhaTema &pLinha)
{
    const QVariant tema = pLinha.value(QStringLiteral("TEMA"));
    return !tema.isNull() && TemaListado(tema.toInt()) ? tema.toInt() + 1 : kCustomizado;
}

TLinhaTema TOtr_CoresSistemaTema::CoresDoTema(int pTema)
{
    const TCoresSistema &c = TTemasSistema::Tema(pTema);
    const quint32 cores[] = {c.CorTitulo,      c.CorFundo,          c.CorBotaoPrincipal, c.CorBotaoSecundario,
                             c.CorBotaoOutros, c.CorBotaoPadrao,    c.CorFont,           c.CorFontTitulo,
                             c.CorFontSecundaria, c.CorNotificacao, c.CorDestaque};
    TLinhaTema linha;
    for (int i = 0; i < ColunasCor().size(); ++i)
        // The columns are signed 32-bit: a system-colour code keeps its bits.
        linha.insert(ColunasCor().at(i), static_cast<qint32>(cores[i]));
    linha.insert(QStringLiteral("ESTILO_FONT"), c.FontName.isEmpty() ? kFonte : c.FontName);
    return linha;
}

TLinhaTema TOtr_CoresSistemaTema::NovaLinhaUsuario(int pUsuario)
{
    TLinhaTema linha = CoresDoTema(0);
    linha.insert(QStringLiteral("FK_USUARIO"), pUsuario);
    linha.insert(QStringLiteral("TEMA"), 0);
    linha.insert(QStringLiteral("TIPO"), 0);
    linha.insert(QStringLiteral("NOME_TEMA_AVANCADO"), QStringLiteral("Windows"));
    linha.insert(QStringLiteral("MODELO_NAVEGACAO"), 0);
    linha.insert(QStringLiteral("MENU_DINAMICO"), 0);
    return linha;
}

bool TOtr_CoresSistemaTema::AplicarEscolha(TLinhaTema &pLinha, int pPosicao, bool pInserindo,
                                           const TLinhaTema &pCarregada)
{
    if (pPosicao <= kCustomizado)
        return true;
    const int tema = pPosicao - 1;
    const auto copiar = [&pLinha](const TLinhaTema &pCores) {
        for (auto it = pCores.cbegin(); it != pCores.cend(); ++it)
            pLinha.insert(it.key(), it.value());
    };
    if (TTemasSistema::IsDashboard(tema)) {
        if (pInserindo) {
            copiar(CoresDoTema(0));
            pLinha.insert(QStringLiteral("IMAGEM_FUNDO"), QVariant());
        } else {
            for (const QString &coluna : ColunasCor())
                pLinha.insert(coluna, pCarregada.value(coluna));
        }
        return false;
    }
    copiar(CoresDoTema(tema));
    pLinha.insert(QStringLiteral("IMAGEM_FUNDO"), QVariant());
    return true;
}

void TOtr_CoresSistemaTema::PrepararGravacao(TLinhaTema &pLinha, int pPosicao)
{
    pLinha.insert(QStringLiteral("ESTILO_FONT"), kFonte);
    const bool predefinido = pPosicao > kCustomizado && TemaListado(pPosicao - 1);
    pLinha.insert(QStringLiteral("TEMA"), predefinido ? pPosicao - 1 : -1);
    pLinha.insert(QStringLiteral("TIPO"),
                  predefinido ? static_cast<int>(TTemasSistema::Tema(pPosicao - 1).Tipo) : 0);
}
