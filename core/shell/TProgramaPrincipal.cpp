#include "core/shell/TProgramaPrincipal.h"

#include "core/types/Exceptions.h"

QString TProgramaPrincipal::ClasseFormPrincipal(TSysTheme pTipo)
{
    return pTipo == TSysTheme::TSysTheme_Dashboard2 ? QStringLiteral("TfMainDashboard2") : QStringLiteral("TfMain");
}

TSysModulo TProgramaPrincipal::ModuloSistema()
{
    TSysModulo m;
    m.DESCRICAO = QStringLiteral("ACESSO AO SISTEMA - QUILLON SERVER");
    m.MODULO = QStringLiteral("QUILLONSERVER.EXE");
    m.TIPO = TTipoModulo::TpMdl_Sistema;
    m.GRUPO = TTipoModuloGrupo::TpMdlGrp_Categoria;
    m.SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Restaurante;
    m.SISTEMA = TTipoModuloSistemaTipo::TpMdlSis_QuillonServer;
    m.PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso;
    return m;
}

int TProgramaPrincipal::Executar(const TPassosProgramaPrincipal &p)
{
    p.CarregaIniSistema();
    const bool logado = p.ExecutarLogin(p.LoginTipo ? p.LoginTipo() : 0);
    if (logado) {
        p.CarregarConfiguracao();
        const QList<TSysModulo> modulos = p.ModulosCompilados ? p.ModulosCompilados() : QList<TSysModulo>();
        p.CopiarModulos(modulos, p.FormsSemPermissao ? p.FormsSemPermissao() : QStringList());
        if (p.VerificaModulosEmSegundoPlano)
            p.VerificaModulosEmSegundoPlano(modulos);
        // The program's own module is the first of the compiled list.
        if (p.Permissao(modulos.isEmpty() ? ModuloSistema() : modulos.first())) {
            p.DefinirTitulo(TituloAplicacao());
            p.CriarFormPrincipal(ClasseFormPrincipal(p.TipoTema ? p.TipoTema() : TSysTheme::TSysTheme_Padrao));
            if (p.CriarAlertas)
                p.CriarAlertas();
            p.LoopMensagens();
        } else {
            p.MostrarExcecao(TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!")));
        }
    }
    if (p.RemoverFontes)
        p.RemoverFontes();
    return 0;
}
