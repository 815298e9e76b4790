#include "ui/mainwindow/forms/TDMRel_StatusCadastro.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

struct TPapel
{
    const char *Coluna; // the role's flag in CADASTRO
    const char *Nome;
};

const TPapel kPapeis[] = {
    {"CHK_CLIENTE", "Clientes"},           {"CHK_FORNECEDOR", "Fornecedores"},
    {"CHK_TRANSPORTADORA", "Transportadoras"}, {"CHK_FUNCIONARIO", "Funcionários"},
    {"CHK_CONTABILIDADE", "Contabilidades"}, {"CHK_VENDEDOR", "Vendedores"},
    {"CHK_EMPRESA", "Empresas"},
};

} // namespace

const QString TDMRel_StatusCadastro::Titulo = QStringLiteral("Relatório Status dos Cadastros");

std::function<void(QTextDocument &)> TDMRel_StatusCadastro::Visualizar = [](QTextDocument &pDocumento) {
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora);
    previa.setWindowTitle(Titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&pDocumento](QPrinter *p) { pDocumento.print(p); });
    previa.exec();
};

QList<TStatusPapel> TDMRel_StatusCadastro::Contar(TAbsDataBase *pBase)
{
    TAbsDataBase *bd = pBase ? pBase : TBaseDadosPadrao::BD();
    QList<TStatusPapel> linhas;
    for (const TPapel &papel : kPapeis) {
        // An aggregate over the role's rows (1 is the active status, 2 the inactive one).
        const QVariantList v = bd->GetLookup(
            1, QStringLiteral("1"), QStringLiteral("CADASTRO"),
            QStringList{QStringLiteral("sum(iif(STATUS = 1, 1, 0))"), QStringLiteral("sum(iif(STATUS = 2, 1, 0))"),
                        QStringLiteral("count(*)")},
            QString::fromLatin1(papel.Coluna) + QStringLiteral(" = 'S'"), nullptr, false);
        TStatusPapel linha;
        linha.Papel = QString::fromUtf8(papel.Nome);
        linha.Ativos = v.value(0).toInt();
        linha.Inativos = v.value(1).toInt();
        linha.SemStatus = v.value(2).toInt() - linha.Ativos - linha.Inativos;
        linhas << linha;
    }
    return linhas;
}

QString TDMRel_StatusCadastro::Html(const QList<TStatusPapel> &pLinhas)
{
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                                  "<tr><th>Cadastro</th><th>Ativos</th><th>Inativos</th><th>Sem status</th>"
                                  "<th>Total</th></tr>")
                       .arg(Titulo);
    for (const TStatusPapel &l : pLinhas)
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                               "<td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                    .arg(l.Papel.toHtmlEscaped())
                    .arg(l.Ativos)
                    .arg(l.Inativos)
                    .arg(l.SemStatus)
                    .arg(l.Ativos + l.Inativos + l.SemStatus);
    return html + QStringLiteral("</table>");
}

void TDMRel_StatusCadastro::Gerar()
{
    QTextDocument documento;
    documento.setHtml(Html(Contar()));
    Visualizar(documento);
}
