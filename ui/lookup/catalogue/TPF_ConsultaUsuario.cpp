// System users (plain, by employee, by function kind), user profiles,
// replication servers, independent version scripts and systems. The
// discontinued lookups refuse to run.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/ArrayTypes.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// SYS_USUARIO.STATUS of an active user.
constexpr int kUsuarioAtivo = 0;
// CADASTRO_FUNCAO.TIPO of the staff lookups.
constexpr int kFuncaoProgramador = 2;
constexpr int kFuncaoTester = 5;
const TArrayOfInteger kFuncoesSuporte{1, 7, 8, 6};

const QString kSelectUsuario = QStringLiteral("select Usu.* from SYS_USUARIO Usu");
const QString kJoinFuncionario = QStringLiteral("left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)");
const QString kJoinFuncao = QStringLiteral("INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)");
const QString kJoinTipoFuncao = QStringLiteral("INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)");

void colunasUsuario(TConsultaGenerica &c, const QString &pNomeSQL, const QString &pCodigoSQL)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 300);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), pNomeSQL, C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pCodigoSQL, C::Inteiro);
}

// The caller's text in parentheses; nothing when it is empty (untrimmed).
QString comWhere(const QString &pWhere)
{
    QString where;
    if (!pWhere.isEmpty())
        TPF_DataBase::Filtro(where, pWhere);
    return where;
}

void somenteAtivos(QString &pWhere)
{
    TPF_DataBase::FiltraNro(pWhere, QStringLiteral("USU.STATUS"), double(kUsuarioAtivo), TNumericoFiltro::Igual);
}

// Active users whose employee's function is of kind pTipo.
int usuarioPorFuncao(const QString &pCaption, const QString &pWhere, int pTipo)
{
    QString where = comWhere(pWhere);
    TPF_DataBase::FiltraNro(where, QStringLiteral("CF.TIPO"), double(pTipo), TNumericoFiltro::Igual);
    somenteAtivos(where);
    TConsultaGenerica c;
    C::Definir(c, pCaption,
               C::Linhas({QStringLiteral("Select distinct USU.ID, USU.NOME "), QStringLiteral("From   SYS_USUARIO USU"),
                          kJoinFuncao, kJoinTipoFuncao}),
               where, QString(), QStringLiteral("NOME"), QStringLiteral("ID"));
    colunasUsuario(c, QStringLiteral("USU.NOME"), QStringLiteral("USU.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// Code and description of a table under the alias pAlias (empty: none).
void codigoDescricao(TConsultaGenerica &c, int pLarguraDescricao, const QString &pAlias = QString())
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pLarguraDescricao);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pAlias + QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pAlias + QStringLiteral("ID"), C::Inteiro);
}

} // namespace

int TPF_Consulta::Usuario(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Usuários"), kSelectUsuario, pWhere, QString(), QStringLiteral("NOME"),
               QStringLiteral("ID"));
    colunasUsuario(c, QStringLiteral("NOME"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::UsuarioFuncao(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Usuários"),
               C::Linhas({kSelectUsuario, kJoinFuncionario,
                          QStringLiteral("left join CADASTRO_FUNCIONARIO Fnc on (Cad.ID = Fnc.FK_CADASTRO)")}),
               pWhere, QString(), QStringLiteral("NOME"), QStringLiteral("ID"));
    colunasUsuario(c, QStringLiteral("NOME"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::UsuarioFuncionario(const QString &pWhere)
{
    QString where = comWhere(pWhere);
    TPF_DataBase::FiltraStr(where, QStringLiteral("CHK_FUNCIONARIO"), QStringLiteral("S"));
    somenteAtivos(where);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Usuários"),
               C::Linhas({QStringLiteral("select Usu.*"), QStringLiteral("from SYS_USUARIO Usu"), kJoinFuncionario}),
               where, QString(), QStringLiteral("NOME"), QStringLiteral("ID"));
    colunasUsuario(c, QStringLiteral("USU.NOME"), QStringLiteral("USU.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::UsuarioProgramador(const QString &pWhere)
{
    return usuarioPorFuncao(QStringLiteral("Consulta de Programador"), pWhere, kFuncaoProgramador);
}

int TPF_Consulta::UsuarioTester(const QString &pWhere)
{
    return usuarioPorFuncao(QStringLiteral("Consulta de Tester"), pWhere, kFuncaoTester);
}

int TPF_Consulta::UsuarioSuporte(const QString &pWhere)
{
    QString where = comWhere(pWhere);
    TPF_DataBase::FiltraNros(where, QStringLiteral("CF.TIPO"), kFuncoesSuporte);
    somenteAtivos(where);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Funcionários - Suporte"),
               C::Linhas({QStringLiteral("Select distinct Cad.* "), QStringLiteral("From   SYS_USUARIO USU"), kJoinFuncao,
                          kJoinTipoFuncao,
                          QStringLiteral("INNER JOIN CADASTRO             CAD  ON (FUNC.FK_CADASTRO = CAD.ID)")}),
               where, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("999.999.999-99;1; "));
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PerfilUsuario(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Perfil de Usuário"),
               QStringLiteral("select Usu.* from SYS_USUARIO_PERFIL Usu"), pWhere, QString(), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID"));
    codigoDescricao(c, 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    // The kind is an ordinal of ours, never outside text: the statement
    // carries its own condition and the dialog adds none.
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Servidores"),
               C::Linhas({QStringLiteral("Select ID, DESCRICAO, IP, PORTA from REPLICADOR_SERVIDOR"),
                          QStringLiteral("where DESCRICAO like '[") + QString::number(int(pTpReplicacao)) +
                              QStringLiteral("]%'")}),
               QString(), QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 150);
    c.AddColuna(QStringLiteral("IP"), QStringLiteral("IP"), 250);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ScriptsParaClientes(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Scripts Para Clientes"),
               QStringLiteral("select VScript.* from VERSAO_SCRIPT_INDEPENDENTE VScript"),
               pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QStringLiteral("VScript.DESCRICAO"),
               QStringLiteral("ID"));
    codigoDescricao(c, 450, QStringLiteral("VScript."));
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

int TPF_Consulta::Sistema()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Sistemas"), QStringLiteral("select * from SISTEMA"), QString(), QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    codigoDescricao(c, 260);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ClasseTerapeuta()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

int TPF_Consulta::Laboratorio()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}
