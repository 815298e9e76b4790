#include "access/forms/TDMRel_UsuarioCartaoCodigo.h"

#include "access/TCode128.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TField.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace {

// Where the elements of a badge go, in millimetres from its corner.
struct TLeiaute
{
    QRectF Borda, Moldura, Foto, Funcao, Nome, Barras;
};
const TLeiaute kUm{{2.24, 2.01, 100, 50.88},    {8.73, 7.18, 29.90, 39.95},  {9.92, 8.19, 27.47, 37.66},
                   {43.92, 7.20, 55.30, 4.5},   {43.92, 11.94, 55.30, 13.76}, {43.88, 33.46, 55.44, 13.70}};
const TLeiaute kTodos{{5.76, 3.95, 92.61, 47.36}, {10.14, 7.71, 29.90, 39.95},  {11.43, 8.61, 27.47, 37.66},
                      {43.92, 7.73, 52.83, 4.5},  {43.92, 12.47, 52.92, 17.46}, {44.01, 35.63, 52.92, 11.99}};

void PintaBarras(QPainter &p, const QRectF &pArea, const QString &pCodigo)
{
    const QString modulos = TCode128::Modulos(pCodigo);
    if (modulos.isEmpty())
        return;
    int total = 0;
    for (QChar c : modulos)
        total += c.digitValue();
    const double largura = pArea.width() / total;
    double x = pArea.left();
    for (qsizetype i = 0; i < modulos.size(); ++i) {
        const double w = modulos.at(i).digitValue() * largura;
        if (i % 2 == 0)
            p.fillRect(QRectF(x, pArea.top(), w, pArea.height()), Qt::black);
        x += w;
    }
}

void PintaCracha(QPainter &p, const TCracha &c, const TLeiaute &l, QPointF pOrigem)
{
    p.save();
    p.translate(pOrigem);
    p.setPen(QPen(Qt::black, 0.3));
    p.drawRect(l.Borda);
    p.drawRect(l.Moldura);
    QImage foto;
    if (!c.FOTO_FUNCIONARIO.isEmpty() && foto.loadFromData(c.FOTO_FUNCIONARIO))
        p.drawImage(l.Foto, foto);
    QFont funcao(QStringLiteral("Arial"));
    funcao.setPointSizeF(10);
    p.setFont(funcao);
    p.drawText(l.Funcao, Qt::AlignLeft | Qt::AlignTop, c.LKP_DEPARTAMENTO);
    QFont nome(QStringLiteral("Arial"));
    nome.setPointSizeF(14);
    nome.setBold(true);
    p.setFont(nome);
    p.drawText(l.Nome, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.LKP_CADASTRO);
    PintaBarras(p, l.Barras, c.NEW_CODIGO_VALIDACAO);
    p.restore();
}

// Millimetres as the painter's unit on any device.
void EmMilimetros(QPainter &p, QPagedPaintDevice &d)
{
    const double escala = d.logicalDpiX() / 25.4;
    p.scale(escala, d.logicalDpiY() / 25.4);
}

} // namespace

const QString TDMRel_UsuarioCartaoCodigo::Titulo = QStringLiteral("Impressão de Crachá");

