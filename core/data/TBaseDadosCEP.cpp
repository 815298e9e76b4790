#include "core/data/TBaseDadosCEP.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/util/TPF_String.h"
#include "platform/dataset/TField.h"

#include <memory>

TBaseDadosCEP::TBaseDadosCEP() : TAbsDataBase(nullptr) {}

TBaseDadosCEP *TBaseDadosCEP::BD()
{
    // Lives until the process ends, like the default database; the program
    // ends without freeing its connections.
    static TBaseDadosCEP *base = new TBaseDadosCEP();
    return base;
}

bool TBaseDadosCEP::BaseNova()
{
    if (!VerificouBase) {
        FBaseNova = TPF_DataBase::TableExists(QStringLiteral("CEPS"), TransactionReadOnly());
        VerificouBase = true;
    }
    return FBaseNova;
}

void TBaseDadosCEP::LimparMetadados()
{
    TAbsDataBase::LimparMetadados();
    VerificouBase = false;
    FBaseNova = false;
}

TEndereco TBaseDadosCEP::RetornaEndereco(const QString &pCEP)
{
    TEndereco result;
    // No code is longer than eight characters; the older layout would take
    // a longer text as a failure of the bound parameter, not as "not found".
    if (pCEP.size() > 8)
        return result;
    TAbsTransaction *t = TransactionReadOnly();
    t->StartTransaction();
    try {
        std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
        if (BaseNova()) {
            q->SQL().SetText(QStringLiteral("SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, "
                                            "a.LOGRADOURO_COMPLETO, a.CEP, a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\r"
                                            "FROM CEPS a\r"
                                            "WHERE a.CEP = ") +
                             TPF_DataBase::LiteralTexto(pCEP));
        } else {
            q->SQL().SetText(QStringLiteral("select\r"
                                            "  T.ABREV TIPO_LOGRADOURO,\r"
                                            "  M.NOME  LOGRADOURO,\r"
                                            "  B.NOME  Bairro,\r"
                                            "  L.NOME  Cidade,\r"
                                            "  L.UF\r"
                                            "from MAIN M\r"
                                            "inner join LOCALIDADES L on (M.LOCALIDADE = L.CODIGO)\r"
                                            "inner join BAIRROS     B on (B.LOCALIDADE = M.LOCALIDADE\r"
                                            "and B.CODIGO = (M.CODIGO_BAIRRO_INI + M.CODIGO_BAIRRO_FIM))\r"
                                            "inner join TIPO        T on (T.CODIGO = M.CODIGO_TIPO)\r"
                                            "where M.CEP = :CEP"));
            q->ParamByName(QStringLiteral("CEP")).SetValue(pCEP);
        }
        q->Open();
        if (!q->IsEmpty()) {
            q->First();
            auto texto = [&](const char *campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); };
            result.Tipo = texto("TIPO_LOGRADOURO");
            result.Endereco = texto("LOGRADOURO");
            result.Bairro = texto("BAIRRO");
            result.Cidade = TPF_String::SemAcento(texto("CIDADE"));
            result.UF = texto("UF");
        }
        q->Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return result;
}

QString TBaseDadosCEP::FiltroChaveConsulta(const QString &pChaveConsulta)
{
    QStringList termos;
    for (const QString &linha : QString(pChaveConsulta).replace(u',', u'\n').split(u'\n')) {
        const QString t = linha.trimmed();
        if (t.isEmpty())
            continue;
        termos << QStringLiteral("(( a.CHAVE_CONSULTA  containing ") + TPF_DataBase::LiteralTexto(u'|' + t + u'|') +
                      QStringLiteral(") or \r( a.CHAVE_CONSULTA  containing ") + TPF_DataBase::LiteralTexto(t + u'|') +
                      QStringLiteral(") or \r( a.CHAVE_CONSULTA  containing ") + TPF_DataBase::LiteralTexto(t) +
                      QStringLiteral(") or \r( a.CHAVE_CONSULTA  containing ") + TPF_DataBase::LiteralTexto(u'|' + t) +
                      QStringLiteral("))");
    }
    if (termos.isEmpty())
        return QString();
    return u'(' + termos.join(QStringLiteral("\r AND ")) + u')';
}
