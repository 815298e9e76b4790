#include "ui/TEstiloControle.h"

#include "core/types/Registros.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceEstilo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QFrame>
#include <QWidget>

namespace TEstiloControle {

QColor cor(quint32 pCor)
{
    return TPF_Interface::Cor(pCor);
}

bool Herda(const QObject *pObjeto, const char *pClasse)
{
    return pObjeto && pObjeto->inherits(pClasse);
}

bool Exata(const QObject *pObjeto, const char *pClasse)
{
    return pObjeto && qstrcmp(pObjeto->metaObject()->className(), pClasse) == 0;
}

void SetCor(QWidget *pWidget, const QColor &pCor)
{
    QPalette p = pWidget->palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(r, pCor);
    pWidget->setPalette(p);
    pWidget->setAutoFillBackground(true);
    pWidget->setProperty("Cor", pCor);
    pWidget->setProperty("Transparent", false);
    if (pWidget->property("qsEstilo").isValid())
        AplicarMoldura(pWidget);
}

QColor CorAtual(const QWidget *pWidget)
{
    const QVariant v = pWidget->property("Cor");
    return v.isValid() ? v.value<QColor>() : pWidget->palette().color(QPalette::Window);
}

void SetTransparente(QWidget *pWidget, bool pTransparente)
{
    pWidget->setAutoFillBackground(!pTransparente);
    pWidget->setProperty("Transparent", pTransparente);
    if (pWidget->property("qsEstilo").isValid())
        AplicarMoldura(pWidget);
}

bool Transparente(const QWidget *pWidget)
{
    return pWidget->property("Transparent").toBool();
}

void SetCorFonte(QWidget *pWidget, const QColor &pCor)
{
    QPalette p = pWidget->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Active, r, pCor), p.setColor(QPalette::Inactive, r, pCor);
    pWidget->setPalette(p);
}

QColor CorFonte(const QWidget *pWidget)
{
    return pWidget->palette().color(QPalette::Active, QPalette::WindowText);
}

bool CorFontePadrao(const QWidget *pWidget)
{
    const QColor c = CorFonte(pWidget);
    return c == QColor(Qt::black) || c == QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void SubstituirCorFontePadrao(QWidget *pWidget, const TCoresSistema &pCores)
{
    if (CorFontePadrao(pWidget))
        SetCorFonte(pWidget, TPF_InterfaceEstilo::Cor(pCores.CorFont));
}

void SetNomeFonte(QWidget *pWidget, const QString &pNome)
{
    if (pNome.trimmed().isEmpty())
        return;
    const QString familia = TPF_InterfaceEstilo::FamiliaFonte(pNome);
    pWidget->setProperty("FontName", pNome);
    // Setting a font propagates through the children: only when it changes.
    if (pWidget->font().family() == familia && pWidget->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = pWidget->font();
    f.setFamily(familia);
    pWidget->setFont(f);
}

void SetTamanhoFonte(QWidget *pWidget, int pPontos)
{
    if (pWidget->font().pointSize() == pPontos && pWidget->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = pWidget->font();
    f.setPointSize(pPontos);
    pWidget->setFont(f);
}

void SetNegrito(QWidget *pWidget, bool pNegrito)
{
    if (pWidget->font().bold() == pNegrito && pWidget->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = pWidget->font();
    f.setBold(pNegrito);
    pWidget->setFont(f);
}

void SemEstiloFonte(QWidget *pWidget)
{
    QFont f = pWidget->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    pWidget->setFont(f);
}

void SetMoldura(QWidget *pWidget, const char *pPropriedade, const QVariant &pValor)
{
    pWidget->setProperty(pPropriedade, pValor);
}

namespace {

QString nomeCor(const QVariant &v, const QColor &padrao)
{
    const QColor c = v.isValid() ? v.value<QColor>() : padrao;
    return c.name();
}

int espessura(const QString &estilo)
{
    if (estilo == QLatin1String("fsNone") || estilo.isEmpty())
        return 0;
    return estilo == QLatin1String("fsFlatBold") ? 2 : 1;
}

// A styled combo draws no arrow of its own: a small grey one, drawn once.
QString imagemSeta()
{
    static const QString caminho = [] {
        const QString c = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(QStringLiteral("quillon-seta-combo.png"));
        QImage seta(10, 6, QImage::Format_ARGB32);
        seta.fill(Qt::transparent);
        QPainter p(&seta);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 6)}));
        p.end();
        if (!QFile::exists(c))
            seta.save(c);
        return c;
    }();
    return caminho;
}

} // namespace

