#pragma once
// "Configuração de Ambiente": shows whether the maker's API, PIX, boleto
// and the card-payment acquirer run in production or in their test
// environments and switches them ("Alterar"); one tab per company holds its
// NF-e and NFC-e environments, saved when the screen closes.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QCloseEvent;
class QLabel;
class TAbsDataBase;
class TCfg_ParametroImpresso;
class TComboBox;
class TOtr_Ambiente;

namespace Ui {
class TfCfg_Ambiente;
}

class TfCfg_Ambiente : public QWidget
{
public:
    // pBase: the main database (empty: the thread's default); pArquivoIni:
    // the installation file (empty: "Kelvor.ini" beside the executable).
    explicit TfCfg_Ambiente(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr,
                            const QString &pArquivoIni = QString());
    ~TfCfg_Ambiente() override;

    static const char *const ClasseForm; // "TfCfg_Ambiente"
    static void Registrar();
    // Whether the installation runs several companies (empty: the
    // configuration model's MultiEmpresa).
    static std::function<bool()> MultiEmpresa;

    TOtr_Ambiente *Ambiente() const { return FAmbiente; }
    // The company's controller (nullptr when it has no tab).
    TCfg_ParametroImpresso *ParametroEmpresa(int pEmpresaId) const;

    void Btn_AlterarAPIKelvorClick();
    void Btn_AlterarPIXClick();
    void Btn_AlterarBoletoClick();
    void Btn_AlterarTipoTEFClick();
    void CmbBxChange(QObject *Sender);
    // Asks whether to go on; the controllers in edit are saved on close.
    bool FormCloseQuery();
    // The status colours: production and, else, the theme's notification colour.
    static QColor CorProducao();
    static QColor CorNotificacao();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void MontarEmpresas();
    void MontarAbaEmpresa(int pEmpresaId, const QString &pFantasia);
    void ColorirIcones();
    static void ColorirIcone(QLabel *pIcone, bool pProducao);
    void SalvarEmpresas();

    std::unique_ptr<Ui::TfCfg_Ambiente> ui;
    TAbsDataBase *FBase = nullptr;
    TOtr_Ambiente *FAmbiente = nullptr;
    std::map<int, TCfg_ParametroImpresso *> FAmbientes; // owned through the form
    bool FMontada = false;
    bool FFechamentoDecidido = false;
};
