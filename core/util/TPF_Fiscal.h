#pragma once
// Small pieces of Brazilian tax knowledge shared by the fiscal areas: the
// return CFOP of an operation, the tax situation code tables (CST and CSOSN)
// behind the code pickers, and the cancellation periods of NF-e and NFC-e.

#include <QString>
#include <functional>

class TAbsTransaction;

// The tax a tax-situation code belongs to; stored by ordinal.
enum class TTributo : int
{
    Trbt_ICMS = 0,
    Trbt_IPI = 1,
    Trbt_PIS = 2,
    Trbt_COFINS = 3,
};

// Direction of a tax-situation code.
enum class TSituacaoTributariaOperacao : int
{
    SitTp_Entrada = 0,
    SitTp_Saida = 1,
    SitTp_Outros = 2, // both directions
};

// Emission form of NF-e and NFC-e; stored by ordinal.
enum class TNFEFormaEmissao : int
{
    NFEFrmEms_Normal = 0,
    NFEFrmEms_FS = 1,
    NFEFrmEms_SCAN = 2,
    NFEFrmEms_DPEC = 3,
    NFEFrmEms_FSDA = 4,
    NFEFrmEms_SVC_AN = 5,
    NFEFrmEms_SVC_RS = 6,
    NFEFrmEms_NFCEOffLine = 7,
};

struct TSituacaoTributariaRec
{
    TTributo Tributo = TTributo::Trbt_ICMS;
    TSituacaoTributariaOperacao Operacao = TSituacaoTributariaOperacao::SitTp_Entrada;
    QString Codigo;
    QString Nome;
};

struct TSituacaoSimplesRec
{
    QString Codigo;
    QString Nome;
    QString Explicacao;
};

class TPF_Fiscal
{
public:
    TPF_Fiscal() = delete;

    static constexpr int SituacaoTributariaQtde = 92;
    static constexpr int SitSOSNTQtde = 10;

    // The CFOP of the opposite operation; empty for a code that is not four
    // digits or whose group has no opposite. pExiste answers whether a CFOP
    // row exists (a lookup of the CFOP table).
    static QString GetCFOPInverso(const QString &pCFOP, const std::function<bool(const QString &)> &pExiste);
    // The same, asking the CFOP table of the database of pTrans (or of the
    // thread's default database) through its cached lookups.
    static QString GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans = nullptr);

    static QString SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo);
    static QString SituacaoTributariaStrGet(int pIndex);
    static int SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo);
    static TSituacaoTributariaRec SituacaoTributariaRecGet(const QString &pDescricao);
    static const TSituacaoTributariaRec &SituacaoTributaria(int pIndex);

    static QString SitSOSNTStrGet(int pID);
    static int SitSOSNTStrGetDesc(const QString &pDescricao);
    static const TSituacaoSimplesRec &SitSOSNT(int pIndex);

    static qint16 NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao pFormaEmissao);
    // Minutes after authorisation within which the state accepts a cancellation.
    static int GetTempoCancelamentoNFCe(const QString &pUF);
    static int GetTempoCancelamentoNFe(const QString &pUF);
};
