#include "ui/touch/TFrm_TecladoTouch.h"

#include "core/types/Constante.h"
#include "platform/fmx/TTemporizador.h"
#include "ui/TIconesFonte.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

std::unique_ptr<TKeyboardPredictor> gPredictorTeclado;
int gFramesTeclado = 0;
QString gPastaExecutavelTeclado;

QString pastaExecutavelTeclado()
{
    return gPastaExecutavelTeclado.isEmpty() ? QCoreApplication::applicationDirPath() : gPastaExecutavelTeclado;
}

constexpr int kSalvarTeclado = 300000;
constexpr int kGuardaTeclado = 100;
constexpr int kRepeticaoInicialTeclado = 450;
constexpr int kRepeticaoTeclado = 65;

constexpr TAlphaColor kBrancoTeclado = 0xFFFFFFFF;
constexpr TAlphaColor kTextoTeclaTeclado = 0xFF1F2733;
constexpr TAlphaColor kTextoLetraTeclado = 0xFF26364D;
constexpr TAlphaColor kBordaTeclaTeclado = 0xFFE4E9EF;


TAlphaColor corTeclado(const char *pNome)
{
    return TPF_InterfaceFMX::GetCor(QString::fromLatin1(pNome));
}

// pFonte empty: the icon font.
void estiloTeclado(TButtonView *pTecla, qreal pRaio, TAlphaColor pFundo, TAlphaColor pTexto, const QString &pFonte,
            int pTamanho)
{
    const bool icone = pFonte.isEmpty();
    pTecla->SetStyleName(QString());
    pTecla->SetRaioCanto(pRaio);
    pTecla->SetFundo(pFundo);
    pTecla->SetFundoDestaque(corTeclado("CorFundo"));
    pTecla->SetBorda(kBordaTeclaTeclado);
    pTecla->SetLarguraBorda(1);
    pTecla->SetCorTexto(pTexto);
    pTecla->SetGravidade(Qt::AlignCenter);
    QFont f = icone ? TIconesFonte::Fonte(pTamanho * 4 / 3) : QFont(pFonte);
    if (!icone)
        f.setPointSize(pTamanho);
    pTecla->setFont(f);
}

// The control a keystroke goes to: the application's focus, else the focus
// inside the frame's own window (a window not active yet still has one).
bool dentroDeTeclado(const QWidget *pFilho, const QWidget *pPai)
{
    for (const QWidget *w = pFilho; w; w = w->parentWidget())
        if (w == pPai)
            return true;
    return false;
}

bool ehSenhaTeclado(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        if (e->echoMode() == QLineEdit::Password || e->echoMode() == QLineEdit::PasswordEchoOnEdit)
            return true;
    const QVariant p = w->property("Password");
    return p.typeId() == QMetaType::Bool && p.toBool();
}

} // namespace

