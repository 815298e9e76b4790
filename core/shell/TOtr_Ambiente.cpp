#include "core/shell/TOtr_Ambiente.h"

#include "core/data/TDtSetTemp.h"
#include "core/data/TAbsDtSrc.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "platform/dataset/TField.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

std::mutex gAmbienteMutex;
TOtr_Ambiente::TConfirmacao gAmbienteConfirmacao;
TOtr_Ambiente::TAviso gAmbienteAviso;

const QString kAmbienteSecao = QStringLiteral("GERAL");

TDadosGerais &ambienteSessao()
{
    return *TDadosGerais::Instance();
}

} // namespace

QString TOtr_Ambiente::NomeAmbiente(TAmbienteTipo pTipo)
{
    return pTipo == TAmbienteTipo::TAmbntTp_Homologacao ? QStringLiteral("Homologação") : QStringLiteral("Produção");
}

QString TOtr_Ambiente::ValorIniAmbiente(TAmbienteTipo pTipo)
{
    return pTipo == TAmbienteTipo::TAmbntTp_Homologacao ? QStringLiteral("S") : QStringLiteral("N");
}

QString TOtr_Ambiente::NomeTEF(TIntegracaoClienteMensalidadeTEF pTipo)
{
    return pTipo == TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Paygo ? QStringLiteral("Pay&Go")
                                                                         : QStringLiteral("SiTef");
}

void TOtr_Ambiente::SetConfirmacaoPadrao(TConfirmacao pConfirmacao)
{
    std::lock_guard lock(gAmbienteMutex);
    gAmbienteConfirmacao = std::move(pConfirmacao);
}

void TOtr_Ambiente::SetAvisoPadrao(TAviso pAviso)
{
    std::lock_guard lock(gAmbienteMutex);
    gAmbienteAviso = std::move(pAviso);
}

TOtr_Ambiente::TOtr_Ambiente(QObject *AOwner, const QString &pArquivoIni)
    : QObject(AOwner), FArquivoIni(pArquivoIni.isEmpty() ? CaminhoIniSistema() : pArquivoIni),
      FDtSet(std::make_unique<TDtSetTemp>())
{
    FDtSet->FieldDefs().Add(QStringLiteral("HOMOLOGACAO_API"), TFieldType::ftBoolean);
    FDtSet->FieldDefs().Add(QStringLiteral("HOMOLOGACAO_PIX"), TFieldType::ftBoolean);
    FDtSet->FieldDefs().Add(QStringLiteral("HOMOLOGACAO_BOLETO"), TFieldType::ftBoolean);
    FDtSet->FieldDefs().Add(QStringLiteral("TIPO_TEF"), TFieldType::ftInteger);
    FDtSet->CreateDataSet();

    auto textoAmbiente = [](TField &f, QString &texto, bool) {
        texto = f.IsNull() ? QString()
                           : NomeAmbiente(f.AsBoolean() ? TAmbienteTipo::TAmbntTp_Homologacao
                                                        : TAmbienteTipo::TAmbntTp_Producao);
    };
    for (const char *nome : {"HOMOLOGACAO_API", "HOMOLOGACAO_PIX", "HOMOLOGACAO_BOLETO"})
        FDtSet->FieldByName(QString::fromLatin1(nome))->OnGetText = textoAmbiente;
    TField *tef = FDtSet->FieldByName(QStringLiteral("TIPO_TEF"));
    tef->SetAlignment(TAlignment::taLeftJustify);
    tef->OnGetText = [](TField &f, QString &texto, bool) {
        texto = f.IsNull() ? QString() : NomeTEF(TIntegracaoClienteMensalidadeTEF(f.AsInteger()));
    };

    const TDadosGerais &dg = ambienteSessao();
    FDtSet->Append();
    FDtSet->FieldByName(QStringLiteral("HOMOLOGACAO_API"))->SetValue(dg.HomologacaoAPIUtil);
    FDtSet->FieldByName(QStringLiteral("HOMOLOGACAO_PIX"))->SetValue(dg.HomologacaoPix);
    FDtSet->FieldByName(QStringLiteral("HOMOLOGACAO_BOLETO"))->SetValue(dg.HomologacaoBoleto);
    FDtSet->FieldByName(QStringLiteral("TIPO_TEF"))->SetValue(dg.HomologacaoTEFKelvor);
    FDtSet->Post();

    FDataSource = new TAbsDtSrc(this);
    FDataSource->SetDataSet(FDtSet.get());
}

