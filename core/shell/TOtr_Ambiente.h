#pragma once
// The test-environment switches of the installation: the maker's utility
// API, PIX charges and bank collection can each run against the providers'
// test environments, and card payments can switch between two acquirers.
// A change is written at once to [GERAL] of "Kelvor.ini" (and to the file of
// the parent folder when the program runs from a "64" subfolder) and to the
// session, so it takes effect without restarting. The write comes first: a
// file that cannot be written leaves the session and the display unchanged.
//
// The one-row dataset carries the current choices for the screen.

#include "core/types/TipoIntegracaoTEF.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TAbsDtSrc;
class TDtSetTemp;

enum class TAmbienteTipo : int
{
    TAmbntTp_Homologacao = 0,
    TAmbntTp_Producao = 1,
};

class TOtr_Ambiente : public QObject
{
public:
    // pArquivoIni: the installation file (default: "Kelvor.ini" beside the
    // executable).
    explicit TOtr_Ambiente(QObject *AOwner = nullptr, const QString &pArquivoIni = QString());
    ~TOtr_Ambiente() override;

    TDtSetTemp *DtSet() const { return FDtSet.get(); }
    // The data source the screen's labels bind to.
    TAbsDtSrc *DataSource() const { return FDataSource; }

    void ClickApiKelvor(TAmbienteTipo pNewValue);
    void ClickPix(TAmbienteTipo pNewValue);
    void ClickBoleto(TAmbienteTipo pNewValue);
    void ClickTEF(TIntegracaoClienteMensalidadeTEF pNewValue);

    static QString NomeAmbiente(TAmbienteTipo pTipo);           // "Homologação", "Produção"
    static QString ValorIniAmbiente(TAmbienteTipo pTipo);       // "S", "N"
    static QString NomeTEF(TIntegracaoClienteMensalidadeTEF pTipo); // "Pay&Go", "SiTef"

    // The themed confirmation box and the toast of the screen layer; the
    // application installs them. Without a confirmation nothing is changed.
    using TConfirmacao = std::function<bool(const QString &pPergunta)>;
    using TAviso = std::function<void(const QString &pMensagem)>;
    static void SetConfirmacaoPadrao(TConfirmacao pConfirmacao);
    static void SetAvisoPadrao(TAviso pAviso);
    TConfirmacao Confirmacao;  // overrides the default for this object
    TAviso Aviso;

private:
    void Alterar(const QString &pergunta, const QString &chave, const QString &valorIni, const QString &campo,
                 const QVariant &valorCampo, const std::function<void()> &atualizaSessao, const QString &mensagem);

    QString FArquivoIni;
    std::unique_ptr<TDtSetTemp> FDtSet;
    TAbsDtSrc *FDataSource = nullptr;
};
