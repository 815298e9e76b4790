#include "ui/dialogs/T_ExceptionForm.h"

#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"
#include "ui/dialogs/TExceptionApresentacao.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

std::function<int(QDialog *)> &T_ExceptionForm::Executar()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

T_ExceptionForm::T_ExceptionForm(QObject *AOwner) : QObject(AOwner)
{
    FFrm = new QDialog(QApplication::activeWindow());
    FFrm->setObjectName(QStringLiteral("ExceptionForm"));
    FFrm->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    FFrm->resize(510, 260);
    FFrm->setMinimumSize(510, 260);
    FFrm->setBackgroundRole(QPalette::Button);

    FLbl_Subtitulo = new QLabel(FFrm);
    FLbl_Subtitulo->setObjectName(QStringLiteral("Lbl_Subtitulo"));
    FLbl_Subtitulo->setProperty("Tag", 14);
    FLbl_Subtitulo->setGeometry(3, 3, 504, 18);
    FLbl_Subtitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont negrito = FLbl_Subtitulo->font();
    negrito.setBold(true);
    FLbl_Subtitulo->setFont(negrito);

    FMm_Mensagem = new QPlainTextEdit(FFrm);
    FMm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    FMm_Mensagem->setProperty("Tag", 77);
    FMm_Mensagem->setGeometry(3, 24, 504, 178);
    FMm_Mensagem->setReadOnly(true);
    FMm_Mensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMm_Mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    FBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), FFrm);
    FBtn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    FBtn_Fechar->setGeometry(200, 208, 120, 40);
    FBtn_Fechar->setFocusPolicy(Qt::NoFocus);
    connect(FBtn_Fechar, &QPushButton::clicked, FFrm, &QDialog::accept);

    FBtn_CorrecaoAut = new QPushButton(QStringLiteral("Correção Automática"), FFrm);
    FBtn_CorrecaoAut->setObjectName(QStringLiteral("Btn_CorrecaoAut"));
    FBtn_CorrecaoAut->setGeometry(325, 208, 150, 40);
    FBtn_CorrecaoAut->setFocusPolicy(Qt::NoFocus);
    FBtn_CorrecaoAut->hide();
    connect(FBtn_CorrecaoAut, &QPushButton::clicked, this, [this] {
        T_ExceptionCorrecaoAut::executarPeloDialogo(FTipoException);
        FFrm->accept();
    });

    FMm_Mensagem->setFocus();
    TDialogoComum::InstalarTeclas(FFrm, [this](quint16 &k, Qt::KeyboardModifiers m) {
        TPF_Interface::KeyDown(FFrm, k, m, false);
    });
    TPF_Interface::SetupInterface(FFrm);
}

T_ExceptionForm::~T_ExceptionForm()
{
    delete FFrm;
}

void T_ExceptionForm::SetParentForm(QWidget *pParent)
{
    FFrm->setParent(pParent, Qt::Widget);
    if (pParent)
        FFrm->setGeometry(pParent->rect());
}

void T_ExceptionForm::SetException(const std::exception &E)
{
    const QString mensagem = ExceptionMessage(E);
    const bool corrige = T_ExceptionCorrecaoAut::verificaCorrecaoAut(mensagem, FTipoException);
    FBtn_CorrecaoAut->setVisible(corrige);
    if (corrige) {
        FBtn_Fechar->move(110, FBtn_Fechar->y());
        FBtn_CorrecaoAut->move(FBtn_Fechar->geometry().right() + 1 + 5, FBtn_CorrecaoAut->y());
    }
    const TApresentacaoErro a = TExceptionApresentacao::Classico(E);
    QPalette p = FMm_Mensagem->palette();
    p.setColor(QPalette::Base, a.CorMemo);
    p.setColor(QPalette::Text, Qt::black);
    FMm_Mensagem->setPalette(p);
    Mostrar(a.Titulo, a.Subtitulo, a.Texto);
}

void T_ExceptionForm::SetAviso(const QString &pAviso)
{
    Mostrar(QStringLiteral("Aviso"), QString(), TExceptionApresentacao::PrepararTexto(pAviso));
}

void T_ExceptionForm::Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    FFrm->setWindowTitle(pTitulo);
    FLbl_Subtitulo->setText(pSubtitulo);
    FMm_Mensagem->setPlainText(pTexto);
    if (FFrm->isWindow())
        TDialogoComum::CentralizarNoPrincipal(FFrm);
    Executar()(FFrm);
}
