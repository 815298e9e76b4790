#include "ui/TPF_Mensagem.h"

#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_String.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

TDialogosMensagem &dialogos()
{
    return TDialogosMensagem::Atuais();
}

const QString kAviso = QStringLiteral("Aviso");
const QString kConfirmacao = QStringLiteral("Confirmação");

// Logs an exception shown by one of the layouts' own error dialogs.
void registrarDepoisDoDialogo(QObject *Sender, const std::exception &E)
{
    if (!IsValidationException(E))
        TPF_Interface::ExceptionSave(Sender, E);
}

} // namespace

// --- layout inputs

bool TPF_Mensagem::LayoutTouch()
{
    return TDadosGerais::Instance()->SistemaTouch;
}

bool TPF_Mensagem::LayoutTouchNew()
{
    return TDadosGerais::Instance()->SistemaTouchNew();
}

bool TPF_Mensagem::LayoutDashboard()
{
    return TPF_Interface::CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
}

// --- texts

QString TPF_Mensagem::TemplateConfirmacao(TConfirmacaoMsg pConfirmacao)
{
    static const QString templates[] = {
        QStringLiteral("Deseja realmente excluir %s?"),
        QStringLiteral("Deseja confirmar a inclusão ou a edição %s?"),
        QStringLiteral("Deseja confirmar a inclusão %s?"),
        QStringLiteral("Deseja confirmar a edição %s?"),
        QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
        QStringLiteral("Deseja cancelar a inclusão %s?"),
        QStringLiteral("Deseja cancelar a edição %s?"),
        QStringLiteral("Deseja efetuar o cancelamento %s?"),
        QStringLiteral("Deseja efetuar a impressão %s?"),
    };
    const int i = static_cast<int>(pConfirmacao);
    if (i < 0 || i >= int(std::size(templates)))
        throw EExceptionValidation(QStringLiteral("Confirmação desconhecida: %1").arg(i));
    return templates[i];
}

QString TPF_Mensagem::Format(const QString &pTexto, const QVariantList &pArgumento)
{
    // %[-][width][.precision]type with the types s, d, u, f, n, x and "%%".
    static const QRegularExpression re(QStringLiteral("%(-?)(\\d*)(?:\\.(\\d+))?([sdufnxSDUFNX%])"));
    auto invalido = [&pTexto] {
        return EExceptionValidation(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pTexto));
    };
    QString saida;
    qsizetype de = 0;
    int argumento = 0;
    auto it = re.globalMatch(pTexto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        saida += pTexto.mid(de, m.capturedStart() - de);
        de = m.capturedEnd();
        const QChar tipo = m.captured(4).at(0).toLower();
        if (tipo == u'%') {
            saida += u'%';
            continue;
        }
        if (argumento >= pArgumento.size())
            throw invalido();
        const QVariant v = pArgumento.at(argumento++);
        const int precisao = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
        QString valor;
        bool ok = true;
        switch (tipo.unicode()) {
        case 's':
            valor = v.toString();
            if (precisao >= 0)
                valor.truncate(precisao);
            break;
        case 'd':
        case 'u':
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString)
                ok = false;
            else
                valor = QString::number(v.toLongLong(&ok));
            break;
        case 'x':
            valor = QString::number(v.toLongLong(&ok), 16).toUpper();
            break;
        default: // f, n
            valor = QString::number(v.toDouble(&ok), 'f', precisao >= 0 ? precisao : 2);
            break;
        }
        if (!ok)
            throw invalido();
        const int largura = m.captured(2).toInt();
        if (valor.size() < largura)
            valor = m.captured(1).isEmpty() ? valor.rightJustified(largura) : valor.leftJustified(largura);
        saida += valor;
    }
    saida += pTexto.mid(de);
    return saida;
}

// --- TPF_Mensagem

int TPF_Mensagem::MessageBox(const QString &Text, const QString &Caption, int Flags, QObject *pForm)
{
    Q_UNUSED(pForm);
    if (LayoutTouch())
        return TPF_MensagemTouch::MessageBox(Text, Caption);
    return dialogos().MessageBox(Text, Caption, Flags);
}

void TPF_Mensagem::Aviso(const QString &Text, QObject *pForm)
{
    if (LayoutTouchNew())
        TPF_MensagemTouch::AvisoNew(Text, pForm, kAviso);
    else if (LayoutTouch())
        TPF_MensagemTouch::Aviso(Text, pForm, kAviso);
    else if (LayoutDashboard())
        TPF_MensagemDashboard2::Aviso(Text, pForm, kAviso);
    else
        dialogos().Aviso(Text, kAviso);
}

void TPF_Mensagem::Aviso(const QString &Text, QWidget *pParent)
{
    if (LayoutTouch())
        throw Exception(QStringLiteral("Não Compativel com o Sistema Touch!"));
    dialogos().AvisoEmbutido(pParent, TPF_String::SemAcento(Text));
}

void TPF_Mensagem::AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange)
{
    dialogos().AvisoForm(pFormCaption, pLabelCaption, pVertScrollRange);
}

