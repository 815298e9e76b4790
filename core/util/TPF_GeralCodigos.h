#pragma once
// Fixed-width upper-case fields, the order-tracking links sent to customers,
// lookups in the shared arrays of codes and records, the grouping of search
// terms and two generators of short codes.

#include "core/types/ArrayTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TRegistro;
struct TRecordInformacoesVeiculos;

// The setting that holds the address of the order-status page.
inline constexpr char kSettingEnderecoAcompanhamento[] = "KELVOR_ACOMPANHAMENTO_URL";

class TPF_GeralCodigos
{
public:
    TPF_GeralCodigos() = delete;

    // Upper-cased, accents folded, other characters blanked; padded or cut to
    // TamanhoDesejado (left-aligned when AcrescentarADireita, else right-aligned).
    static QString Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                            QChar CaracterAcrescentar);
    // As Formatar, but a text longer than the width always keeps its last characters.
    static QString GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                     QChar pCharAcres);

    // Links to the order-status page: base address + path + the encoded key.
    static QString GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID);
    static QString GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID);
    // The key of the links before encoding: 8 characters of the installation
    // identifier and the id right-aligned in 12 zero-filled digits.
    static QString ChaveAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID);
    // Scheme and host (and any leading path) of the order-status page, without
    // a trailing "/": the installation's setting KELVOR_ACOMPANHAMENTO_URL.
    // Raises TExceptionErroInterno naming the setting when it is missing or
    // not an http(s) address, so no link is ever built without a host.
    static QString EnderecoAcompanhamento();

    static int GetIndexOf(const QString &pValue, const TArrayOfString &pArray);
    static int GetIndexOf(int pValue, const TArrayOfInteger &pArray);
    static bool Contains(int pValue, const TArrayOfInteger &pArray);
    static int GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray);
    static int GetIDOf(const QString &pNomeValue, const QList<TRecordInformacoesVeiculos> &pArray);
    static QString GetNomeOf(int pIDValue, const QList<TRegistro> &pArray);

    // Splits search terms into groups at the separator words (ignoring case).
    static void SeparaArray(const TArrayOfString &pChaveEntrada, QList<TArrayOfString> &pChaveSaida,
                            const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3);

    // Five characters from "0"-"9" and "b"-"y".
    static QString GerarToken();
    // A number no other call in this process returns (thread-safe).
    static quint32 GetUniqueCardinal();

    // The first twelve digits followed by their EAN-13 check digit.
    static QString GerarEan13(const QString &pCodigo);
};
