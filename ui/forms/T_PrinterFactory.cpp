#include "ui/forms/T_PrinterFactory.h"

#include "core/types/Exceptions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMap>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

namespace {

T_PrinterFactory::TFabrica &fabrica()
{
    static T_PrinterFactory::TFabrica f;
    return f;
}

} // namespace

std::unique_ptr<T_Printer> T_PrinterFactory::getPrinter(TPrinterModelo pModelo)
{
    if (fabrica())
        return fabrica()(pModelo);
    if (pModelo == TPrinterModelo::TPrMd_RDPrint)
        return std::make_unique<TPrMd_RDPrint>();
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de impressora não disponível!"));
}

void T_PrinterFactory::SetFabrica(TFabrica pFabrica)
{
    fabrica() = std::move(pFabrica);
}

struct TPrMd_RDPrint::Dados
{
    QMap<int, QString> linhas; // row (from 1) -> text laid out by columns
    bool aberto = false;
};

TPrMd_RDPrint::TPrMd_RDPrint() : F(std::make_unique<Dados>()) {}

TPrMd_RDPrint::~TPrMd_RDPrint() = default;

void TPrMd_RDPrint::Abrir()
{
    F->linhas.clear();
    F->aberto = true;
}

void TPrMd_RDPrint::Imp(int pLinha, int pColuna, const QString &pTexto)
{
    if (!F->aberto)
        throw TExceptionErroInterno(QStringLiteral("Impressão não iniciada!"));
    if (pLinha < 1 || pColuna < 1)
        return;
    QString &linha = F->linhas[pLinha];
    const int inicio = pColuna - 1;
    if (linha.size() < inicio)
        linha = linha.leftJustified(inicio, QLatin1Char(' '));
    linha = linha.left(inicio) + pTexto + linha.mid(inicio + pTexto.size());
}

QStringList TPrMd_RDPrint::Paginas() const
{
    QStringList paginas;
    if (F->linhas.isEmpty())
        return paginas;
    const int ultima = F->linhas.lastKey();
    for (int inicio = 1; inicio <= ultima; inicio += LinhasPagina) {
        QStringList linhas;
        for (int l = inicio; l < inicio + LinhasPagina && l <= ultima; ++l)
            linhas << F->linhas.value(l);
        paginas << linhas.join(QLatin1Char('\n'));
    }
    return paginas;
}

void TPrMd_RDPrint::Fechar()
{
    if (!F->aberto)
        return;
    F->aberto = false;
    const QStringList paginas = Paginas();
    if (paginas.isEmpty())
        return;

    auto desenhar = [&paginas](QPrinter *impressora) {
        QPainter p(impressora);
        const QRectF area = impressora->pageLayout().paintRectPixels(impressora->resolution());
        QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // One fixed pitch: the width takes exactly Colunas characters.
        fonte.setPixelSize(qMax(1, int(area.height() / LinhasPagina * 0.8)));
        const qreal largura = QFontMetricsF(fonte, impressora).horizontalAdvance(QString(Colunas, QLatin1Char('M')));
        if (largura > area.width())
            fonte.setPixelSize(qMax(1, int(fonte.pixelSize() * area.width() / largura)));
        p.setFont(fonte);
        const qreal altura = area.height() / LinhasPagina;
        for (int i = 0; i < paginas.size(); ++i) {
            if (i > 0)
                impressora->newPage();
            const QStringList linhas = paginas.at(i).split(QLatin1Char('\n'));
            for (int l = 0; l < linhas.size(); ++l)
                p.drawText(QPointF(0, altura * (l + 1) - altura * 0.2), linhas.at(l));
        }
    };

    QPrinter impressora(QPrinter::HighResolution);
    if (FPreview) {
        QPrintPreviewDialog previa(&impressora);
        previa.setWindowTitle(QStringLiteral("Visualização de Impressão"));
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, desenhar);
        previa.exec();
    } else {
        desenhar(&impressora);
    }
}
