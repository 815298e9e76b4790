#pragma once
// Date gates of the consumption-tax reform (IBS and CBS) fields in order
// entry, invoices and the NF-e export. Companies whose NF-e and NFC-e both
// work in the tax authority's test environment see the fields earlier.

#include <QDateTime>
#include <QString>

class TPF_GeralRtc
{
public:
    TPF_GeralRtc() = delete;

    // pHomologacaoNFCe/pHomologacaoNFe: the default company's NFC-e and NF-e
    // settings point at the test environment.
    static bool isEnabledRtc(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora);
    // Also true when "testeRTC.txt" exists in pPastaPrograma (a test switch).
    static bool isEnabledRtcNfe(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora,
                                const QString &pPastaPrograma);
    // The same for the configured default company (its NFC-e and NF-e
    // environments in the calling thread's configuration), now or at pAgora;
    // the NF-e gate looks for the test switch in the program's own folder.
    static bool isEnabledRtc();
    static bool isEnabledRtcNfe();
    static bool isEnabledRtc(const QDateTime &pAgora);
    static bool isEnabledRtcNfe(const QDateTime &pAgora);
    // Whether the default company's NFC-e and NF-e work in the test
    // environment; both false when no default company is configured.
    static void AmbientesHomologacaoEmpresaPadrao(bool &pHomologacaoNFCe, bool &pHomologacaoNFe);

    static bool isEnabledRtc_fase2027(const QDateTime &pAgora = QDateTime::currentDateTime());

    static QDateTime InicioHomologacao();  // 01/07/2025 00:00
    static QDateTime InicioRtc();          // 01/11/2025 00:00
    static QDateTime InicioRtcNfe();       // 01/01/2026 00:00
    static QDateTime InicioFase2027();     // 01/01/2027 00:00
};
