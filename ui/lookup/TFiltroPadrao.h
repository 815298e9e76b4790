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

// A text kind (TpFltr_Texto or TpFltr_TextoComposto): the text to search and,
// for TpFltr_Texto, the match choice (0 "Contendo:", 1 "Igual a:",
// 2 "Começando por:", 3 "Terminando por:").
class TFiltroPadraoTexto : public TFiltroPadrao
{
public:
    TFiltroPadraoTexto(QObject *pOwner, const QString &pField, const QString &pValor, int pTipoTexto = 0,
                       TFiltroTipo pFiltroTipo = TFiltroTipo::TpFltr_Texto);
    const QString &Valor() const { return FValor; }
    int TipoTexto() const { return FTipoTexto; }
    TFiltroPadrao *Clonar(QObject *pOwner) const override;
    QString Descricao() const override;

private:
    QString FValor;
    int FTipoTexto;
};

// A number kind: TpFltr_Inteiro takes the value's integer part, TpFltr_Numero
// the value with two decimals.
class TFiltroPadraoNumero : public TFiltroPadrao
{
public:
    TFiltroPadraoNumero(QObject *pOwner, const QString &pField, double pValor,
                        TFiltroTipo pFiltroTipo = TFiltroTipo::TpFltr_Inteiro);
    double Valor() const { return FValor; }
    TFiltroPadrao *Clonar(QObject *pOwner) const override;
    QString Descricao() const override;

private:
    double FValor;
};
