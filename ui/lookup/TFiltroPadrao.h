#pragma once
// Default filters: a caller preselects a filter choice and its value so that
// the classic lookup dialog searches as soon as it opens. The caller owns
// them; the dialog keeps a copy of the values.

#include "ui/lookup/uT_Consulta.h"

#include <QDate>
#include <QObject>

class TFiltroPadrao : public QObject
{
public:
    TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo);
    const QString &Field() const { return FField; }
    TFiltroTipo FiltroTipo() const { return FFiltroTipo; }
    // A copy of the values, owned by pOwner.
    virtual TFiltroPadrao *Clonar(QObject *pOwner) const;
    // The values as text, for the dialog cache's digest.
    virtual QString Descricao() const;

private:
    QString FField;
    TFiltroTipo FFiltroTipo;
};

class TFiltroPadraoPeriodo : public TFiltroPadrao
{
public:
    TFiltroPadraoPeriodo(QObject *pOwner, const QString &pField, const QDate &pDataIni, const QDate &pDataFin);
    const QDate &DataIni() const { return FDataIni; }
    const QDate &DataFin() const { return FDataFin; }
    TFiltroPadrao *Clonar(QObject *pOwner) const override;
    QString Descricao() const override;

private:
    QDate FDataIni, FDataFin;
};

class TFiltroPadraoComMascara : public TFiltroPadrao
{
public:
    TFiltroPadraoComMascara(QObject *pOwner, const QString &pField, const QString &pValor, const QString &pMascara);
    const QString &Valor() const { return FValor; }
    const QString &Mascara() const { return FMascara; }
    TFiltroPadrao *Clonar(QObject *pOwner) const override;
    QString Descricao() const override;

private:
    QString FValor, FMascara;
};
