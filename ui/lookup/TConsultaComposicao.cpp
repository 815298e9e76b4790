#include "ui/lookup/TConsultaComposicao.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString kPlaceholder = QStringLiteral("@cnpj_cpf");

bool mascaraVazia(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    return t.isEmpty() || t == QStringLiteral(".   .   -") || t == QStringLiteral(".   .   /    -");
}

bool dataVazia(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    return t.isEmpty() || t == QStringLiteral("/  /");
}

QDate lerDataFiltro(const QString &pTexto)
{
    const QDate d = QDate::fromString(pTexto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw TExceptionValidacao(QStringLiteral("Data inválida: ") + pTexto.trimmed());
    return d;
}

QString padraoTexto(const QString &pTexto, int pTipo)
{
    switch (pTipo) {
    case 1: return pTexto;
    case 2: return pTexto + QLatin1Char('%');
    case 3: return QLatin1Char('%') + pTexto;
    default: return QLatin1Char('%') + pTexto + QLatin1Char('%');
    }
}

// A decimal as typed (either separator) or written with thousands
// separators: with both "." and "," the last one is the decimal separator;
// with one of them only, that one. 0 when it is no number.
double lerNumero(QString pTexto)
{
    pTexto = pTexto.trimmed();
    const qsizetype ponto = pTexto.lastIndexOf(QLatin1Char('.')), virgula = pTexto.lastIndexOf(QLatin1Char(','));
    if (ponto >= 0 && virgula >= 0)
        pTexto.remove(ponto > virgula ? QLatin1Char(',') : QLatin1Char('.'));
    pTexto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = pTexto.toDouble(&ok);
    return ok ? v : 0;
}

// The typed text spliced into the caller's condition as a literal; a
// placeholder the caller already put between quotes takes the literal whole.
QString comPlaceholder(const QString &pCondicao, const QString &pTexto)
{
    QString r = pCondicao;
    r.replace(QLatin1Char('\'') + kPlaceholder + QLatin1Char('\''), LiteralSQL(pTexto), Qt::CaseInsensitive);
    r.replace(kPlaceholder, LiteralSQL(pTexto), Qt::CaseInsensitive);
    return r;
}

QString formataEstoque(const QString &pPadrao, const QString &pArgumento)
{
    QString r = pPadrao;
    return r.replace(QStringLiteral("%s"), pArgumento);
}

} // namespace

