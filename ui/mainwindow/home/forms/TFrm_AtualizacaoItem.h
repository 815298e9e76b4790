#pragma once
// The base of every home widget: a small coloured frame of a fixed size class
// with a no-records picture and three icons (close, options, colour). Its
// left, top, visibility and colour are remembered per user and saved when it
// is destroyed while hosted on a board panel.

#include <QColor>
#include <QFrame>

#include <functional>
#include <memory>

class QLabel;
class QToolButton;
class TOtr_AtualizacaoConfig;

enum class TTamanho
{
    Tm_P,
    Tm_M,
    Tm_G,
    Tm_Custom,
    Tm_GG,
};

struct TMedidasTamanho
{
    int Largura;
    int Altura;
    int AlturaSemRegistro;
};

TMedidasTamanho MedidasTamanho(TTamanho pTamanho);

class TFrm_AtualizacaoItem : public QFrame
{
public:
    explicit TFrm_AtualizacaoItem(QWidget *owner = nullptr);
    ~TFrm_AtualizacaoItem() override;

    // Finishes the construction once the subclass is built: settings, drag
    // on the labels, size class, icon places and the default colour.
    void Preparar();

    virtual TTamanho GetTamanho() const { return TTamanho::Tm_M; }
    virtual bool GetVisiblePadrao() const { return false; }
    // Shows the data container or the no-records picture; widgets extend it
    // to start their refresh.
    virtual bool Atualizar();
    virtual int TamanhoAltura() const { return height(); }
    virtual int TamanhoComprimento() const { return width(); }
    virtual int GetDefaultTop() const { return 0; }
    virtual int GetDefaultLeft() const { return 0; }
    virtual QWidget *GetContainer() const { return nullptr; }
    // The saved colour, applied to the frame; invalid when none is saved.
    virtual QColor Cor();
    virtual bool TemRegistro() const { return true; }
    virtual QString GetDescricao() const { return {}; }
    virtual QString GetUUID() const { return {}; }
    // After a background load, on the main thread.
    virtual void AtualizarInterface();
    virtual void SetCorPadrao();

    // The remembered layout, or the defaults.
    int LeftLembrado() const;
    int TopLembrado() const;
    bool VisibleLembrado() const;

    QColor CorAtual() const;
    void SetCor(const QColor &pCor);
    QColor CorPadrao() const { return FCorPadrao; }
    TOtr_AtualizacaoConfig *Config() const { return FOtr_AtualizacaoConfig.get(); }

    // Hides the host panel; saved when the widget is destroyed.
    void Fechar();
    // Asks the colour picker; a cancelled choice changes nothing.
    void EscolherCor();
    // The colour picker used by EscolherCor (replaceable for headless runs).
    static std::function<QColor()> &SeletorCor();

    QLabel *Img_SemRegistro = nullptr;
    QToolButton *Img_Fechar = nullptr;
    QToolButton *Image1 = nullptr;
    QToolButton *Img_Cores = nullptr;

private:
    void Salvar();
    void AlternarDados();

    QColor FCorPadrao;
    std::unique_ptr<TOtr_AtualizacaoConfig> FOtr_AtualizacaoConfig;
};
