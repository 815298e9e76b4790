#include "ui/links/T_Validacao.h"

#include "access/TPF_ControleUsuario.h"
#include "core/types/Exceptions.h"
#include "core/types/Interfaces.h"
#include "core/types/Registros.h"
#include "ui/IMainForm.h"
#include "ui/TPF_Interface.h"

#include <QWidget>

bool T_Validacao::ExigeSupervisor(const QString &pForm)
{
    static const QStringList sensiveis{QStringLiteral("TfCad_ClassificacaoFiscal"),
                                       QStringLiteral("TfCad_ProdutoServicoLista"),
                                       QStringLiteral("TfCad_CartaoCredenciadora"),
                                       QStringLiteral("TfCad_ListaServicoSubServico")};
    const QString nome = pForm.toUpper();
    for (const QString &s : sensiveis)
        if (s.toUpper() == nome)
            return true;
    return false;
}

bool T_Validacao::ValidaSuperAdmin(const QString &pForm)
{
    if (ExigeSupervisor(pForm) && !(ConfirmarSupervisor() && ConfirmarSupervisor()()))
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar esta tela!"));
    return true;
}

std::function<bool()> &T_Validacao::ConfirmarSupervisor()
{
    static std::function<bool()> f = [] { return TPF_ControleUsuario::PermissaoAdministrador(); };
    return f;
}

int TAberturaRegistro::Abrir(const QString &pFormName, int pID, const QVariant &pValor, bool pSomenteRegistro)
{
    {
        T_Validacao validacao;
        validacao.ValidaSuperAdmin(pFormName);
    }
    QWidget *principal = TPF_Interface::FormPrincipal();
    auto *menus = dynamic_cast<IMainFormMenus *>(principal);
    auto *main = dynamic_cast<IMainForm *>(principal);
    if (!menus || !main || !menus->getRecMenu())
        return 0;
    const QString nome = pFormName.toUpper();
    // Copy the entries first: opening a screen may change the table.
    const QList<TMenuRec> entradas = menus->getRecMenu()->values();
    int entregues = 0;
    for (const TMenuRec &rec : entradas) {
        if (!rec.FormVariavel || rec.FormClass.ClassName().toUpper() != nome)
            continue;
        // A screen already open tells whether it loads records by key; one
        // not yet created is opened and asked afterwards.
        if (pSomenteRegistro && *rec.FormVariavel && !dynamic_cast<IRegisterForm *>(rec.FormVariavel->data()))
            continue;
        main->ShowForm(*rec.FormVariavel, rec.FormClass);
        QWidget *tela = rec.FormVariavel->data();
        auto *registro = dynamic_cast<IRegisterForm *>(tela);
        if (registro && tela->isVisible()) {
            registro->getRegistro(pID, pValor);
            ++entregues;
        }
    }
    return entregues;
}