QList<TCracha> TDMRel_UsuarioCartaoCodigo::Ler(bool pTodos) const
{
    TAbsDataBase *bd = FBase ? FBase : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    QString sql = QStringLiteral("select USU.ID, coalesce(CAD.RAZAO_SOCIAL, USU.NOME) as LKP_CADASTRO, "
                                 "USU.NEW_CODIGO_VALIDACAO, FUN.DESCRICAO as LKP_DEPARTAMENTO, "
                                 "CAD.FOTO as FOTO_FUNCIONARIO "
                                 "from SYS_USUARIO USU "
                                 "left join CADASTRO CAD on CAD.ID = USU.FK_FUNCIONARIO "
                                 "left join CADASTRO_FUNCIONARIO CFU on CFU.FK_CADASTRO = CAD.ID "
                                 "left join CADASTRO_FUNCAO FUN on FUN.ID = CFU.FK_FUNCAO ");
    if (pTodos)
        sql += QStringLiteral("where USU.STATUS = 0");
    else if (Usuario != 0)
        sql += QStringLiteral("where USU.ID = :ID");
    QList<TCracha> crachas;
    tr->StartTransaction();
    try {
        q->SQL().SetText(sql);
        if (!pTodos && Usuario != 0)
            q->ParamByName(QStringLiteral("ID")).SetValue(Usuario);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            TCracha c;
            c.ID = q->FieldByName(QStringLiteral("ID"))->AsInteger();
            c.LKP_CADASTRO = q->FieldByName(QStringLiteral("LKP_CADASTRO"))->AsString();
            c.LKP_DEPARTAMENTO = q->FieldByName(QStringLiteral("LKP_DEPARTAMENTO"))->AsString();
            c.FOTO_FUNCIONARIO = q->FieldByName(QStringLiteral("FOTO_FUNCIONARIO"))->Value().toByteArray();
            // The stored column holds a hash: the badge takes the plain code.
            c.NEW_CODIGO_VALIDACAO = pTodos ? CodigosValidacao.value(c.ID)
                                            : (CodigoValidacao.trimmed().isEmpty()
                                                   ? q->FieldByName(QStringLiteral("NEW_CODIGO_VALIDACAO"))->AsString()
                                                   : CodigoValidacao);
            crachas << c;
        }
        q->Close();
        tr->Commit();
    } catch (...) {
        tr->Rollback();
        throw;
    }
    return crachas;
}

QList<TCracha> TDMRel_UsuarioCartaoCodigo::Linhas() const
{
    return Ler(false);
}

QList<TCracha> TDMRel_UsuarioCartaoCodigo::LinhasTodos() const
{
    return Ler(true);
}

void TDMRel_UsuarioCartaoCodigo::Pintar(QPagedPaintDevice &pDevice, const QList<TCracha> &pCrachas, bool pTodos)
{
    if (pTodos) {
        pDevice.setPageSize(QPageSize(QPageSize::A4));
        pDevice.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        pDevice.setPageSize(QPageSize(QSizeF(105, 55), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pDevice.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    QPainter p(&pDevice);
    EmMilimetros(p, pDevice);
    constexpr int kPorPagina = 10; // two columns of five 55 mm badges on A4
    for (qsizetype i = 0; i < pCrachas.size(); ++i) {
        const int naPagina = pTodos ? int(i % kPorPagina) : 0;
        if (i > 0 && naPagina == 0)
            pDevice.newPage();
        const QPointF origem = pTodos ? QPointF((naPagina % 2) * 105.0, (naPagina / 2) * 55.0) : QPointF();
        PintaCracha(p, pCrachas.at(i), pTodos ? kTodos : kUm, origem);
    }
}

TDMRel_UsuarioCartaoCodigo::TVisualizar &TDMRel_UsuarioCartaoCodigo::Visualizar()
{
    static TVisualizar f = [](const QList<TCracha> &pCrachas, bool pTodos) {
        QPrinter impressora(QPrinter::HighResolution);
        QPrintPreviewDialog previa(&impressora);
        previa.setWindowTitle(Titulo);
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                         [&](QPrinter *pImpressora) { Pintar(*pImpressora, pCrachas, pTodos); });
        previa.exec();
    };
    return f;
}

void TDMRel_UsuarioCartaoCodigo::Gerar()
{
    Visualizar()(Linhas(), false);
}

void TDMRel_UsuarioCartaoCodigo::GerarTodos()
{
    Visualizar()(LinhasTodos(), true);
}

QString TDMRel_UsuarioCartaoCodigo::GerarArquivo(const QString &pPasta)
{
    const QString arquivo = QDir(pPasta).filePath(QStringLiteral("Cracha.pdf"));
    QPdfWriter pdf(arquivo);
    Pintar(pdf, Linhas(), false);
    return arquivo;
}

QString TDMRel_UsuarioCartaoCodigo::GerarArquivoTodos(const QString &pPasta)
{
    const QString arquivo = QDir(pPasta).filePath(QStringLiteral("Crachas.pdf"));
    QPdfWriter pdf(arquivo);
    Pintar(pdf, LinhasTodos(), true);
    return arquivo;
}
