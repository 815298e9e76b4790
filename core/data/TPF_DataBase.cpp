#include "core/data/TPF_DataBase.h"

#include "core/data/TAbsDataBase.h"
#include "core/types/Exceptions.h"

namespace {

const QChar SqlGenKCR(13);

// Only ASCII letters change: names with accents stay as the catalogue has them.
QString SqlGenAsciiUpper(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QStringList SqlGenNonComputedColumns(TAbsDataBase *pDtBs, const QString &pTblName)
{
    QStringList columns;
    pDtBs->GetFields(pTblName, columns, true);
    return columns;
}

// "insert into"-like statements: "<comando> TABLE", the column list and the
// parameter list in brackets, each on its own line, as the scripts expect.
QString ComandoComColunas(const QString &pComando, const QString &pTblName, const QStringList &pColumns,
                          const QString &pValues)
{
    QString columns;
    QString params;
    for (int i = 0; i < pColumns.size(); ++i) {
        if (i > 0) {
            columns += u',';
            params += u',';
        }
        columns += u' ' + pColumns[i];
        params += u':' + pColumns[i];
    }
    return pComando + u' ' + SqlGenAsciiUpper(pTblName) + SqlGenKCR + QStringLiteral("  (")
        + SqlGenAsciiUpper(columns) + u')' + SqlGenKCR + pValues + SqlGenKCR + QStringLiteral("  (")
        + SqlGenAsciiUpper(params) + u')';
}

} // namespace

void TPF_DataBase::Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd)
{
    if (pFiltro.isEmpty())
        pFiltro = u'(' + pCondicao + u')';
    else
        pFiltro += (pAnd ? QStringLiteral(" and (") : QStringLiteral(" or  (")) + pCondicao + u')';
}

QString TPF_DataBase::KeyFilter(const TAbsDefTabela &pDefTabela)
{
    QString filtro;
    for (const QString &k : pDefTabela.PrimaryKeys)
        Filtro(filtro, k + QStringLiteral(" = :") + k, true);
    return filtro;
}

QString TPF_DataBase::KeyFilterObrigatorio(const TAbsDefTabela &pDefTabela, const char *pComando)
{
    const QString filtro = KeyFilter(pDefTabela);
    if (filtro.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Não é possível gerar o comando %1 da tabela %2: a definição "
                                                   "da tabela não tem chave primária.")
                                        .arg(QString::fromLatin1(pComando), pDefTabela.TableName));
    return filtro;
}

QString TPF_DataBase::GetSQLFiltro(const TAbsDefTabela &pDefTabela)
{
    return KeyFilter(pDefTabela);
}

QString TPF_DataBase::BuildInsert(const QString &pTblName, const QStringList &pColumns)
{
    return ComandoComColunas(QStringLiteral("insert into"), pTblName, pColumns, QStringLiteral("VALUES"));
}

QString TPF_DataBase::BuildUpdateOrInsert(const QString &pTblName, const QStringList &pColumns)
{
    return ComandoComColunas(QStringLiteral("update or insert into"), pTblName, pColumns, QStringLiteral("values"));
}

QString TPF_DataBase::BuildUpdate(const QString &pTblName, const QStringList &pColumns,
                                  const QString &pWherePart)
{
    QStringList sets;
    sets.reserve(pColumns.size());
    for (const QString &c : pColumns) {
        const QString col = SqlGenAsciiUpper(c);
        sets << QStringLiteral("  ") + col + QStringLiteral(" = :") + col;
    }
    return QStringLiteral("update ") + SqlGenAsciiUpper(pTblName) + QStringLiteral(" set") + SqlGenKCR
        + sets.join(QString(u',') + SqlGenKCR) + SqlGenKCR + pWherePart;
}

QString TPF_DataBase::GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName)
{
    return BuildInsert(pTblName, SqlGenNonComputedColumns(pDtBs, pTblName));
}

QString TPF_DataBase::GetSQLInsert(const TAbsDefTabela &pDefTabela)
{
    return BuildInsert(pDefTabela.TableName, pDefTabela.Fields);
}

QString TPF_DataBase::GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere)
{
    return BuildUpdate(pTblName, SqlGenNonComputedColumns(pDtBs, pTblName),
                       pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere);
}

QString TPF_DataBase::GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere,
                                   const QStringList &pNaoAdicionar)
{
    QStringList columns;
    for (const QString &c : SqlGenNonComputedColumns(pDtBs, pTblName))
        if (!pNaoAdicionar.contains(c.trimmed(), Qt::CaseInsensitive))
            columns << c;
    return BuildUpdate(pTblName, columns,
                       pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere);
}

QString TPF_DataBase::GetSQLUpdate(const TAbsDefTabela &pDefTabela)
{
    const QString filtro = KeyFilterObrigatorio(pDefTabela, "UPDATE");
    return BuildUpdate(pDefTabela.TableName, pDefTabela.Fields, QStringLiteral(" where ") + filtro);
}

QString TPF_DataBase::GetSQLDelete(const QString &pTblName, const QString &pWhere)
{
    QString sql = QStringLiteral("delete from ") + SqlGenAsciiUpper(pTblName) + SqlGenKCR;
    if (!pWhere.isEmpty())
        sql += QStringLiteral("where ") + pWhere;
    return sql;
}

QString TPF_DataBase::GetSQLDelete(const TAbsDefTabela &pDefTabela)
{
    return GetSQLDelete(pDefTabela.TableName, KeyFilterObrigatorio(pDefTabela, "DELETE"));
}

QString TPF_DataBase::GetSQLUpdateOrInsert(TAbsDataBase *pDtBs, const QString &pTblName, const QString &)
{
    return BuildUpdateOrInsert(pTblName, SqlGenNonComputedColumns(pDtBs, pTblName));
}
