#include "ui/lookup/TOtr_ExportarDados.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_Sistema.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/dialogs/TDialogosArquivo.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringEncoder>

namespace {

const QChar kSeparador = QLatin1Char(';');
const QString kFimLinha = QStringLiteral("\r\n");

struct TColunaExportada
{
    QString Titulo;
    TField *Campo = nullptr; // null: the column keeps its place, its cells stay empty
    Qt::Alignment Alinhamento;
    bool TituloNegrito = false;
    QColor TituloCor;
};

bool semValorSimples(TFieldType t)
{
    switch (t) {
    case TFieldType::ftUnknown: case TFieldType::ftBlob: case TFieldType::ftGraphic:
    case TFieldType::ftVariant: case TFieldType::ftGuid:
        return true;
    default:
        return false;
    }
}

QList<TColunaExportada> colunasExportadas(TDBGrid &pGrid)
{
    TDataSet *ds = pGrid.DataSet();
    QList<TColunaExportada> colunas;
    for (const TColumn &c : pGrid.VisibleColumns()) {
        if (!c.Visible)
            continue;
        TColunaExportada e;
        TField *f = ds ? ds->FindField(c.FieldName) : nullptr;
        e.Campo = f && !semValorSimples(f->DataType()) ? f : nullptr;
        e.Titulo = c.Title.isEmpty() && f ? f->DisplayLabel() : c.Title;
        e.Alinhamento = c.Alignment;
        e.TituloNegrito = c.TitleBold;
        e.TituloCor = c.TitleColor;
        colunas << e;
    }
    return colunas;
}

// Runs pLinha on every row, first to last, and puts the cursor back.
void percorrer(TDataSet &ds, const std::function<void()> &pLinha)
{
    const TBookmark marca = ds.GetBookmark();
    ds.DisableControls();
    const auto volta = qScopeGuard([&] {
        if (ds.BookmarkValid(marca))
            ds.GotoBookmark(marca);
        ds.EnableControls();
    });
    for (ds.First(); !ds.Eof(); ds.Next())
        pLinha();
}

TDataSet &dadosDe(TDBGrid &pGrid)
{
    TDataSet *ds = pGrid.DataSet();
    if (!ds || !ds->Active())
        throw Exception(QStringLiteral("Dataset or DataSource unassigned"));
    return *ds;
}

QString corHex(const QColor &c)
{
    return QString::asprintf("%.2x%.2x%.2x", c.red(), c.green(), c.blue());
}

QString alinhamentoHtml(Qt::Alignment a, const TField *f)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (!a && f && IsNumericType(f->DataType()))
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString estiloCss(const QFont &f)
{
    QString s;
    if (f.bold())
        s += QStringLiteral("FONT-WEIGHT: bold; ");
    if (f.italic())
        s += QStringLiteral("FONT-STYLE: italic; ");
    if (f.underline() && f.strikeOut())
        s += QStringLiteral("TEXT-DECORATION: underline line-through; ");
    else if (f.underline())
        s += QStringLiteral("TEXT-DECORATION: underline; ");
    else if (f.strikeOut())
        s += QStringLiteral("TEXT-DECORATION: line-through; ");
    return s;
}

QString tituloHtml(const QString &pTitulo, const QFont &f)
{
    QString t = pTitulo.toHtmlEscaped();
    if (f.bold())
        t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
    if (f.italic())
        t = QStringLiteral("<i>") + t + QStringLiteral("</i>");
    if (f.underline())
        t = QStringLiteral("<u>") + t + QStringLiteral("</u>");
    if (f.strikeOut())
        t = QStringLiteral("<s>") + t + QStringLiteral("</s>");
    return t;
}

// Writes the whole text at once: a failure leaves no file behind.
bool gravar(const QString &pArquivo, const QByteArray &pConteudo)
{
    QSaveFile arquivo(pArquivo);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(pConteudo) == pConteudo.size() && arquivo.commit();
}

QByteArray emAnsi(const QString &pTexto)
{
    QStringEncoder ansi("windows-1252", QStringConverter::Flag::Default);
    if (!ansi.isValid())
        return pTexto.toLatin1();
    return ansi.encode(pTexto);
}

} // namespace

QStringList TTipoArquivoCaptions()
{
    return {QStringLiteral("CSV (Planilha)"), QStringLiteral("HTML (Web)")};
}

TEnvioArquivos &TEnvioArquivos::Atuais()
{
    static TEnvioArquivos atuais = Padrao();
    return atuais;
}

TEnvioArquivos TEnvioArquivos::Padrao()
{
    TEnvioArquivos e;
    e.Email = [](const QString &pAnexo) {
        if (!QFileInfo::exists(pAnexo))
            throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    };
    e.WhatsApp = [](const QString &, const QStringList &, const QString &) {};
    return e;
}

TOtr_ExportarDados::TOtr_ExportarDados(QObject *pOwner) : QObject(pOwner) {}

bool TOtr_ExportarDados::Salvar(TTipoArquivo, const QString &)
{
    return false;
}

QString TOtr_ExportarDados::ArquivoTemporario(TTipoArquivo pTipoArquivo)
{
    return TPF_Sistema::GetTempDir() + QStringLiteral("Dados") + TPF_Sistema::GetUID(true) + QLatin1Char('.')
           + (pTipoArquivo == TTipoArquivo::TTpArq_CSV ? QStringLiteral("CSV") : QStringLiteral("HTML"));
}