TFrm_TecladoTouch::TFrm_TecladoTouch(QWidget *pParent) : TViewGroup(pParent)
{
    setObjectName(QStringLiteral("Frm_TecladoTouch"));
    resize(400, 400);
    // The designed pad: 88 x 88 keys at a pitch of 100 from (6, 6).
    TextView1 = PadKey("TextView1", 6, 6, QStringLiteral("7"));
    TextView2 = PadKey("TextView2", 106, 6, QStringLiteral("8"));
    TextView3 = PadKey("TextView3", 206, 6, QStringLiteral("9"));
    TextView11 = PadKey("TextView11", 306, 6, TIconesFonte::Glifo(TIconesFonte::TeclaApagar));
    TextView4 = PadKey("TextView4", 6, 106, QStringLiteral("4"));
    TextView5 = PadKey("TextView5", 106, 106, QStringLiteral("5"));
    TextView6 = PadKey("TextView6", 206, 106, QStringLiteral("6"));
    Btn_Delete = PadKey("Btn_Delete", 306, 106, TIconesFonte::Glifo(TIconesFonte::Borracha));
    TextView7 = PadKey("TextView7", 6, 206, QStringLiteral("1"));
    TextView8 = PadKey("TextView8", 106, 206, QStringLiteral("2"));
    TextView9 = PadKey("TextView9", 206, 206, QStringLiteral("3"));
    Btn_Teclado = PadKey("Btn_Teclado", 306, 206, TIconesFonte::Glifo(TIconesFonte::Teclado));
    TextView13 = PadKey("TextView13", 6, 306, QStringLiteral("0"));
    TextView14 = PadKey("TextView14", 106, 306, QStringLiteral(","));
    TextView15 = PadKey("TextView15", 206, 306, QStringLiteral("TAB"));
    TextView12 = PadKey("TextView12", 306, 306, QStringLiteral("Enter"));
    for (TButtonView *t : {TextView1, TextView2, TextView3, TextView4, TextView5, TextView6, TextView7, TextView8,
                           TextView9, TextView13, TextView14})
        t->OnClick = [this, t](QObject *) { TypeChar(t->Text().at(0)); };
    Btn_Delete->OnClick = [this](QObject *) { PressClear(); };
    Btn_Teclado->OnClick = [this](QObject *) { Btn_TecladoClick(); };
    TextView15->OnClick = [this](QObject *) { PressTab(); };
    TextView12->OnClick = [this](QObject *) { PressEnter(); };
    LigarApagar(TextView11);

    ++gFramesTeclado;
    if (!gPredictorTeclado) {
        gPredictorTeclado = std::make_unique<TKeyboardPredictor>();
        gPredictorTeclado->LoadFromFiles(ArquivoFrequencia(), ArquivoDicionario());
    }
    FSaveTimer = TTemporizador::Criar(this);
    FSaveTimer->AoDisparar = [this] {
        FSaveTimer->Iniciar(kSalvarTeclado);
        if (gPredictorTeclado)
            gPredictorTeclado->SaveUserDictionary();
    };
    FSaveTimer->Iniciar(kSalvarTeclado);
    FSecurityTimer = TTemporizador::Criar(this);
    FSecurityTimer->AoDisparar = [this] {
        FSecurityTimer->Iniciar(kGuardaTeclado);
        PasswordGuardTick();
    };
    FSecurityTimer->Iniciar(kGuardaTeclado);
    FBackspaceRepeatTimer = TTemporizador::Criar(this);
    FBackspaceRepeatTimer->AoDisparar = [this] { BackspaceRepeatTick(); };
    ApplyPadTheme();
}

TFrm_TecladoTouch::~TFrm_TecladoTouch()
{
    FSaveTimer->Parar();
    FSecurityTimer->Parar();
    FBackspaceRepeatTimer->Parar();
    // Saving may fail (a read-only folder): the frame still goes, and the
    // shared predictor is freed with the last frame.
    try {
        if (gPredictorTeclado)
            gPredictorTeclado->SaveUserDictionary();
    } catch (...) {
    }
    if (--gFramesTeclado < 1)
        gPredictorTeclado.reset();
}

TKeyboardPredictor *TFrm_TecladoTouch::Predictor()
{
    return gPredictorTeclado.get();
}

void TFrm_TecladoTouch::SetPastaExecutavel(const QString &pPasta)
{
    gPastaExecutavelTeclado = pPasta;
}

QString TFrm_TecladoTouch::ArquivoFrequencia()
{
    const QDir exe(pastaExecutavelTeclado());
    const QString aoLado = exe.filePath(QStringLiteral("icf.txt"));
    if (QFileInfo::exists(aoLado))
        return aoLado;
    const QString acima = QDir::cleanPath(exe.filePath(QStringLiteral("../../icf.txt")));
    if (QFileInfo::exists(acima))
        return acima;
    return QDir::current().filePath(QStringLiteral("icf.txt"));
}

QString TFrm_TecladoTouch::ArquivoDicionario()
{
    const QString exe = pastaExecutavelTeclado();
    // An installed program's folder is not writable on Linux: the words
    // learnt there go to the product folder.
    if (!QFileInfo(exe).isWritable() && !PathSistema().trimmed().isEmpty())
        return QDir(PathSistema()).filePath(QStringLiteral("user_dictionary.json"));
    return QDir(exe).filePath(QStringLiteral("user_dictionary.json"));
}

// Keys ------------------------------------------------------------------------

TButtonView *TFrm_TecladoTouch::PadKey(const char *pNome, int x, int y, const QString &pCaption)
{
    TButtonView *t = AddKey(this, pCaption, x, y, 88, 88);
    t->setObjectName(QString::fromLatin1(pNome));
    return t;
}