TOtr_Ambiente::~TOtr_Ambiente() = default;

void TOtr_Ambiente::Alterar(const QString &pergunta, const QString &chave, const QString &valorIni,
                            const QString &campo, const QVariant &valorCampo,
                            const std::function<void()> &atualizaSessao, const QString &mensagem)
{
    TConfirmacao confirmar = Confirmacao;
    TAviso avisar = Aviso;
    {
        std::lock_guard lock(gAmbienteMutex);
        if (!confirmar)
            confirmar = gAmbienteConfirmacao;
        if (!avisar)
            avisar = gAmbienteAviso;
    }
    if (!confirmar || !confirmar(pergunta))
        return;

    // The file first: when it cannot be written, nothing else changes.
    // "Kelvor.ini" holds the encrypted database passwords: owner-only.
    TIniFile(FArquivoIni, TIniFile::TAcesso::SomenteDono).WriteString(kAmbienteSecao, chave, valorIni);
    const QFileInfo ini(FArquivoIni);
    if (ini.absoluteDir().dirName() == QStringLiteral("64")) {
        const QString pai = QFileInfo(ini.absolutePath()).absolutePath() + QStringLiteral("/Kelvor.ini");
        if (QFileInfo::exists(pai))
            TIniFile(pai, TIniFile::TAcesso::SomenteDono).WriteString(kAmbienteSecao, chave, valorIni);
    }

    atualizaSessao();

    FDtSet->First();
    FDtSet->Edit();
    FDtSet->FieldByName(campo)->SetValue(valorCampo);
    FDtSet->Post();

    if (avisar)
        avisar(mensagem);
}

void TOtr_Ambiente::ClickApiKelvor(TAmbienteTipo pNewValue)
{
    const bool homologacao = pNewValue == TAmbienteTipo::TAmbntTp_Homologacao;
    Alterar(QStringLiteral("Deseja alterar o ambiente da API para ") + NomeAmbiente(pNewValue) + u'?',
            QStringLiteral("HOMOLOGACAO_APIUTIL"), ValorIniAmbiente(pNewValue), QStringLiteral("HOMOLOGACAO_API"),
            homologacao, [&] { ambienteSessao().HomologacaoAPIUtil = homologacao; },
            QStringLiteral("Ambiente da API alterado com sucesso!"));
}

void TOtr_Ambiente::ClickPix(TAmbienteTipo pNewValue)
{
    const bool homologacao = pNewValue == TAmbienteTipo::TAmbntTp_Homologacao;
    Alterar(QStringLiteral("Deseja alterar o ambiente do PIX para ") + NomeAmbiente(pNewValue) + u'?',
            QStringLiteral("HOMOLOGACAO_PIX"), ValorIniAmbiente(pNewValue), QStringLiteral("HOMOLOGACAO_PIX"),
            homologacao, [&] { ambienteSessao().HomologacaoPix = homologacao; },
            QStringLiteral("Ambiente do PIX alterado com sucesso!"));
}

void TOtr_Ambiente::ClickBoleto(TAmbienteTipo pNewValue)
{
    const bool homologacao = pNewValue == TAmbienteTipo::TAmbntTp_Homologacao;
    Alterar(QStringLiteral("Deseja alterar o ambiente do Boleto para ") + NomeAmbiente(pNewValue) + u'?',
            QStringLiteral("HOMOLOGACAO_BOLETO"), ValorIniAmbiente(pNewValue), QStringLiteral("HOMOLOGACAO_BOLETO"),
            homologacao, [&] { ambienteSessao().HomologacaoBoleto = homologacao; },
            QStringLiteral("Ambiente do boleto alterado com sucesso!"));
}

void TOtr_Ambiente::ClickTEF(TIntegracaoClienteMensalidadeTEF pNewValue)
{
    const int ordinal = int(pNewValue);
    Alterar(QStringLiteral("Deseja alterar a credenciadora do TEF para ") + NomeTEF(pNewValue) + u'?',
            QStringLiteral("HOMOLOGACAO_TEFKELVOR"), QString::number(ordinal), QStringLiteral("TIPO_TEF"), ordinal,
            [&] { ambienteSessao().HomologacaoTEFKelvor = ordinal; },
            QStringLiteral("Credenciadora do TEF alterada com sucesso!"));
}
