#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"

#include "core/shell/TOtr_Consulta.h"
#include "core/types/Constante.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_String.h"
#include "ui/mainwindow/TOtr_MainControllerGenerica.h"

#include <algorithm>
#include <memory>

std::function<QObject *()> TOtr_GlobalSearchMenu::FabricaPopup;
std::function<QList<QObject *>()> TOtr_GlobalSearchMenu::ComponentesFormPrincipal;

TOtr_GlobalSearchMenu *TOtr_GlobalSearchMenu::getInstance()
{
    // Lives to the end of the process, as the popup's lists must.
    static TOtr_GlobalSearchMenu *instancia = new TOtr_GlobalSearchMenu;
    return instancia;
}

TOtr_GlobalSearchMenu::~TOtr_GlobalSearchMenu()
{
    FreeAndNilSearchMenu();
}

QObject *TOtr_GlobalSearchMenu::GetMenuCentral()
{
    if (!FMenuCentral && FabricaPopup) {
        FMenuCentral = FabricaPopup();
        FOrdenado = false;
    }
    return FMenuCentral;
}

IPopupPesquisa *TOtr_GlobalSearchMenu::Popup()
{
    return dynamic_cast<IPopupPesquisa *>(GetMenuCentral());
}

void TOtr_GlobalSearchMenu::FreeAndNilSearchMenu()
{
    delete FMenuCentral.data();
    FMenuCentral = nullptr;
    FOrdenado = false;
}

void TOtr_GlobalSearchMenu::Limpar()
{
    Eventos.clear();
    EventosOrdenados.clear();
    EventosMaisAcessadas.clear();
    FOrdenado = false;
}

void TOtr_GlobalSearchMenu::SetMenuItens()
{
    TOtr_Consulta::CriaPesquisaIni();
    IPopupPesquisa *popup = Popup();
    const TIniFile ini(ArquivoPesquisaIni());
    Limpar();
    if (popup && ComponentesFormPrincipal)
        for (QObject *componente : ComponentesFormPrincipal())
            popup->AddListaSetEvento(componente, const_cast<TIniFile *>(&ini));
    OrdenarMaisAcessadas();
}

void TOtr_GlobalSearchMenu::AdicionarEvento(const TItemPesquisavel &pItem, const TIniFile *pIni)
{
    // Entries of the most-used list and the notice panel are reached otherwise.
    if (!pItem.Menu || !pItem.Enabled || !pItem.Visivel || !pItem.Evento)
        return;
    if (pItem.NomeMenu == u"Mn_MaisAcessadas" || pItem.Nome == u"Mn_UsuarioPainelAviso")
        return;
    TEventoPesquisa e;
    e.FEvento = pItem.Evento;
    e.FMenu = pItem.Menu;
    e.Caption = SemEcomercial(pItem.Caption);
    for (const QString &a : pItem.Ancestrais.first(qMin<qsizetype>(3, pItem.Ancestrais.size())))
        e.Ancestrais.append(SemEcomercial(a));
    e.Caminho = CaminhoMenu(e.Caption, e.Ancestrais);
    e.CaptionBusca = Normalizar(e.Caption);
    e.FNiveis = ContarNiveis(e.Ancestrais);
    if (pIni) {
        bool ok = false;
        const int n = pIni->ReadString(TOtr_MainControllerGenerica::SecaoPesquisa(), pItem.Nome, QStringLiteral("0"))
                          .trimmed()
                          .toInt(&ok);
        e.FAcessos = ok ? n : 0;
    }
    Eventos.append(std::move(e));
}

void TOtr_GlobalSearchMenu::OrdenarMaisAcessadas()
{
    std::stable_sort(Eventos.begin(), Eventos.end(),
                     [](const TEventoPesquisa &a, const TEventoPesquisa &b) { return a.FAcessos > b.FAcessos; });
    EventosMaisAcessadas = Eventos.first(qMin<qsizetype>(10, Eventos.size()));
}

QList<int> TOtr_GlobalSearchMenu::IndicesMaisAcessadas() const
{
    QList<int> indices;
    for (int i = 0; i < qMin<qsizetype>(10, EventosMaisAcessadas.size()); ++i)
        if (EventosMaisAcessadas.at(i).FAcessos > 0)
            indices.append(i);
    return indices;
}

void TOtr_GlobalSearchMenu::OrdenarPorNiveis()
{
    std::stable_sort(Eventos.begin(), Eventos.end(),
                     [](const TEventoPesquisa &a, const TEventoPesquisa &b) { return a.FNiveis < b.FNiveis; });
}

QList<int> TOtr_GlobalSearchMenu::ResultadosClassico(const QString &pTexto, int pMaximo)
{
    const QString termo = Normalizar(pTexto);
    const QStringList palavras = Palavras(termo);
    OrdenarPorNiveis();
    std::stable_partition(Eventos.begin(), Eventos.end(),
                          [&termo](const TEventoPesquisa &e) { return e.CaptionBusca.contains(termo); });
    QList<int> indices;
    for (int i = 0; i < Eventos.size(); ++i) {
        TEventoPesquisa &e = Eventos[i];
        e.FEventoFiltrado = Combina(e.Caminho, termo, palavras);
        if (e.FEventoFiltrado && indices.size() < pMaximo)
            indices.append(i);
    }
    return indices;
}

