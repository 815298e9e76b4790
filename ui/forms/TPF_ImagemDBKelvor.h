#pragma once
// The company's logo or wide banner on printed documents. Report modules
// call these while preparing a report, with the report's open transaction
// when they have one; with the setting that switches logo printing off
// (LogotipoImprimir) the picture keeps what the report template holds.

#include <functional>

class QImage;
class TAbsTransaction;
class TppImage;

class TPF_ImagemDBKelvor
{
public:
    TPF_ImagemDBKelvor() = delete;

    // The logo of the default company (an empty picture when it has none).
    static void ImgParametrosToTppImage(TppImage *pImagem, TAbsTransaction *pTrans);
    // The banner of the parameters table. A row without banner leaves the
    // picture as it was; so does a banner that does not decode (nothing is
    // raised for it). Database errors pass to the caller; a transaction
    // made here is freed first.
    static void ImgParametrosToTppImageBanner(TppImage *pImagem, TAbsTransaction *pTrans);

    // Reads a company's logo into pPicture (null when it has none), in
    // pTrans or, without one, in a transaction of the default database.
    // By default the picture helpers' reader (through their blob cache);
    // replaceable.
    using TLeitorLogo = std::function<void(int pEmpresa, QImage &pPicture, TAbsTransaction *pTrans)>;
    static TLeitorLogo &GetLogoEmpresa();
};
