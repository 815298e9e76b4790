#include "ui/forms/TPF_ImagemDBKelvor.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/util/TPF_Imagem.h"
#include "platform/dataset/TField.h"
#include "platform/reports/TppImage.h"

#include <QImage>

#include <memory>

namespace {

bool logotipoImprimir()
{
    return GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir;
}

QImage imagemDoCampo(TField *pCampo)
{
    QImage imagem;
    if (pCampo && !pCampo->IsNull())
        imagem.loadFromData(pCampo->AsBytes());
    return imagem;
}

} // namespace

TPF_ImagemDBKelvor::TLeitorLogo &TPF_ImagemDBKelvor::GetLogoEmpresa()
{
    static TLeitorLogo leitor = &TPF_Imagem::GetLogoEmpresa;
    return leitor;
}

void TPF_ImagemDBKelvor::ImgParametrosToTppImage(TppImage *pImagem, TAbsTransaction *pTrans)
{
    if (!pImagem || !logotipoImprimir())
        return;
    QImage logo;
    GetLogoEmpresa()(GSysCfg()->Geral()->CfgDefault()->EmpresaId, logo, pTrans);
    pImagem->SetPicture(logo);
}

void TPF_ImagemDBKelvor::ImgParametrosToTppImageBanner(TppImage *pImagem, TAbsTransaction *pTrans)
{
    TBaseDadosPadrao::ComConsulta(pTrans, [&](TAbsQuery &q) {
        if (!pImagem || !logotipoImprimir())
            return;
        q.SQL().SetText(QStringLiteral("Select first 1 LOGO_BANNER from parametros;"));
        q.Open();
        if (q.Eof())
            return;
        const QImage banner = imagemDoCampo(q.FieldByName(QStringLiteral("LOGO_BANNER")));
        // Qt reports no decoder error numbers: a banner that does not decode
        // is left out and the picture keeps what it had.
        if (!banner.isNull())
            pImagem->SetPicture(banner);
    });
}
