#pragma once
// The colour picker of the home-screen widgets and the per-user colour cache.
//
// The picker shows 57 pastel swatches: shades 50, 100 and 200 (rows 0 to 2)
// of the 19 Material Design colour families (one column each, from red to
// blue grey; their hints name them in Portuguese). A press on a swatch selects it (a 2-pixel black outline), a
// double click confirms it, Enter confirms and Escape cancels.
//
// The cache keeps, for every user it loaded, the colour each widget key was
// given (rows of SYS_ATUALIZACAO whose PARAMETRO starts with "[XSHP]"; UUID
// is the key, VALOR the colour as a decimal integer). A user's rows are read
// once, under the cache's lock, so two threads asking for the same user at
// once read the database once. Colours are TColor values (red in the lowest
// byte).

#include "core/util/TPF_Cores.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QPushButton;
class QScrollArea;
class QWidget;
class TAbsTransaction;
class TSwatchCor;

// One family of the palette: its name and shades 50, 100 and 200.
struct TPaletaCor
{
    QString Familia;
    TColor Cores[3];
};

class Tf_SeletorCorPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit Tf_SeletorCorPadrao(QWidget *parent = nullptr);
    ~Tf_SeletorCorPadrao() override;

    // Preselects pCor: the first swatch of that colour is highlighted; a
    // colour outside the palette stays chosen without a highlight.
    void SetCorInicial(TColor pCor);
    TColor CorSelecionada() const { return FCorSelecionada; }

    // The swatch of column pColuna (family) and row pLinha (shade); the
    // highlighted one, or nullptr.
    TSwatchCor *Swatch(int pColuna, int pLinha) const;
    TSwatchCor *SwatchAtual() const { return FSwatchAtual; }
    QPushButton *BtnConfirmar() const { return Btn_Confirmar; }
    QPushButton *BtnCancelar() const { return Btn_Cancelar; }

    static const QList<TPaletaCor> &Paleta();

    // How the picker is shown modally (tests answer it); QDialog::exec by default.
    static std::function<int(Tf_SeletorCorPadrao &)> &Executor();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    friend class TSwatchCor;
    void FormCreate();
    void Selecionar(TSwatchCor *pSwatch);
    void Confirmar(TSwatchCor *pSwatch);

    QScrollArea *ScrollBox = nullptr;
    QWidget *Pn_Rodape = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QWidget *FGrade = nullptr;
    QList<TSwatchCor *> FSwatches;
    TColor FCorSelecionada = 0;
    TSwatchCor *FSwatchAtual = nullptr;
};

// A square of one colour; it knows its colour and its outline.
class TSwatchCor : public QWidget
{
    Q_OBJECT
public:
    TSwatchCor(Tf_SeletorCorPadrao *pSeletor, TColor pCor, QWidget *parent);
    TColor Cor() const { return FCor; }
    bool Destacado() const { return FDestacado; }
    void SetDestacado(bool pDestacado);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    Tf_SeletorCorPadrao *FSeletor;
    TColor FCor;
    bool FDestacado = false;
};

// --- the colour cache (process-wide)

// Creates the lock and the map; run once at start-up.
void InicializarCacheCores();
// Frees them again (the program's end; tests).
void FinalizarCacheCores();
// Shows the picker with pCor preselected; the chosen colour, or pCor when
// the user cancels.
TColor EscolherCorPadrao(TColor pCor);
// Whether the user has a colour for the key (then in pCor). Loads the user
// on first use through pTransaction, else a read-only transaction of the
// default database.
bool GetCorUsuario(int pUsuario, const QString &pChave, TAbsTransaction *pTransaction, int &pCor);
// Keeps the colour in the cache only; the caller writes the row itself.
void SetCorUsuario(int pUsuario, const QString &pChave, int pCor);
