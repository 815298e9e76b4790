#include "ui/links/T_LinkCopiaIcon.h"

#include "ui/TPF_Mensagem.h"

#include <QClipboard>
#include <QGuiApplication>

T_LinkCopiaIcon::T_LinkCopiaIcon(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Copiar);
    OnClick = [this](QObject *) { Copiar(); };
}

bool T_LinkCopiaIcon::Copiar()
{
    if (!FOwnerLabel || FOwnerLabel->text().isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(FOwnerLabel->text());
    TPF_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência"));
    return true;
}