QList<int> TOtr_GlobalSearchMenu::ResultadosDashboard(const QString &pTexto, int pMaximo)
{
    const QString termo = Normalizar(pTexto);
    const QStringList palavras = Palavras(termo);
    if (!FOrdenado) {
        OrdenarPorNiveis();
        FOrdenado = true;
    }
    EventosOrdenados = Eventos;
    // Captions holding the whole term first, in their depth order; only as
    // many as can be shown (and one more) are moved.
    int frente = 0;
    for (int i = 0; i < EventosOrdenados.size() && frente <= pMaximo; ++i)
        if (EventosOrdenados.at(i).CaptionBusca.contains(termo)) {
            EventosOrdenados.move(i, frente);
            ++frente;
        }
    QList<int> indices;
    int marcados = 0;
    for (int i = 0; i < EventosOrdenados.size(); ++i) {
        TEventoPesquisa &e = EventosOrdenados[i];
        e.FEventoFiltrado = false;
        if (marcados > pMaximo)
            continue;
        e.FEventoFiltrado = Combina(e.Caminho, termo, palavras);
        if (!e.FEventoFiltrado)
            continue;
        ++marcados;
        if (indices.size() < pMaximo)
            indices.append(i);
    }
    return indices;
}

void TOtr_GlobalSearchMenu::Abrir(const TEventoPesquisa &pEvento)
{
    // The entry as the menu holds it now (a rebuilt list keeps the same entries).
    const auto it = std::find_if(Eventos.cbegin(), Eventos.cend(), [&pEvento](const TEventoPesquisa &e) {
        return e.FMenu && e.FMenu == pEvento.FMenu && e.FEvento;
    });
    if (it == Eventos.cend())
        return;
    const auto evento = it->FEvento;
    QObject *menu = it->FMenu;
    evento(menu);
}

void TOtr_GlobalSearchMenu::OpenCentral(const QString &pTexto)
{
    IPopupPesquisa *popup = Popup();
    if (!popup)
        return;
    if (!pTexto.isEmpty())
        popup->setEdPesquisaText(pTexto);
    if (popup->getPesquisaText().isEmpty())
        popup->MostrarTelasMaisAcessadas();
    else
        popup->MostrarTelasPesquisadas();
    popup->Mostrar();
}

bool TOtr_GlobalSearchMenu::PopupVisivel() const
{
    const auto *popup = dynamic_cast<const IPopupPesquisa *>(FMenuCentral.data());
    return popup && popup->Mostrando();
}

QString TOtr_GlobalSearchMenu::Normalizar(const QString &pTexto)
{
    return TPF_String::SemAcento(pTexto.trimmed()).toUpper();
}

QString TOtr_GlobalSearchMenu::SemEcomercial(const QString &pTexto)
{
    return QString(pTexto).remove(u'&');
}

QString TOtr_GlobalSearchMenu::CaminhoMenu(const QString &pCaption, const QStringList &pAncestrais)
{
    QString caminho;
    for (qsizetype i = qMin<qsizetype>(3, pAncestrais.size()) - 1; i >= 0; --i)
        if (!pAncestrais.at(i).trimmed().isEmpty())
            caminho += SemEcomercial(pAncestrais.at(i)) + QStringLiteral(" ->");
    caminho += SemEcomercial(pCaption);
    return Normalizar(caminho);
}

int TOtr_GlobalSearchMenu::ContarNiveis(const QStringList &pAncestrais)
{
    int niveis = 1;
    for (qsizetype i = 0; i < qMin<qsizetype>(3, pAncestrais.size()); ++i)
        if (!pAncestrais.at(i).trimmed().isEmpty())
            ++niveis;
    return niveis;
}

bool TOtr_GlobalSearchMenu::Combina(const QString &pCaminho, const QString &pTermo)
{
    return Combina(pCaminho, pTermo, Palavras(pTermo));
}

QStringList TOtr_GlobalSearchMenu::Palavras(const QString &pTermo)
{
    QString termo = pTermo;
    termo.replace(QStringLiteral("->"), QStringLiteral(" ")).replace(u',', u' ');
    return termo.split(u' ', Qt::SkipEmptyParts);
}

bool TOtr_GlobalSearchMenu::Combina(const QString &pCaminho, const QString &pTermo, const QStringList &pPalavras)
{
    if (pCaminho.contains(pTermo))
        return true;
    if (pPalavras.isEmpty())
        return false;
    return std::all_of(pPalavras.cbegin(), pPalavras.cend(), [&pCaminho](const QString &p) { return pCaminho.contains(p); });
}
