#pragma once
// One user-defined field of a record, as configured: its identifier (also
// the name of its column in the values dataset), caption, kind, options and
// the editors a screen builds for it.

#include "core/types/TipoComum.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class TDataSet;

// The kinds of field, by their stored code.
enum class TCampoDinamicoTipo : int
{
    Inteiro = 0,
    Numerico = 1,
    Texto = 2,
    Data = 3,
    SimNao = 4,
    Opcional = 5,
    Memo = 6,
    Cadastro = 7,
    Imagem = 8,
    Arquivo = 9,
    TextoSemLimite = 10,
};

class TConfigDinamica : public QObject
{
public:
    explicit TConfigDinamica(QObject *owner = nullptr) : QObject(owner) {}

    // The caption each kind has in the configuration screens ("" for an
    // unknown code).
    static QString TipoDescricao(int pTipo);

    QString FUUID;
    QString FUUID_Lookup;
    QString FDescricao;
    QString FEnumerado;
    int FTipo = 0;
    QVariant FObrigatorio; // null: not configured
    int FLargura = 150;
    TCampoAdicionalLargura FLarguraTipo = TCampoAdicionalLargura::TOsCmpAdLrg_Pixel;
    int FLookupTipo = 0;
    QVariant FValorPadrao; // null: not configured
    // Editors of the field; the screen creates and owns them.
    QPointer<QObject> FLabel, FComponent, FComponentB, FComponentC, FComponentD, FFile;
    QPointer<TDataSet> FVinculo;
};
