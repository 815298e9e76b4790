#include "ui/lookup/TFiltroPadrao.h"

TFiltroPadrao::TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo)
    : QObject(pOwner), FField(pField), FFiltroTipo(pFiltroTipo)
{
}

TFiltroPadrao *TFiltroPadrao::Clonar(QObject *pOwner) const
{
    return new TFiltroPadrao(pOwner, FField, FFiltroTipo);
}

QString TFiltroPadrao::Descricao() const
{
    return FField + QLatin1Char('|') + QString::number(int(FFiltroTipo));
}

TFiltroPadraoPeriodo::TFiltroPadraoPeriodo(QObject *pOwner, const QString &pField, const QDate &pDataIni,
                                           const QDate &pDataFin)
    : TFiltroPadrao(pOwner, pField, TFiltroTipo::TpFltr_DataPeriodo), FDataIni(pDataIni), FDataFin(pDataFin)
{
}

TFiltroPadrao *TFiltroPadraoPeriodo::Clonar(QObject *pOwner) const
{
    return new TFiltroPadraoPeriodo(pOwner, Field(), FDataIni, FDataFin);
}

QString TFiltroPadraoPeriodo::Descricao() const
{
    return TFiltroPadrao::Descricao() + QLatin1Char('|') + FDataIni.toString(Qt::ISODate) + QLatin1Char('|') +
           FDataFin.toString(Qt::ISODate);
}

TFiltroPadraoComMascara::TFiltroPadraoComMascara(QObject *pOwner, const QString &pField, const QString &pValor,
                                                 const QString &pMascara)
    : TFiltroPadrao(pOwner, pField, TFiltroTipo::TpFltr_ComMascara), FValor(pValor), FMascara(pMascara)
{
}

TFiltroPadrao *TFiltroPadraoComMascara::Clonar(QObject *pOwner) const
{
    return new TFiltroPadraoComMascara(pOwner, Field(), FValor, FMascara);
}

QString TFiltroPadraoComMascara::Descricao() const
{
    return TFiltroPadrao::Descricao() + QLatin1Char('|') + FValor + QLatin1Char('|') + FMascara;
}

TFiltroPadraoTexto::TFiltroPadraoTexto(QObject *pOwner, const QString &pField, const QString &pValor, int pTipoTexto,
                                       TFiltroTipo pFiltroTipo)
    : TFiltroPadrao(pOwner, pField, pFiltroTipo), FValor(pValor), FTipoTexto(pTipoTexto)
{
}

TFiltroPadrao *TFiltroPadraoTexto::Clonar(QObject *pOwner) const
{
    return new TFiltroPadraoTexto(pOwner, Field(), FValor, FTipoTexto, FiltroTipo());
}

QString TFiltroPadraoTexto::Descricao() const
{
    return TFiltroPadrao::Descricao() + QLatin1Char('|') + FValor + QLatin1Char('|') + QString::number(FTipoTexto);
}

TFiltroPadraoNumero::TFiltroPadraoNumero(QObject *pOwner, const QString &pField, double pValor,
                                         TFiltroTipo pFiltroTipo)
    : TFiltroPadrao(pOwner, pField, pFiltroTipo), FValor(pValor)
{
}

TFiltroPadrao *TFiltroPadraoNumero::Clonar(QObject *pOwner) const
{
    return new TFiltroPadraoNumero(pOwner, Field(), FValor, FiltroTipo());
}

QString TFiltroPadraoNumero::Descricao() const
{
    return TFiltroPadrao::Descricao() + QLatin1Char('|') + QString::number(FValor, 'g', 17);
}