QString TOtr_ExportarDados::PerguntarArquivo(TTipoArquivo pTipoArquivo)
{
    const bool csv = pTipoArquivo == TTipoArquivo::TTpArq_CSV;
    return TDialogosArquivo::Salvar()(QApplication::activeWindow(), QStringLiteral("Salvar como"),
                                      csv ? QStringLiteral("csv (*.csv)") : QStringLiteral("html (*.html)"),
                                      csv ? QStringLiteral("csv") : QStringLiteral("html"));
}

bool TOtr_ExportarDados::Email(TTipoArquivo pTipoArquivo)
{
    const QString arquivo = ArquivoTemporario(pTipoArquivo);
    if (!Salvar(pTipoArquivo, arquivo))
        return false;
    TEnvioArquivos::Atuais().Email(arquivo);
    return true;
}

bool TOtr_ExportarDados::WhatsApp(TTipoArquivo pTipoArquivo)
{
    const QString arquivo = ArquivoTemporario(pTipoArquivo);
    if (!Salvar(pTipoArquivo, arquivo))
        return false;
    TEnvioArquivos::Atuais().WhatsApp(QString(), {arquivo}, QString());
    return true;
}

// DB grid -------------------------------------------------------------------

QString TOtr_ExportarDadosDBGrid::CampoCSV(const QString &pTexto)
{
    if (pTexto.isEmpty())
        return pTexto;
    QString t = pTexto;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString TOtr_ExportarDadosDBGrid::TextoCSV(TDBGrid &pGrid)
{
    TDataSet &ds = dadosDe(pGrid);
    const QList<TColunaExportada> colunas = colunasExportadas(pGrid);
    QStringList titulos;
    for (const TColunaExportada &c : colunas)
        titulos << c.Titulo;
    QString texto = titulos.join(kSeparador) + kFimLinha;
    percorrer(ds, [&] {
        for (const TColunaExportada &c : colunas) {
            if (c.Campo && !c.Campo->IsNull())
                texto += CampoCSV(c.Campo->DisplayText());
            texto += kSeparador;
        }
        texto += kFimLinha;
    });
    return texto;
}

QString TOtr_ExportarDadosDBGrid::TextoHTML(TDBGrid &pGrid)
{
    TDataSet &ds = dadosDe(pGrid);
    const QList<TColunaExportada> colunas = colunasExportadas(pGrid);
    const QFont fonte = pGrid.font();
    const QString familia = QFontInfo(fonte).family();
    const QPalette paleta = pGrid.palette();
    QString h = QStringLiteral("<html><head>\r\n<style type=text/css>\r\n");
    for (int i = 0; i < colunas.size(); ++i)
        h += QStringLiteral(".Column%1 {FONT-FAMILY: %2; FONT-SIZE: %3pt; %4 TEXT-ALIGN: %5; COLOR: #%6; BACKGROUND: #%7;}\r\n")
                 .arg(i)
                 .arg(familia)
                 .arg(12)
                 .arg(estiloCss(fonte), alinhamentoHtml(colunas.at(i).Alinhamento, colunas.at(i).Campo),
                      corHex(paleta.color(QPalette::Text)), corHex(paleta.color(QPalette::Base)));
    h += QStringLiteral("</style>\r\n</head><body>\r\n<table border=1 cellspacing=1 cellpadding=3>\r\n<tr>");
    for (const TColunaExportada &c : colunas) {
        QFont ft = fonte;
        ft.setBold(c.TituloNegrito);
        const QColor fundo = c.TituloCor.isValid() ? c.TituloCor : paleta.color(QPalette::Button);
        h += QStringLiteral("<th bgcolor=\"#%1\" align=\"%2\"><font face=\"%3\" color=\"#%4\" size=4>%5</font></th>")
                 .arg(corHex(fundo), alinhamentoHtml(c.Alinhamento, c.Campo), familia,
                      corHex(paleta.color(QPalette::ButtonText)), tituloHtml(c.Titulo, ft));
    }
    h += QStringLiteral("</tr>\r\n");
    percorrer(ds, [&] {
        h += QStringLiteral("<tr>");
        for (int i = 0; i < colunas.size(); ++i) {
            const TField *f = colunas.at(i).Campo;
            const QString texto = f && !f->IsNull() ? f->DisplayText() : QString();
            h += QStringLiteral("<td class=\"column%1\">%2</td>")
                     .arg(i)
                     .arg(texto.isEmpty() ? QStringLiteral("&nbsp;") : texto.toHtmlEscaped());
        }
        h += QStringLiteral("</tr>\r\n");
    });
    h += QStringLiteral("</table>\r\n</body></html>\r\n");
    return h;
}

bool TOtr_ExportarDadosDBGrid::Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename)
{
    if (!FGrid)
        return false;
    const QString arquivo = pFilename.trimmed().isEmpty() ? PerguntarArquivo(pTipoArquivo) : pFilename;
    if (arquivo.isEmpty())
        return false;
    // The whole content is read before the file is touched: a value that
    // cannot be read raises here and no partial file is written.
    const QByteArray conteudo = pTipoArquivo == TTipoArquivo::TTpArq_CSV ? emAnsi(TextoCSV(*FGrid))
                                                                          : TextoHTML(*FGrid).toUtf8();
    if (!gravar(arquivo, conteudo))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    return true;
}

bool TOtr_ExportarDadosCxGrid::Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename)
{
    TOtr_ExportarDadosDBGrid::Salvar(pTipoArquivo, pFilename);
    return true;
}
