#pragma once
// What a notice carries from the database to this machine, checked on the
// receiving side before anything opens it:
// - an image as a base64 data URI: only PNG, JPEG, GIF and BMP, decided by
//   the decoded bytes' signature (a declared media type must be one of them
//   and agree with the bytes); the file name is ours, never the sender's;
// - a link: only http and https addresses ("www." gets "http://").
// The alert window and the history of received notifications both use it.

#include <QByteArray>
#include <QString>

struct TAlertImagem
{
    QByteArray Bytes;
    QString Extensao; // png, jpeg, jpg, gif or bmp
};

class TAlertConteudo
{
public:
    TAlertConteudo() = delete;

    // Raises TExceptionValidacao "Imagem inválida ou de tipo não permitido."
    // for anything else.
    static TAlertImagem DecodificarImagem(const QString &pDados);
    // The extension of the format the bytes start with; empty for none allowed.
    static QString ExtensaoPelaAssinatura(const QByteArray &pBytes);
    // Writes the image as "AlertaImagem.<ext>" in the temporary folder (an
    // older file of that name replaced) and returns its path.
    static QString GravarImagemTemporaria(const TAlertImagem &pImagem);
    static QString ArquivoImagemTemporaria(const QString &pExtensao);
    // The address to open, or empty when it is not an http(s) address.
    static QString EnderecoSeguro(const QString &pLink);
};
