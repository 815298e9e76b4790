#pragma once
// How the error dialogs present an error: title, subtitle, colours, icon and
// the text, by the error's class, with foreign messages looked up in the
// known-error table. The classic dialog shows a translated error as a
// validation; the dashboard and touch dialogs keep the look of an
// unidentified error and only replace its text.

#include <QColor>
#include <QString>

#include <exception>

struct TApresentacaoErro
{
    QString Titulo;
    QString Subtitulo;
    QString Texto;        // already prepared for display
    QColor CorMemo;       // classic and touch text box
    QColor CorIcone;      // dashboard icon, side bar and buttons
    char32_t Icone = 0;   // dashboard glyph code point
};

class TExceptionApresentacao
{
public:
    TExceptionApresentacao() = delete;

    // Every carriage return becomes CR LF and every line feed is dropped, so
    // lines joined by a bare LF show as one line.
    static QString PrepararTexto(const QString &pTexto);

    static TApresentacaoErro Classico(const std::exception &E);
    // The dashboard and touch dialogs.
    static TApresentacaoErro Dashboard(const std::exception &E);

    static QColor CorValidacao() { return {192, 220, 192}; }
    static QColor CorErroInterno() { return {254, 171, 186}; }
    static QColor CorRecursoNaoDisponivel() { return {251, 249, 168}; }
    static QColor CorNaoIdentificado() { return {192, 192, 192}; }
    static QColor Laranja() { return {254, 153, 1}; }
    static QColor Vermelho() { return {255, 85, 85}; }
};