void AplicarMoldura(QWidget *w)
{
    static int proximo = 0;
    if (!w->property("qsEstilo").isValid())
        w->setProperty("qsEstilo", ++proximo);
    const QString seletor = QStringLiteral("*[qsEstilo=\"%1\"]").arg(w->property("qsEstilo").toInt());
    QString regra, hover;
    const QColor sombra = TPF_InterfaceEstilo::CorSombraBotao();
    if (w->property("FrameVisible").toBool()) {
        const QString cor = nomeCor(w->property("FrameColor"), sombra);
        const QString quente = nomeCor(w->property("FrameHotColor"), sombra);
        const int normal = qMax(1, espessura(w->property("FrameStyle").toString()));
        const int ativo = qMax(1, espessura(w->property("FrameHotStyle").toString()));
        const bool soBaixo = w->property("FrameSides").toString() == QLatin1String("sdBottom");
        const QString lado = soBaixo ? QStringLiteral("border-bottom") : QStringLiteral("border");
        regra += soBaixo ? QStringLiteral("border: none; ") : QString();
        regra += QStringLiteral("%1: %2px solid %3; ").arg(lado).arg(normal).arg(cor);
        if (w->property("FrameHotTrack").toBool())
            hover = QStringLiteral("%1: %2px solid %3; ").arg(lado).arg(ativo).arg(quente);
    } else if (w->property("BorderOuter").isValid()) {
        const QString externa = w->property("BorderOuter").toString();
        const QString cor = nomeCor(w->property("FlatColor"), sombra);
        if (externa == QLatin1String("fsButtonUp"))
            regra += QStringLiteral("border: 1px outset %1; ").arg(cor);
        else if (const int e = espessura(externa); e > 0)
            regra += QStringLiteral("border: %1px solid %2; ").arg(e).arg(cor);
        else
            regra += QStringLiteral("border: none; ");
        if (externa == QLatin1String("fsFlatRounded"))
            regra += QStringLiteral("border-radius: 6px; ");
    }
    if (!Transparente(w) && w->property("Cor").isValid())
        regra += QStringLiteral("background-color: %1; ").arg(w->property("Cor").value<QColor>().name());
    QString folha = regra.isEmpty() ? QString() : seletor + QStringLiteral(" { ") + regra + u'}';
    if (!hover.isEmpty())
        folha += u'\n' + seletor + QStringLiteral(":hover { ") + hover + u'}';
    if (!folha.isEmpty() && w->inherits("QComboBox"))
        folha += u'\n' + seletor + QStringLiteral("::drop-down { border: none; width: 16px; }\n") + seletor
                 + QStringLiteral("::down-arrow { image: url(%1); }").arg(imagemSeta());
    if (w->styleSheet() != folha)
        w->setStyleSheet(folha);
}

void AplicarBotao(QWidget *w)
{
    const QVariant cor = w->property("Color");
    if (!cor.isValid())
        return;
    static int proximo = 0;
    if (!w->property("qsEstilo").isValid())
        w->setProperty("qsEstilo", ++proximo + 1000000);
    const QString seletor = QStringLiteral("*[qsEstilo=\"%1\"]").arg(w->property("qsEstilo").toInt());
    const QColor face = cor.value<QColor>();
    const QColor moldura = w->property("FrameColor").isValid() ? w->property("FrameColor").value<QColor>()
                                                               : face.darker(115);
    const QColor quente = w->property("HotTrackColor").isValid() ? w->property("HotTrackColor").value<QColor>() : face;
    const QColor desabilitada = w->palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QString folha =
        QStringLiteral("%1 { background-color: %2; color: %3; border: 1px solid %4; border-radius: 2px; "
                       "padding: 3px 10px; }\n%1:hover { background-color: %5; }\n%1:pressed { background-color: %6; }\n"
                       "%1:disabled { color: %7; }")
            .arg(seletor, face.name(), CorFonte(w).name(), moldura.name(), quente.lighter(108).name(),
                 face.darker(110).name(), desabilitada.name());
    if (w->styleSheet() != folha)
        w->setStyleSheet(folha);
}

} // namespace TEstiloControle
