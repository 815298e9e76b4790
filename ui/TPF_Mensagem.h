#pragma once
// Every message reaches the user through these facades: notices, yes/no
// questions, internal-error boxes, plain message boxes, the long-text window
// and toasts. Each call decides, from the session's touch flags and the
// current theme read at that moment, which dialog of the active layout shows
// the text (TDialogosMensagem); the facades draw nothing and catch nothing.
//
// Layouts, first match wins where a call distinguishes them: FireMonkey touch
// (TDadosGerais::SistemaTouchNew), touch (SistemaTouch), dashboard theme
// (current theme Tipo 3), classic. Answers are the Windows numbers (1 OK,
// 2 Cancel, 4 Retry, 5 Ignore, 6 Yes, 7 No). Main thread only.

#include "core/types/TipoComum.h"

#include <QString>
#include <Qt>
#include <QVariantList>

#include <exception>

class QObject;
class QWidget;
class TDataSet;

class TPF_Mensagem
{
public:
    TPF_Mensagem() = delete;

    // pForm is accepted and not used.
    static int MessageBox(const QString &Text, const QString &Caption, int Flags, QObject *pForm = nullptr);
    static void Aviso(const QString &Text, QObject *pForm = nullptr);
    // The classic notice inside pParent, without accents; the touch layouts
    // raise "Não Compativel com o Sistema Touch!".
    static void Aviso(const QString &Text, QWidget *pParent);
    static void AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange = 26);
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes = true);
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento, bool pDefaultYes = true);
    static int ErroInterno(const QString &Text, const QString &Caption);
    // pTimer 0 keeps the toast's own time (6000 ms).
    static void Toast(const QString &Text, int pTimer = 0);
    // A developer's diagnostic hook; does nothing.
    static void Debug(QObject *o, const QString &Text, bool pDiag = false, TDataSet *pDataSet = nullptr,
                      bool pAppendToFile = false);

    // The key handler of the long-text window: the form framework's close
    // key (Escape) closes the window of Sender and consumes the key.
    static void OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    // The template of a standard question, with one "%s".
    static QString TemplateConfirmacao(TConfirmacaoMsg pConfirmacao);
    // Fills "%s", "%d" and the other placeholders of pTexto, in order, from
    // pArgumento; raises EExceptionValidation when they do not match.
    static QString Format(const QString &pTexto, const QVariantList &pArgumento);

    // The layout inputs, as every call reads them.
    static bool LayoutTouch();
    static bool LayoutTouchNew();
    static bool LayoutDashboard();
};

class TPF_MensagemTouch
{
public:
    TPF_MensagemTouch() = delete;

    static int MessageBox(const QString &Text, const QString &pCaption);
    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static void AvisoNew(const QString &Text, QObject *pForm, const QString &pTitulo);
    static bool Confirmacao(const QString &Text);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento);
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento);
    // Show E in the touch (FireMonkey-touch) error dialog, then log it unless
    // it is a TExceptionValidacao.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void ExceptionShowNew(QObject *Sender, const std::exception &E);
};

class TPF_MensagemDashboard2
{
public:
    TPF_MensagemDashboard2() = delete;

    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes = true);
    // Always asks with Yes as the default.
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento);
    static int MessageBox(const QString &Text, const QString &pCaption);
    // The dashboard error dialog titled "Erro Interno"; 1 once it closed.
    static int MessageError(const QString &Text, bool pDefaultYes = true);
    // 4 "Repetir", 5 "Ignorar", 2 "Cancelar".
    static int TriConfirmacao(const QString &Text, bool pDefaultYes = true);
    // Shows E in the dashboard error dialog, then logs it unless it is a
    // TExceptionValidacao.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
};