TButtonView *TFrm_TecladoTouch::AddKey(QWidget *pPai, const QString &pCaption, double x, double y, double w, double h)
{
    auto *t = new TButtonView(pCaption, pPai);
    // The focused edit keeps the focus while keys are tapped.
    t->setFocusPolicy(Qt::NoFocus);
    t->setGeometry(QRectF(x, y, w, h).toRect());
    t->setCursor(Qt::PointingHandCursor);
    t->show();
    return t;
}

void TFrm_TecladoTouch::LigarApagar(TButtonView *pTecla)
{
    pTecla->OnClick = nullptr;
    pTecla->installEventFilter(this);
}

bool TFrm_TecladoTouch::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    switch (pEvento->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(pEvento)->button() == Qt::LeftButton)
            BackspaceMouseDown();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        StopBackspaceRepeat();
        return pEvento->type() == QEvent::MouseButtonRelease;
    default:
        return TViewGroup::eventFilter(pObjeto, pEvento);
    }
}

void TFrm_TecladoTouch::ApplyPadTheme()
{
    for (TButtonView *t : {TextView1, TextView2, TextView3, TextView4, TextView5, TextView6, TextView7, TextView8,
                           TextView9, TextView13, TextView14})
        estiloTeclado(t, 9, kBrancoTeclado, kTextoTeclaTeclado, QStringLiteral("Segoe UI"), 32);
    estiloTeclado(TextView15, 9, kBrancoTeclado, kTextoTeclaTeclado, QStringLiteral("Segoe UI Semibold"), 15);
    estiloTeclado(Btn_Delete, 9, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QString(), 23);
    estiloTeclado(TextView11, 9, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QString(), 23);
    estiloTeclado(Btn_Teclado, 9, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QString(), 25);
    estiloTeclado(TextView12, 9, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QStringLiteral("Segoe UI Semibold"), 16);
}

// Layouts ---------------------------------------------------------------------

void TFrm_TecladoTouch::Btn_TecladoClick()
{
    if (FMode != TKeyboardFrameMode::kfmNumeric)
        ShowNumericLayout();
    else
        ShowTextLayout(TKeyboardFrameMode::kfmLetters);
}

void TFrm_TecladoTouch::ShowNumericLayout()
{
    FMode = TKeyboardFrameMode::kfmNumeric;
    if (FKeyboardRoot)
        FKeyboardRoot->hide();
}

void TFrm_TecladoTouch::ShowLettersLayout()
{
    ShowTextLayout(TKeyboardFrameMode::kfmLetters);
}

void TFrm_TecladoTouch::ShowTextLayout(TKeyboardFrameMode pMode)
{
    FMode = pMode;
    SyncFromFocusedControl();
    BuildTextLayout();
    FKeyboardRoot->show();
    FKeyboardRoot->raise();
}

void TFrm_TecladoTouch::AddKeyRow(const QString &pKeys, double pStart, double y, double w)
{
    for (int i = 0; i < pKeys.size(); ++i) {
        TButtonView *t = AddKey(FKeyboardRoot, pKeys.at(i), pStart + i * (w + 5), y, w, 65);
        estiloTeclado(t, 8, kBrancoTeclado, kTextoLetraTeclado, QStringLiteral("Segoe UI"), 18);
        const QChar c = pKeys.at(i);
        t->OnClick = [this, c](QObject *) { TypeChar(c); };
    }
}