QString LiteralSQL(const QString &pTexto)
{
    QString t = pTexto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

TComposicaoConsulta ComporConsulta(const TConsultaDef &pDef, const TArrayOfConsultaFiltro &pFiltros,
                                   const QMap<QString, QString> &pCondicoesOpcao, const TEntradaFiltro &pEntrada)
{
    TComposicaoConsulta c;
    c.Where = pDef.SQLFiltro;
    QString estoque; // the stock pattern's argument, when the typed value made a condition
    bool estoqueTexto = false;
    if (pEntrada.Indice >= 0 && pEntrada.Indice < pFiltros.size()) {
        const TConsultaFiltro &f = pFiltros.at(pEntrada.Indice);
        QString condicao;
        switch (f.TipoFiltro) {
        case TFiltroTipo::TpFltr_Texto:
        case TFiltroTipo::TpFltr_TextoComposto:
            if (!pEntrada.Texto.isEmpty()) {
                const QString padrao = LiteralSQL(padraoTexto(
                    pEntrada.Texto, f.TipoFiltro == TFiltroTipo::TpFltr_Texto ? pEntrada.TipoTexto : 0));
                // A field given as a template ("%s" for the comparison) tests
                // through rows of its own, such as all of a product's barcodes.
                condicao = f.FieldSQL.contains(QStringLiteral("%s"))
                               ? formataEstoque(f.FieldSQL, QStringLiteral(" like ") + padrao)
                               : QStringLiteral("upper (") + f.FieldSQL + QStringLiteral(") like ") + padrao;
                estoque = QStringLiteral(" like ") + padrao;
                estoqueTexto = true;
            }
            break;
        case TFiltroTipo::TpFltr_Inteiro: {
            bool ok = false;
            const qlonglong n = pEntrada.Numero.trimmed().toLongLong(&ok);
            if (ok && n != 0) {
                condicao = f.FieldSQL + QStringLiteral(" = ") + QString::number(n);
                estoque = QStringLiteral(" =  ") + QString::number(n);
            }
            break;
        }
        case TFiltroTipo::TpFltr_Numero: {
            const double n = lerNumero(pEntrada.Numero);
            if (n != 0) {
                condicao = f.FieldSQL + QStringLiteral(" = ") + TPF_DataBase::FloatToDBStr(n);
                estoque = QStringLiteral(" =  ") + TPF_DataBase::FloatToDBStr(n);
            }
            break;
        }
        case TFiltroTipo::TpFltr_DataPeriodo: {
            const bool iniVazia = dataVazia(pEntrada.DataIni), fimVazia = dataVazia(pEntrada.DataFim);
            if (iniVazia != fimVazia)
                throw TExceptionValidacao(QStringLiteral("Preencha as duas datas para filtrar!"));
            if (!iniVazia) {
                const QDate ini = lerDataFiltro(pEntrada.DataIni), fim = lerDataFiltro(pEntrada.DataFim);
                if (ini > fim)
                    throw TExceptionValidacao(QStringLiteral("Data inicial não pode ser maior que data final!"));
                QString periodo;
                TPF_DataBase::FiltraData(periodo, f.FieldSQL, ini, fim);
                // FiltraData wraps its condition once; Filtro below wraps it again.
                condicao = periodo.mid(1, periodo.size() - 2);
            }
            break;
        }
        case TFiltroTipo::TpFltr_ComMascara:
            if (!mascaraVazia(pEntrada.Mascarado))
                condicao = f.FieldSQL + QStringLiteral(" = ") + LiteralSQL(pEntrada.Mascarado);
            break;
        case TFiltroTipo::TpFltr_ComMascaraComposto:
            if (!mascaraVazia(pEntrada.Mascarado))
                condicao = comPlaceholder(f.FieldSQL, pEntrada.Mascarado);
            break;
        case TFiltroTipo::TpFltr_Dictionary: {
            const QString chave = pEntrada.FiltroTexto + QLatin1Char('|') + pEntrada.Opcao;
            condicao = pCondicoesOpcao.value(chave);
            break;
        }
        }
        if (!condicao.isEmpty()) {
            TPF_DataBase::Filtro(c.Where, condicao);
            c.CondicaoDigitada = true;
        }
        c.OutrosFiltros = QStringLiteral("1=1");
        if (!f.FieldSQLEstoque.isEmpty() && !estoque.isEmpty()) {
            if (estoqueTexto)
                c.OutrosFiltros += QStringLiteral(" and (") + formataEstoque(f.FieldSQLEstoque, estoque) + QLatin1Char(')');
            else
                c.OutrosFiltros += QStringLiteral(" and ") + formataEstoque(f.FieldSQLEstoque, estoque);
        }
    } else {
        c.OutrosFiltros = QStringLiteral("1=1");
    }

    c.SQL = pDef.SQLSelect;
    if (c.SQL.toUpper().contains(QStringLiteral("/*<EXECUTAR_ANTES>"))) {
        c.ExecutarAntes = true;
        c.SQL.replace(QStringLiteral("#OUTROS_FILTROS"), LiteralSQL(c.OutrosFiltros));
    }
    const QString quebra = QStringLiteral("\r\n");
    if (!c.Where.isEmpty())
        c.SQL += quebra + QStringLiteral(" where ") + c.Where;
    if (!pDef.SQLAgrupamento.isEmpty())
        c.SQL += quebra + QStringLiteral(" group by ") + pDef.SQLAgrupamento;
    if (!pDef.SQLOrdem.isEmpty())
        c.SQL += quebra + QStringLiteral(" order by ") + pDef.SQLOrdem;
    return c;
}
