#include "ui/forms/TTemaInicial.h"

#include "access/T_Login.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TPF_Versao.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Geral.h"

#include <QFileInfo>

namespace {

const QString kSecao = QStringLiteral("TEMA");

// Dashboard: the whole look of the entry travels, including the dashboard
// colours of buttons, cards and labels.
void copiarDashboard(TCoresSistema &c, const TCoresSistema &t)
{
    c.CorTitulo = t.CorTitulo;
    c.CorFundo = t.CorFundo;
    c.CorBotaoPrincipal = t.CorBotaoPrincipal;
    c.CorBotaoSecundario = t.CorBotaoSecundario;
    c.CorBotaoOutros = t.CorBotaoOutros;
    c.CorBotaoPadrao = t.CorBotaoPadrao;
    c.CorFont = t.CorFont;
    c.CorFontTitulo = t.CorFontTitulo;
    c.FontName = t.FontName;
    c.ModeloNavegacao = t.ModeloNavegacao;
    c.CorNotificacao = t.CorNotificacao;
    c.CorFonteBotaoPrincipal = t.CorFonteBotaoPrincipal;
    c.CorFonteBotaoSecundario = t.CorFonteBotaoSecundario;
    c.CorFonteBotaoOutros = t.CorFonteBotaoOutros;
    c.CorFonteBotaoPadrao = t.CorFonteBotaoPadrao;
    c.CorCard = t.CorCard;
    c.CorFonteBotaoPrincipalDesabilitado = t.CorFonteBotaoPrincipalDesabilitado;
    c.CorFonteBotaoSecundarioDesabilitado = t.CorFonteBotaoSecundarioDesabilitado;
    c.CorFonteBotaoOutrosDesabilitado = t.CorFonteBotaoOutrosDesabilitado;
    c.CorFonteBotaoPadraoDesabilitado = t.CorFonteBotaoPadraoDesabilitado;
    c.CorReadOnly = t.CorReadOnly;
    c.CorFontInvertida = t.CorFontInvertida;
    c.CorDestaque = t.CorDestaque;
    c.CorFundoEdit = t.CorFundoEdit;
    c.CorFonteTituloDesabilitado = t.CorFonteTituloDesabilitado;
    c.CorFontMenuPrincipal = t.CorFontMenuPrincipal;
    c.CorFontLabelDestaque = t.CorFontLabelDestaque;
    c.CorFocoEdit = t.CorFocoEdit;
}

// Classic: the seven base colours and the few others the classic screens read.
void copiarClassico(TCoresSistema &c, const TCoresSistema &t)
{
    c.CorTitulo = t.CorTitulo;
    c.CorFundo = t.CorFundo;
    c.CorBotaoPrincipal = t.CorBotaoPrincipal;
    c.CorBotaoSecundario = t.CorBotaoSecundario;
    c.CorBotaoOutros = t.CorBotaoOutros;
    c.CorBotaoPadrao = t.CorBotaoPadrao;
    c.CorFont = t.CorFont;
    c.FontName = t.FontName;
    c.ModeloNavegacao = t.ModeloNavegacao;
    c.CorNotificacao = t.CorNotificacao;
    c.CorDestaque = t.CorDestaque;
    c.CorFontLabelDestaque = 0;
    c.CorCard = 0xFFFFFF;
}

} // namespace

bool TTemaInicial::DashboardPermitido()
{
    return TPF_Geral::SistemaCompativelDashboard2()
           && TPF_Versao::GetCurrentVersionInformation().LegalCopyright == QStringLiteral("KelvorGenerico");
}

int TTemaInicial::Carregar(TCoresSistema &pCores, const QString &pArquivo, bool pDashboardPermitido)
{
    int indice = TTemasSistema::DashboardPadrao;
    pCores.Tipo = TSysTheme::TSysTheme_Padrao;
    if (pDashboardPermitido) {
        const TIniFile ini(pArquivo);
        if (ini.ReadString(kSecao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S")) == QLatin1String("S")) {
            pCores.Tipo = TSysTheme::TSysTheme_Dashboard2;
            indice = ini.ReadInteger(kSecao, QStringLiteral("TIPO"), TTemasSistema::DashboardPadrao);
        } else {
            indice = ini.ReadInteger(kSecao, QStringLiteral("TIPO"), 0);
        }
        if (ini.ReadString(kSecao, QStringLiteral("UTILIZA_TOUCH_NEW"), QStringLiteral("N")) == QLatin1String("S"))
            TDadosGerais::Instance()->SetSistemaTouchNew(true);
    }
    pCores.Flat = true;
    pCores.ThemaAvancado.clear();
    pCores.ImagemInicial.reset();
    pCores.KeyboardSize = 100;
    // An index naming no entry of the table falls back to the default, as a
    // classic entry asked for the dashboard does.
    if (indice < 0 || indice >= TTemasSistema::Quantidade)
        indice = TTemasSistema::DashboardPadrao;
    if (pCores.Tipo == TSysTheme::TSysTheme_Dashboard2) {
        if (!TTemasSistema::IsDashboard(indice))
            indice = TTemasSistema::DashboardPadrao;
        copiarDashboard(pCores, TTemasSistema::Tema(indice));
    } else {
        copiarClassico(pCores, TTemasSistema::Tema(indice));
    }
    return indice;
}

int TTemaInicial::Aplicar()
{
    // A first start with no theme recorded yet keeps the classic look (with
    // the default entry's colours): the dashboard main window has no menus of
    // its own yet, so only a theme a login recorded opens it.
    const QString arquivo = T_Login::ArquivoTema();
    return Carregar(GCoresSistema(), arquivo, DashboardPermitido() && QFileInfo::exists(arquivo));
}
