#pragma once
// The touch screens' on-screen keyboard: a 400 x 400 numeric pad, and
// letters and symbols layouts built for the frame's width with a bar of up
// to five word completions on top. It does not own the text being edited:
// each key becomes key events posted to the focused control, so any edit
// receives the input as from a hardware keyboard. It keeps its own copy of
// the text typed since the last synchronisation, takes the word being typed
// from it and asks the process's word predictor for completions; a chosen
// completion replaces the partial word. Nothing is predicted or tracked
// while a password control has the focus.

#include "core/util/TKeyboardPredictor.h"
#include "platform/fmx/TFmxControles.h"

#include <array>
#include <functional>
#include <memory>

class TTemporizador;

enum class TKeyboardFrameMode { kfmNumeric = 0, kfmLetters = 1, kfmSymbols = 2 };

class TFrm_TecladoTouch : public TViewGroup
{
public:
    explicit TFrm_TecladoTouch(QWidget *pParent = nullptr);
    ~TFrm_TecladoTouch() override;

    // The designed pad's keys (see the table in the source).
    TButtonView *TextView1, *TextView2, *TextView3, *TextView4, *TextView5, *TextView6, *TextView7, *TextView8,
        *TextView9, *Btn_Delete, *TextView11, *TextView12, *TextView13, *TextView14, *TextView15, *Btn_Teclado;

    TKeyboardFrameMode Mode() const { return FMode; }
    const QString &Text() const { return FText; }
    void SetText(const QString &pValue);
    bool SendToFocusedControl() const { return FSendToFocusedControl; }
    void SetSendToFocusedControl(bool pSend) { FSendToFocusedControl = pSend; }
    bool PredictionEnabled() const { return FPredictionEnabled; }

    std::function<void(QObject *Sender, const QString &AWord)> OnWordSelected;
    std::function<void(QObject *Sender, const QString &AText)> OnTextChanged;

    void ShowNumericLayout();
    void ShowLettersLayout();
    void ShowTextLayout(TKeyboardFrameMode pMode);
    void SetPredictionEnabled(bool pEnabled);
    void LearnActiveWord();
    void Btn_TecladoClick();

    // Key actions (the keys run them; tests and hosts may too).
    void TypeChar(QChar c);
    void Backspace();
    void PressClear();
    void PressEnter();
    void PressTab();
    void AcceptSuggestion(const QString &pWord);
    // Backspace hold: once now, again after 450 ms, then every 65 ms.
    void BackspaceMouseDown();
    void StopBackspaceRepeat();

    // The text layout's group and its completion bar (null before the
    // first text layout).
    TViewGroup *KeyboardRoot() const { return FKeyboardRoot; }
    TViewGroup *SuggestionsBar() const { return FSuggestionsBar; }
    const std::array<TButtonView *, 5> &SuggestionButtons() const { return FSuggestionButtons; }
    // The key widths of the last text layout built.
    double KeyWidth() const { return FKeyW; }
    double SideWidth() const { return FSideW; }

    // The process's predictor (null while no frame lives).
    static TKeyboardPredictor *Predictor();
    // Where the predictor's files are: the frequency file and the user
    // dictionary (beside the executable, or in the product folder where
    // the executable's folder cannot be written).
    static QString ArquivoFrequencia();
    static QString ArquivoDicionario();
    // Tests: the folder taken as the executable's (empty: the real one).
    static void SetPastaExecutavel(const QString &pPasta);

protected:
    // The backspace keys' press, release and leave (the hold).
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    TButtonView *PadKey(const char *pNome, int x, int y, const QString &pCaption);
    TButtonView *AddKey(QWidget *pPai, const QString &pCaption, double x, double y, double w, double h);
    void ApplyPadTheme();
    void BuildTextLayout();
    void BuildSuggestionsBar(int W);
    void AddKeyRow(const QString &pKeys, double pStart, double y, double w);
    void RefreshSuggestions();
    void SyncFromFocusedControl();
    bool ShouldPredict() const;
    bool IsPasswordFocused() const;
    QWidget *FocusedControl() const;
    QString CurrentWord() const;
    void LearnCurrentWord();
    void TextChanged();
    void SendKey(int pKey, Qt::KeyboardModifiers pMods = Qt::NoModifier, const QString &pTexto = QString());
    void SendChar(QChar c);
    void ClearFocusedText();
    void PasswordGuardTick();
    void BackspaceRepeatTick();
    void LigarApagar(TButtonView *pTecla);

    TKeyboardFrameMode FMode = TKeyboardFrameMode::kfmNumeric;
    TViewGroup *FKeyboardRoot = nullptr;
    TViewGroup *FSuggestionsBar = nullptr;
    std::array<TButtonView *, 5> FSuggestionButtons{};
    std::unique_ptr<TTemporizador> FSaveTimer;
    std::unique_ptr<TTemporizador> FSecurityTimer;
    std::unique_ptr<TTemporizador> FBackspaceRepeatTimer;
    bool FBackspaceRepeatStarted = false;
    QString FText;
    bool FSendToFocusedControl = true;
    bool FPredictionEnabled = true;
    double FKeyW = 0;
    double FSideW = 0;
};
