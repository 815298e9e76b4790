// Draws the shared pictures of the dialogs (ui/dialogs/imagens/*.png): the
// add icon, the two magnifiers, the no-image placeholder and three sets of
// four advertising pictures. They are drawn here, not taken from anywhere.
// Build and run once after a change:
//   g++ -std=c++20 -fPIC scripts/gerar_imagens_dialogos.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/gerar
//   QT_QPA_PLATFORM=offscreen /tmp/gerar ui/dialogs/imagens

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage transparente(int pLado)
{
    QImage img(pLado, pLado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage mais(int pLado)
{
    QImage img = transparente(pLado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    p.drawEllipse(QRectF(0.5, 0.5, pLado - 1, pLado - 1));
    p.setBrush(Qt::white);
    const qreal e = pLado * 0.16, c = pLado * 0.58;
    p.drawRoundedRect(QRectF((pLado - c) / 2, (pLado - e) / 2, c, e), e / 3, e / 3);
    p.drawRoundedRect(QRectF((pLado - e) / 2, (pLado - c) / 2, e, c), e / 3, e / 3);
    return img;
}

QImage lupa(int pLado, const QColor &pCor)
{
    QImage img = transparente(pLado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal traco = qMax(1.5, pLado * 0.11);
    const qreal r = pLado * 0.30;
    const QPointF centro(pLado * 0.40, pLado * 0.40);
    p.setPen(QPen(pCor, traco, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, r, r);
    p.setPen(QPen(pCor, traco * 1.35, Qt::SolidLine, Qt::RoundCap));
    const qreal d = r * 0.7071 + traco * 0.4;
    p.drawLine(centro + QPointF(d, d), QPointF(pLado * 0.88, pLado * 0.88));
    return img;
}

// A small solid triangle pointing right (pDireita) or left: the scroll
// buttons of the chip picker.
QImage seta(int pLado, const QColor &pCor, bool pDireita)
{
    QImage img = transparente(pLado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pCor);
    const qreal a = pLado * 0.30, b = pLado * 0.70, t = pLado * 0.20, f = pLado * 0.80;
    QPolygonF triangulo;
    if (pDireita)
        triangulo << QPointF(a, t) << QPointF(b, pLado / 2.0) << QPointF(a, f);
    else
        triangulo << QPointF(b, t) << QPointF(a, pLado / 2.0) << QPointF(b, f);
    p.drawPolygon(triangulo);
    return img;
}

QImage semImagem(int pLado)
{
    QImage img(pLado, pLado, QImage::Format_RGB32);
    img.fill(QColor(0xEC, 0xEF, 0xF1));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cinza(0x90, 0xA4, 0xAE);
    // A framed landscape: a sun and two hills.
    const QRectF quadro(pLado * 0.18, pLado * 0.22, pLado * 0.64, pLado * 0.50);
    p.setPen(QPen(cinza, pLado * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(quadro, pLado * 0.04, pLado * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(cinza);
    p.drawEllipse(QPointF(quadro.left() + quadro.width() * 0.72, quadro.top() + quadro.height() * 0.30),
                  pLado * 0.055, pLado * 0.055);
    QPainterPath morros;
    morros.moveTo(quadro.left() + pLado * 0.04, quadro.bottom() - pLado * 0.04);
    morros.lineTo(quadro.left() + quadro.width() * 0.35, quadro.top() + quadro.height() * 0.40);
    morros.lineTo(quadro.left() + quadro.width() * 0.55, quadro.top() + quadro.height() * 0.68);
    morros.lineTo(quadro.left() + quadro.width() * 0.70, quadro.top() + quadro.height() * 0.55);
    morros.lineTo(quadro.right() - pLado * 0.04, quadro.bottom() - pLado * 0.04);
    morros.closeSubpath();
    p.drawPath(morros);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(9, pLado / 11));
    f.setBold(true);
    p.setFont(f);
    p.setPen(cinza);
    p.drawText(QRectF(0, pLado * 0.76, pLado, pLado * 0.18), Qt::AlignCenter, QStringLiteral("Sem imagem"));
    return img;
}

struct Tema
{
    QColor de, ate;
    QString titulo, linha;
    int simbolo; // 0 plate, 1 scooter, 2 tag, 3 star
};

void desenharSimbolo(QPainter &p, int pTipo, const QRectF &r)
{
    p.setPen(QPen(Qt::white, r.width() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    const qreal m = r.width() / 2;
    switch (pTipo) {
    case 0: // a plate with cutlery
        p.drawEllipse(c, m * 0.62, m * 0.62);
        p.drawEllipse(c, m * 0.38, m * 0.38);
        p.drawLine(QPointF(c.x() - m * 0.9, c.y() - m * 0.6), QPointF(c.x() - m * 0.9, c.y() + m * 0.7));
        p.drawLine(QPointF(c.x() + m * 0.9, c.y() - m * 0.6), QPointF(c.x() + m * 0.9, c.y() + m * 0.7));
        break;
    case 1: { // a delivery box with speed lines
        const QRectF caixa(c.x() - m * 0.35, c.y() - m * 0.45, m * 0.9, m * 0.8);
        p.drawRect(caixa);
        p.drawLine(QPointF(caixa.left(), caixa.top() + caixa.height() * 0.35),
                   QPointF(caixa.right(), caixa.top() + caixa.height() * 0.35));
        for (int i = 0; i < 3; ++i) {
            const qreal y = caixa.top() + caixa.height() * (0.3 + 0.25 * i);
            p.drawLine(QPointF(c.x() - m * 0.95, y), QPointF(c.x() - m * 0.55, y));
        }
        break;
    }
    case 2: { // a price tag
        QPainterPath etiqueta;
        etiqueta.moveTo(c.x() - m * 0.75, c.y() - m * 0.1);
        etiqueta.lineTo(c.x() - m * 0.1, c.y() - m * 0.75);
        etiqueta.lineTo(c.x() + m * 0.7, c.y() - m * 0.7);
        etiqueta.lineTo(c.x() + m * 0.75, c.y() + m * 0.1);
        etiqueta.lineTo(c.x() + m * 0.1, c.y() + m * 0.75);
        etiqueta.closeSubpath();
        p.drawPath(etiqueta);
        p.drawEllipse(QPointF(c.x() + m * 0.35, c.y() - m * 0.35), m * 0.1, m * 0.1);
        break;
    }
    default: { // a star
        QPainterPath estrela;
        for (int i = 0; i < 10; ++i) {
            const qreal raio = (i % 2 ? 0.4 : 0.9) * m;
            const qreal ang = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(c.x() + raio * std::cos(ang), c.y() + raio * std::sin(ang));
            i ? estrela.lineTo(pt) : estrela.moveTo(pt);
        }
        estrela.closeSubpath();
        p.drawPath(estrela);
        break;
    }
    }
}

QImage propaganda(const QSize &pTamanho, const Tema &t)
{
    QImage img(pTamanho, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, pTamanho.width(), pTamanho.height());
    g.setColorAt(0, t.de);
    g.setColorAt(1, t.ate);
    p.fillRect(img.rect(), g);
    // Soft circles in the background.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    const int menor = qMin(pTamanho.width(), pTamanho.height());
    p.drawEllipse(QPointF(pTamanho.width() * 0.85, pTamanho.height() * 0.15), menor * 0.45, menor * 0.45);
    p.drawEllipse(QPointF(pTamanho.width() * 0.1, pTamanho.height() * 0.9), menor * 0.35, menor * 0.35);

    const bool retrato = pTamanho.height() > pTamanho.width();
    const qreal lado = menor * (retrato ? 0.45 : 0.42);
    const QRectF simbolo = retrato ? QRectF((pTamanho.width() - lado) / 2, pTamanho.height() * 0.16, lado, lado)
                                   : QRectF(pTamanho.width() * 0.08, (pTamanho.height() - lado) / 2, lado, lado);
    desenharSimbolo(p, t.simbolo, simbolo);

    const QRectF texto = retrato ? QRectF(pTamanho.width() * 0.08, pTamanho.height() * 0.55, pTamanho.width() * 0.84,
                                          pTamanho.height() * 0.35)
                                 : QRectF(simbolo.right() + pTamanho.width() * 0.06, pTamanho.height() * 0.2,
                                          pTamanho.width() - simbolo.right() - pTamanho.width() * 0.1,
                                          pTamanho.height() * 0.6);
    QFont titulo(QStringLiteral("DejaVu Sans"));
    titulo.setBold(true);
    titulo.setPixelSize(int(menor * 0.11));
    QFont linha(QStringLiteral("DejaVu Sans"));
    linha.setPixelSize(int(menor * 0.06));
    p.setPen(Qt::white);
    p.setFont(titulo);
    const Qt::Alignment alinhamento = retrato ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(QRectF(texto.left(), texto.top(), texto.width(), texto.height() * 0.45),
               alinhamento | Qt::AlignBottom | Qt::TextWordWrap, t.titulo);
    p.setFont(linha);
    p.drawText(QRectF(texto.left(), texto.top() + texto.height() * 0.5, texto.width(), texto.height() * 0.5),
               alinhamento | Qt::AlignTop | Qt::TextWordWrap, t.linha);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(pasta);
    auto salvar = [&](const QImage &img, const QString &nome) { img.save(pasta + u'/' + nome, "PNG"); };
    salvar(mais(16), QStringLiteral("add.png"));
    salvar(lupa(16, QColor(0x45, 0x5A, 0x64)), QStringLiteral("lupa.png"));
    salvar(lupa(32, QColor(0x45, 0x5A, 0x64)), QStringLiteral("lupa_grande.png"));
    salvar(seta(16, QColor(0x45, 0x5A, 0x64), true), QStringLiteral("right_bmp.png"));
    salvar(seta(16, QColor(0x45, 0x5A, 0x64), false), QStringLiteral("left_bmp.png"));
    salvar(semImagem(128), QStringLiteral("sem_imagem.png"));
    const Tema temas[] = {
        {QColor(0xE6, 0x51, 0x00), QColor(0xFF, 0xA7, 0x26), QStringLiteral("Cardápio do dia"),
         QStringLiteral("Pratos feitos na hora"), 0},
        {QColor(0x00, 0x69, 0x5C), QColor(0x26, 0xA6, 0x9A), QStringLiteral("Peça em casa"),
         QStringLiteral("Entrega rápida na sua região"), 1},
        {QColor(0xAD, 0x14, 0x57), QColor(0xEC, 0x40, 0x7A), QStringLiteral("Promoções"),
         QStringLiteral("Ofertas novas toda semana"), 2},
        {QColor(0x28, 0x35, 0x93), QColor(0x5C, 0x6B, 0xC0), QStringLiteral("Cliente fiel"),
         QStringLiteral("Junte pontos e ganhe descontos"), 3},
    };
    const struct
    {
        const char *prefixo;
        QSize tamanho;
    } formatos[] = {{"propaganda_vertical", QSize(270, 480)},
                    {"propaganda_4por3", QSize(480, 360)},
                    {"propaganda_16por9", QSize(480, 270)}};
    for (const auto &f : formatos)
        for (int i = 0; i < 4; ++i)
            salvar(propaganda(f.tamanho, temas[i]), QStringLiteral("%1_%2.png").arg(QLatin1String(f.prefixo)).arg(i));
    return 0;
}
