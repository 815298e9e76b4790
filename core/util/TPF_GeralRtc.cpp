#include "core/util/TPF_GeralRtc.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool rtcTeste(bool nfce, bool nfe, const QDateTime &agora)
{
    return nfce && nfe && agora >= TPF_GeralRtc::InicioHomologacao();
}

} // namespace

QDateTime TPF_GeralRtc::InicioHomologacao() { return QDateTime(QDate(2025, 7, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioRtc() { return QDateTime(QDate(2025, 11, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioRtcNfe() { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioFase2027() { return QDateTime(QDate(2027, 1, 1), QTime(0, 0)); }

bool TPF_GeralRtc::isEnabledRtc(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora)
{
    return rtcTeste(pHomologacaoNFCe, pHomologacaoNFe, pAgora) || pAgora >= InicioRtc();
}

bool TPF_GeralRtc::isEnabledRtcNfe(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora,
                                   const QString &pPastaPrograma)
{
    if (rtcTeste(pHomologacaoNFCe, pHomologacaoNFe, pAgora) || pAgora >= InicioRtcNfe())
        return true;
    return !pPastaPrograma.isEmpty() && QFileInfo::exists(QDir(pPastaPrograma).filePath(QStringLiteral("testeRTC.txt")));
}

bool TPF_GeralRtc::isEnabledRtc_fase2027(const QDateTime &pAgora)
{
    return pAgora >= InicioFase2027();
}
