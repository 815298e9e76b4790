#include "access/forms/TDMRel_Usuario.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TField.h"

#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

const QString TDMRel_Usuario::Titulo = QStringLiteral("Relação de Usuários");

std::function<void(QTextDocument &)> &TDMRel_Usuario::Visualizar()
{
    static std::function<void(QTextDocument &)> f = [](QTextDocument &pDocumento) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        QPrintPreviewDialog previa(&impressora);
        previa.setWindowTitle(Titulo);
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                         [&pDocumento](QPrinter *p) { pDocumento.print(p); });
        previa.exec();
    };
    return f;
}

QList<TLinhaRelUsuario> TDMRel_Usuario::Linhas() const
{
    TAbsDataBase *bd = FBase ? FBase : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    QString sql = QStringLiteral(
        "select SYS.ID, SYS.NOME as LOGIN, coalesce(CAD.RAZAO_SOCIAL, GRP.DESCRICAO) as NOME, "
        "coalesce(CAD.ID, GRP.ID) as IDCADASTRO, ENDE.FONE, "
        "iif(CAD.CHK_FUNCIONARIO = 'S', 'Funcionário', 'Sem Referência') as REFERENCIA "
        "from SYS_USUARIO SYS "
        "left join CADASTRO CAD on CAD.ID = SYS.FK_FUNCIONARIO "
        "left join CADASTRO_GRUPO GRP on GRP.ID = CAD.FK_CADASTRO_GRUPO "
        "left join CADASTRO_ENDERECO ENDE on ENDE.FK_CADASTRO = CAD.ID and ENDE.TIPO_ENDERECO = 0 ");
    if (Status == 0 || Status == 1)
        sql += QStringLiteral("where SYS.STATUS = :STATUS ");
    sql += Ordem != 0 ? QStringLiteral("order by SYS.NOME") : QStringLiteral("order by SYS.ID");
    QList<TLinhaRelUsuario> linhas;
    tr->StartTransaction();
    try {
        q->SQL().SetText(sql);
        if (Status == 0 || Status == 1)
            q->ParamByName(QStringLiteral("STATUS")).SetValue(Status);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            TLinhaRelUsuario l;
            l.ID = q->FieldByName(QStringLiteral("ID"))->AsInteger();
            l.Login = q->FieldByName(QStringLiteral("LOGIN"))->AsString();
            l.Nome = q->FieldByName(QStringLiteral("NOME"))->AsString();
            l.IDCadastro = q->FieldByName(QStringLiteral("IDCADASTRO"))->Value();
            l.Fone = q->FieldByName(QStringLiteral("FONE"))->AsString();
            l.Referencia = q->FieldByName(QStringLiteral("REFERENCIA"))->AsString();
            linhas << l;
        }
        q->Close();
        tr->Commit();
    } catch (...) {
        tr->Rollback();
        throw;
    }
    return linhas;
}

QList<QPair<QString, QList<TLinhaRelUsuario>>> TDMRel_Usuario::Grupos(const QList<TLinhaRelUsuario> &pLinhas)
{
    QList<QPair<QString, QList<TLinhaRelUsuario>>> grupos;
    for (const TLinhaRelUsuario &l : pLinhas) {
        if (grupos.isEmpty() || grupos.last().first != l.Referencia)
            grupos.append({l.Referencia, {}});
        grupos.last().second << l;
    }
    return grupos;
}

QString TDMRel_Usuario::Html(const QList<TLinhaRelUsuario> &pLinhas)
{
    QString html = QStringLiteral("<h2>RELAÇÃO DE USUÁRIOS</h2><p>Relatório Sintético<br/>%1</p><hr/>")
                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    for (const auto &g : Grupos(pLinhas)) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                               "<tr><td colspan=\"5\"><b>Tipo:</b> %1</td></tr>"
                               "<tr><th>ID</th><th>Login</th><th>Nro.</th><th>Nome</th><th>Fone</th></tr>")
                    .arg(g.first.toHtmlEscaped());
        for (const TLinhaRelUsuario &l : g.second)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                        .arg(l.ID)
                        .arg(l.Login.toHtmlEscaped(), l.IDCadastro.toString(), l.Nome.toHtmlEscaped(),
                             l.Fone.toHtmlEscaped());
        html += QStringLiteral("</table><br/>");
    }
    return html;
}

void TDMRel_Usuario::Gerar()
{
    QTextDocument documento;
    documento.setHtml(Html(Linhas()));
    Visualizar()(documento);
}

QString TDMRel_Usuario::GerarArquivo(const QString &pPasta)
{
    const QString arquivo = QDir(pPasta).filePath(QStringLiteral("RelacaoUsuarios.pdf"));
    QPdfWriter pdf(arquivo);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument documento;
    documento.setHtml(Html(Linhas()));
    documento.print(&pdf);
    return arquivo;
}