bool TPF_Mensagem::Confirmacao(const QString &Text, bool pDefaultYes)
{
    if (LayoutTouch())
        return TPF_MensagemTouch::Confirmacao(Text);
    if (LayoutDashboard())
        return TPF_MensagemDashboard2::Confirmacao(Text, pDefaultYes);
    const int flags = TDialogosMensagem::MB_YESNO + TDialogosMensagem::MB_ICONQUESTION
                      + (pDefaultYes ? 0 : TDialogosMensagem::MB_DEFBUTTON2);
    return MessageBox(Text, kConfirmacao, flags) == TDialogosMensagem::IDYES;
}

bool TPF_Mensagem::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(TemplateConfirmacao(pConfirmacao), pArgumento), pDefaultYes);
}

bool TPF_Mensagem::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(Text, pArgumento), pDefaultYes);
}

int TPF_Mensagem::ErroInterno(const QString &Text, const QString &Caption)
{
    if (LayoutDashboard() && !LayoutTouch())
        return TPF_MensagemDashboard2::MessageError(Text, true);
    return MessageBox(TPF_String::SemAcento(Text), Caption, TDialogosMensagem::MB_ICONERROR);
}

void TPF_Mensagem::Toast(const QString &Text, int pTimer)
{
    const int tempo = pTimer > 0 ? pTimer : TDialogosMensagem::ToastTempoPadrao;
    if (LayoutTouchNew())
        dialogos().ToastFMX(Text, tempo);
    else
        dialogos().Toast(Text, tempo);
}

void TPF_Mensagem::Debug(QObject *, const QString &, bool, TDataSet *, bool) {}

void TPF_Mensagem::OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    auto *widget = qobject_cast<QWidget *>(Sender);
    if (Key == Qt::Key_Escape && widget) {
        Key = 0;
        widget->window()->close();
    }
}

// --- TPF_MensagemTouch

int TPF_MensagemTouch::MessageBox(const QString &Text, const QString &pCaption)
{
    if (TPF_Mensagem::LayoutTouchNew())
        return dialogos().MessageBoxFMX(Text, pCaption);
    return dialogos().MessageBoxTouch(Text, pCaption);
}

void TPF_MensagemTouch::Aviso(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    if (TPF_Mensagem::LayoutDashboard() || TPF_Mensagem::LayoutTouchNew())
        TPF_MensagemDashboard2::Aviso(Text, pForm, kAviso);
    else
        dialogos().AvisoTouch(Text, pTitulo);
}

void TPF_MensagemTouch::AvisoNew(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    Q_UNUSED(pForm);
    dialogos().AvisoFMX(Text, pTitulo);
}

bool TPF_MensagemTouch::Confirmacao(const QString &Text)
{
    return MessageBox(Text, kConfirmacao) == TDialogosMensagem::IDYES;
}

bool TPF_MensagemTouch::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(TPF_Mensagem::TemplateConfirmacao(pConfirmacao), pArgumento));
}

bool TPF_MensagemTouch::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(Text, pArgumento));
}

void TPF_MensagemTouch::ExceptionShow(QObject *Sender, const std::exception &E)
{
    dialogos().ExcecaoTouch(Sender, E);
    registrarDepoisDoDialogo(Sender, E);
}

void TPF_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    dialogos().ExcecaoFMX(Sender, E);
    registrarDepoisDoDialogo(Sender, E);
}

// --- TPF_MensagemDashboard2

void TPF_MensagemDashboard2::Aviso(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    Q_UNUSED(pForm);
    dialogos().AvisoDashboard(Text, pTitulo);
}

bool TPF_MensagemDashboard2::Confirmacao(const QString &Text, bool pDefaultYes)
{
    return dialogos().ConfirmacaoDashboard(Text, kConfirmacao, pDefaultYes);
}

bool TPF_MensagemDashboard2::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento,
                                         bool pDefaultYes)
{
    return Confirmacao(TPF_Mensagem::Format(TPF_Mensagem::TemplateConfirmacao(pConfirmacao), pArgumento),
                       pDefaultYes);
}

bool TPF_MensagemDashboard2::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(Text, pArgumento), true);
}

int TPF_MensagemDashboard2::MessageBox(const QString &Text, const QString &pCaption)
{
    return dialogos().MessageBoxTouch(Text, pCaption);
}

int TPF_MensagemDashboard2::MessageError(const QString &Text, bool pDefaultYes)
{
    Q_UNUSED(pDefaultYes);
    dialogos().ErroDashboard(Text, QStringLiteral("Erro Interno"));
    return TDialogosMensagem::IDOK;
}

int TPF_MensagemDashboard2::TriConfirmacao(const QString &Text, bool pDefaultYes)
{
    return dialogos().TriConfirmacaoDashboard(Text, kConfirmacao, pDefaultYes);
}

void TPF_MensagemDashboard2::ExceptionShow(QObject *Sender, const std::exception &E)
{
    dialogos().ExcecaoDashboard(Sender, E);
    registrarDepoisDoDialogo(Sender, E);
}