void TFrm_TecladoTouch::BuildTextLayout()
{
    delete FKeyboardRoot;
    FSuggestionsBar = nullptr;
    FSuggestionButtons.fill(nullptr);
    FKeyboardRoot = new TViewGroup(this);
    FKeyboardRoot->setObjectName(QStringLiteral("KeyboardRoot"));
    FKeyboardRoot->setGeometry(rect());
    FKeyboardRoot->hide();
    FKeyboardRoot->SetFundo(kBrancoTeclado);
    FKeyboardRoot->SetStyleName(QString());
    FKeyboardRoot->raise();

    const int W = width() > 0 ? width() : 400;
    BuildSuggestionsBar(W);
    FKeyW = (W - 57) / 10.0;
    FSideW = qBound(48.0, FKeyW + 14, 72.0);
    const double zW = (W - 2 * FSideW - 52) / 7.0;
    const double meio = (FKeyW + 5) / 2 + 6;

    const auto especial = [this](const QString &pCaption, double x, double y, double w, double h, bool pGlifo,
                                 std::function<void()> pAcao) {
        TButtonView *t = AddKey(FKeyboardRoot, pCaption, x, y, w, h);
        if (pGlifo)
            estiloTeclado(t, 8, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QString(), 21);
        else if (pCaption == QStringLiteral("TAB"))
            estiloTeclado(t, 8, kBrancoTeclado, kTextoTeclaTeclado, QStringLiteral("Segoe UI Semibold"), 15);
        else if (pCaption == QStringLiteral("Espaço"))
            estiloTeclado(t, 8, kBrancoTeclado, kTextoTeclaTeclado, QStringLiteral("Segoe UI"), 17);
        else
            estiloTeclado(t, 8, corTeclado("CorFundo"), corTeclado("CorFonteDestaque"), QStringLiteral("Segoe UI Semibold"), 15);
        if (pAcao)
            t->OnClick = [pAcao](QObject *) { pAcao(); };
        else
            LigarApagar(t);
        return t;
    };

    if (FMode == TKeyboardFrameMode::kfmLetters) {
        AddKeyRow(QStringLiteral("QWERTYUIOP"), 6, 50, FKeyW);
        AddKeyRow(QStringLiteral("ASDFGHJKL"), meio, 120, FKeyW);
        especial(TIconesFonte::Glifo(TIconesFonte::TecladoNumerico), 6, 190, FSideW, 65, true, [this] { ShowNumericLayout(); });
        AddKeyRow(QStringLiteral("ZXCVBNM"), FSideW + 11, 190, zW);
        especial(TIconesFonte::Glifo(TIconesFonte::TeclaApagar), W - FSideW - 6, 190, FSideW, 65, true, nullptr);
        especial(QStringLiteral("?123"), 6, 260, 58, 82, false, [this] { ShowTextLayout(TKeyboardFrameMode::kfmSymbols); });
        especial(QStringLiteral("TAB"), 69, 260, 58, 82, false, [this] { PressTab(); });
        especial(QStringLiteral("Espaço"), 132, 260, W - 217, 82, false, [this] { TypeChar(QLatin1Char(' ')); });
        especial(QStringLiteral("Enter"), W - 80, 260, 74, 82, false, [this] { PressEnter(); });
    } else {
        AddKeyRow(QStringLiteral("1234567890"), 6, 50, FKeyW);
        AddKeyRow(QStringLiteral("@#$%&*-+/"), meio, 120, FKeyW);
        AddKeyRow(QStringLiteral("?!.,:;_()"), meio, 190, FKeyW);
        especial(QStringLiteral("ABC"), 6, 260, 52, 82, false, [this] { ShowTextLayout(TKeyboardFrameMode::kfmLetters); });
        especial(TIconesFonte::Glifo(TIconesFonte::TecladoNumerico), 63, 260, 50, 82, true, [this] { ShowNumericLayout(); });
        especial(QStringLiteral("TAB"), 118, 260, 52, 82, false, [this] { PressTab(); });
        especial(QStringLiteral("Espaço"), 175, 260, W - 315, 82, false, [this] { TypeChar(QLatin1Char(' ')); });
        especial(TIconesFonte::Glifo(TIconesFonte::TeclaApagar), W - 135, 260, 60, 82, true, nullptr);
        especial(QStringLiteral("Enter"), W - 70, 260, 64, 82, false, [this] { PressEnter(); });
    }
    RefreshSuggestions();
}

