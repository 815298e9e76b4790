#include "registry/T_CadastroTipos.h"

namespace CadastroTipos {

const QStringList &PessoaTipo()
{
    static const QStringList l{QStringLiteral("Jurídico"), QStringLiteral("Físico")};
    return l;
}

const QStringList &ContribuinteIcms()
{
    static const QStringList l{QStringLiteral("1 - Contribuinte ICMS"), QStringLiteral("2 - Contribuinte Isento"),
                               QStringLiteral("9 - Não Contribuinte ICMS")};
    return l;
}

const QList<int> &ContribuinteIcmsCodigos()
{
    static const QList<int> l{1, 2, 9};
    return l;
}

const QStringList &Status()
{
    static const QStringList l{QStringLiteral("Indefinido"), QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return l;
}

const QStringList &TipoCobranca()
{
    static const QStringList l{QStringLiteral("Sem Preferência"), QStringLiteral("Em Carteira"),
                               QStringLiteral("Boleto"),          QStringLiteral("Depósito"),
                               QStringLiteral("Cartão"),          QStringLiteral("Cheque"),
                               QStringLiteral("Pix")};
    return l;
}

const QStringList &RegimeApuracaoIcms()
{
    static const QStringList l{QStringLiteral("Nenhum"), QStringLiteral("Lucro Presumido"),
                               QStringLiteral("Simples Nacional"), QStringLiteral("Lucro Real"),
                               QStringLiteral("MEI")};
    return l;
}

const QStringList &SituacaoEspecial()
{
    static const QStringList l{QStringLiteral("Nenhum"),       QStringLiteral("0 - Abertura"),
                               QStringLiteral("1 - Cisao"),    QStringLiteral("2 - Fusao"),
                               QStringLiteral("3 - Incorporacao"), QStringLiteral("4 - Encerramento")};
    return l;
}

const QStringList &NaturezaJuridica()
{
    static const QStringList l{
        QStringLiteral("00 - Sociedade empresarial em geral"), QStringLiteral("01 - Sociedade cooperativa"),
        QStringLiteral("02 - Entidade sujeita ao PIS/Pasep exclusivamente com base na folha de salarios")};
    return l;
}

const QStringList &TipoProprietario()
{
    static const QStringList l{QStringLiteral("TAC Agregado"), QStringLiteral("TAC Independente"),
                               QStringLiteral("Outros")};
    return l;
}

const QStringList &StatusAprovacao()
{
    static const QStringList l{QStringLiteral("Aprovado"), QStringLiteral("Reprovado"),
                               QStringLiteral("Pré-Cadastro")};
    return l;
}

const QStringList &SimNao()
{
    static const QStringList l{QStringLiteral("Sim"), QStringLiteral("Não")};
    return l;
}

const QStringList &Operadoras()
{
    static const QStringList l{QStringLiteral("Outro"), QStringLiteral("Vivo"), QStringLiteral("Claro"),
                               QStringLiteral("Tim"),   QStringLiteral("Oi"),   QStringLiteral("Nextel")};
    return l;
}

const QStringList &FonePreferencial()
{
    static const QStringList l{QStringLiteral("Fone"), QStringLiteral("Fone Outro"), QStringLiteral("Celular"),
                               QStringLiteral("Whatsapp")};
    return l;
}

const QStringList &UFs()
{
    static const QStringList l{
        QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"), QStringLiteral("RS"),
        QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"), QStringLiteral("RJ"), QStringLiteral("PR"),
        QStringLiteral("PI"), QStringLiteral("PE"), QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"),
        QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
        QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP")};
    return l;
}

} // namespace CadastroTipos