void TFrm_TecladoTouch::BuildSuggestionsBar(int W)
{
    FSuggestionsBar = new TViewGroup(FKeyboardRoot);
    FSuggestionsBar->setObjectName(QStringLiteral("SuggestionsBar"));
    FSuggestionsBar->setGeometry(6, 5, W - 12, 34);
    FSuggestionsBar->SetFundo(kBrancoTeclado);
    FSuggestionsBar->SetStyleName(QStringLiteral("CorFrente"));
    FSuggestionsBar->hide();
    const double c = (FSuggestionsBar->width() - 24) / 5.0;
    for (int i = 0; i < 5; ++i) {
        auto *b = new TButtonView(QString(), FSuggestionsBar);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(QRectF(i * (c + 6), 0, c, 32).toRect());
        b->SetFundo(kBrancoTeclado);
        b->SetFundoDestaque(0xFFF7FAFE);
        b->SetBorda(0xFFD1DCEB);
        b->SetLarguraBorda(1);
        b->SetStyleName(QStringLiteral("CorTitulo"));
        b->SetCorTexto(corTeclado("CorFonteDestaque"));
        QFont f(QStringLiteral("Segoe UI Semibold"));
        f.setPointSize(12);
        b->setFont(f);
        b->hide();
        b->OnClick = [this, b](QObject *) {
            if (!b->Text().isEmpty())
                AcceptSuggestion(b->Text());
        };
        FSuggestionButtons[size_t(i)] = b;
    }
}

// Tracking and prediction -------------------------------------------------------

QWidget *TFrm_TecladoTouch::FocusedControl() const
{
    QWidget *form = TPF_InterfaceFMX::RetornaFormParent(const_cast<TFrm_TecladoTouch *>(this));
    if (!form && window() != this)
        form = window();
    if (!form)
        form = QApplication::activeWindow();
    return form ? form->focusWidget() : nullptr;
}

bool TFrm_TecladoTouch::IsPasswordFocused() const
{
    for (QWidget *w = FocusedControl(); w; w = w->parentWidget()) {
        if (w == this)
            return false;
        if (ehSenhaTeclado(w))
            return true;
    }
    return false;
}

bool TFrm_TecladoTouch::ShouldPredict() const
{
    return FPredictionEnabled && !IsPasswordFocused();
}

void TFrm_TecladoTouch::PasswordGuardTick()
{
    if (IsPasswordFocused()
        && (FPredictionEnabled || !FText.isEmpty() || (FSuggestionsBar && FSuggestionsBar->isVisible())))
        SetPredictionEnabled(false);
}

void TFrm_TecladoTouch::SyncFromFocusedControl()
{
    QWidget *foco = FocusedControl();
    if (!foco || dentroDeTeclado(foco, this))
        return;
    if (IsPasswordFocused()) {
        FPredictionEnabled = false;
        FText.clear();
        RefreshSuggestions();
        return;
    }
    FPredictionEnabled = true;
    for (const char *propriedade : {"text", "plainText"}) {
        const QVariant t = foco->property(propriedade);
        if (t.typeId() == QMetaType::QString) {
            FText = t.toString();
            return;
        }
    }
}

QString TFrm_TecladoTouch::CurrentWord() const
{
    if (!ShouldPredict() || FText.isEmpty() || FText.back().unicode() <= 32)
        return QString();
    qsizetype i = FText.size();
    while (i > 0 && FText.at(i - 1).unicode() > 32)
        --i;
    return FText.mid(i);
}

void TFrm_TecladoTouch::LearnCurrentWord()
{
    if (!ShouldPredict()) {
        FText.clear();
        return;
    }
    const QString palavra = CurrentWord();
    if (gPredictorTeclado && !palavra.isEmpty())
        gPredictorTeclado->LearnWord(palavra);
}

void TFrm_TecladoTouch::RefreshSuggestions()
{
    if (!FSuggestionsBar)
        return;
    FSuggestionsBar->hide();
    for (TButtonView *b : FSuggestionButtons)
        b->hide();
    if (!ShouldPredict()) {
        FText.clear();
        return;
    }
    const QString palavra = CurrentWord();
    if (!gPredictorTeclado || palavra.isEmpty())
        return;
    const TPredictionSuggestions s = gPredictorTeclado->Suggest(palavra, 5);
    if (s.isEmpty())
        return;
    FSuggestionsBar->show();
    for (int i = 0; i < s.size() && i < 5; ++i) {
        FSuggestionButtons[size_t(i)]->SetText(s.at(i).Word);
        FSuggestionButtons[size_t(i)]->show();
    }
}

void TFrm_TecladoTouch::TextChanged()
{
    if (OnTextChanged)
        OnTextChanged(this, FText);
}

void TFrm_TecladoTouch::SetText(const QString &pValue)
{
    if (ShouldPredict()) {
        if (pValue == FText)
            return;
        if (!pValue.isEmpty() && pValue.back().unicode() <= 32)
            LearnCurrentWord();
        FText = pValue;
    } else {
        FText.clear();
    }
    RefreshSuggestions();
}

void TFrm_TecladoTouch::SetPredictionEnabled(bool pEnabled)
{
    FPredictionEnabled = pEnabled;
    if (!pEnabled)
        FText.clear();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::LearnActiveWord()
{
    LearnCurrentWord();
    RefreshSuggestions();
}

// Keystrokes --------------------------------------------------------------------

void TFrm_TecladoTouch::SendKey(int pKey, Qt::KeyboardModifiers pMods, const QString &pTexto)
{
    if (!FSendToFocusedControl)
        return;
    QWidget *alvo = QApplication::focusWidget();
    if (!alvo || dentroDeTeclado(alvo, this))
        alvo = FocusedControl();
    if (!alvo || dentroDeTeclado(alvo, this))
        return;
    QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, pKey, pMods, pTexto));
    QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyRelease, pKey, pMods, pTexto));
}

void TFrm_TecladoTouch::SendChar(QChar c)
{
    if (c == QLatin1Char(' ')) {
        SendKey(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        return;
    }
    // Letters are keys of their own, upper case with Shift; every other
    // character is delivered as the text of a key of its code.
    if (c.isLetter() && c.unicode() < 128) {
        const bool maiuscula = c.isUpper();
        SendKey(Qt::Key_A + (c.toUpper().unicode() - 'A'), maiuscula ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        return;
    }
    SendKey(c.unicode() < 128 ? int(c.unicode()) : int(Qt::Key_unknown), Qt::NoModifier, QString(c));
}

void TFrm_TecladoTouch::TypeChar(QChar c)
{
    if (ShouldPredict()) {
        if (c.unicode() <= 32)
            LearnCurrentWord();
        FText += c;
    } else {
        FText.clear();
    }
    if (FSendToFocusedControl)
        SendChar(c);
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::Backspace()
{
    if (ShouldPredict()) {
        if (!FText.isEmpty())
            FText.chop(1);
    } else {
        FText.clear();
    }
    SendKey(Qt::Key_Backspace);
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::ClearFocusedText()
{
    if (!FSendToFocusedControl)
        return;
    SendKey(Qt::Key_A, Qt::ControlModifier);
    SendKey(Qt::Key_Delete);
}

void TFrm_TecladoTouch::PressClear()
{
    LearnCurrentWord();
    FText.clear();
    ClearFocusedText();
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::PressEnter()
{
    LearnCurrentWord();
    SendKey(Qt::Key_Return);
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::PressTab()
{
    LearnCurrentWord();
    SendKey(Qt::Key_Tab);
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::AcceptSuggestion(const QString &pWord)
{
    if (!ShouldPredict()) {
        FText.clear();
        RefreshSuggestions();
        return;
    }
    const qsizetype n = CurrentWord().size();
    FText.chop(n);
    FText += pWord + QLatin1Char(' ');
    if (FSendToFocusedControl && !OnWordSelected && !OnTextChanged) {
        for (qsizetype i = 0; i < n; ++i)
            SendKey(Qt::Key_Backspace);
        for (const QChar c : pWord)
            SendChar(c);
        SendChar(QLatin1Char(' '));
    }
    if (gPredictorTeclado)
        gPredictorTeclado->LearnWord(pWord);
    if (OnWordSelected)
        OnWordSelected(this, pWord);
    TextChanged();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::BackspaceMouseDown()
{
    Backspace();
    FBackspaceRepeatStarted = false;
    FBackspaceRepeatTimer->Parar();
    FBackspaceRepeatTimer->Iniciar(kRepeticaoInicialTeclado);
}

void TFrm_TecladoTouch::BackspaceRepeatTick()
{
    FBackspaceRepeatStarted = true;
    FBackspaceRepeatTimer->Iniciar(kRepeticaoTeclado);
    Backspace();
}

void TFrm_TecladoTouch::StopBackspaceRepeat()
{
    FBackspaceRepeatTimer->Parar();
}
