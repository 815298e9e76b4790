#pragma once
// The notice and error dialog of the touch layout: an icon in a circle, a
// title and subtitle, the message in a scrolling area, "Confirmar", the
// automatic-correction button when a correction applies, and a link that
// copies the text. Its highlight colour says what kind of message it is:
// blue notices, red errors, orange validations, silver unidentified
// exceptions (whose known technical texts are translated). Enter, Escape
// and "Confirmar" answer 1.

#include "ui/touch/TDialogoModalFMX.h"

#include <QJsonDocument>

#include <exception>
#include <functional>

class Tf_ExceptionDashboard2FMX : public TDialogoModalFMX
{
public:
    static constexpr TAlphaColor CorAzul = 0xFF2F80ED;
    static constexpr TAlphaColor CorVermelha = 0xFFFF5555;
    static constexpr TAlphaColor CorLaranja = 0xFFFF9901;
    static constexpr TAlphaColor CorPrata = 0xFFC0C0C0;
    static constexpr char16_t GlyphInformacao = 0xF129;
    static constexpr char16_t GlyphAviso = 0xF071;

    // The automatic correction of known faults (installed by the area that
    // knows them; by default none applies).
    struct TCorrecaoAut
    {
        // Whether a correction applies to the message; fills its kind and data.
        std::function<bool(const QString &pMensagem, int &pTipo, QJsonDocument &pMetaData)> Verifica;
        // Runs it; true when the program should restart afterwards.
        std::function<bool(int pTipo, const QJsonDocument &pMetaData)> Executa;
        std::function<void()> Reiniciar;
    };
    static TCorrecaoAut &CorrecaoAut();
    // The Portuguese text for a technical error message, or an empty text
    // when none is known (replaceable by the full table of known errors).
    static std::function<QString(const QString &pMensagem)> &TraducaoErro();

    // A fresh instance; the previous ones are destroyed unless still showing.
    static Tf_ExceptionDashboard2FMX *GetInstance();
    static Tf_ExceptionDashboard2FMX *Instancia();

    void SetAviso(const QString &AAviso, const QString &ATitulo);
    void SetError(const QString &AErro, const QString &ATitulo);
    void SetException(const std::exception &AException);
    // What the setters show, without showing it (the last step is exec).
    void Preparar(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem);

    TAlphaColor CorDestaque() const { return FCorDestaque; }
    void AplicarDestaque(TAlphaColor pCor);
    // The clipboard text of the copy link.
    QString TextoCopia() const;
    // The message height for a text.
    static int AlturaTexto(const QString &pTexto);

    TLinearLayout *Ll_Titulo;
    TTextView *TxtVw_Icone;
    TTextView *TxtVw_Titulo;
    TTextView *TxtVw_SubTitulo;
    TLinearLayout *Ll_Mensagem;
    TVertScrollView *VertScrollView1;
    TTextView *TxtVw_Mensagem;
    TLinearLayout *Ll_Botoes;
    TButtonView *Btn_CorrecaoAut;
    TButtonView *Btn_Fechar;
    TButtonView *TxtVw_Copiar;

    ~Tf_ExceptionDashboard2FMX() override;

protected:
    void DimensionarTexto() override;

private:
    friend class TInstanciasFMX<Tf_ExceptionDashboard2FMX>;
    explicit Tf_ExceptionDashboard2FMX(QWidget *pParent = nullptr);
    void Mostrar(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem);
    void Copiar();
    void CorrigirAutomaticamente();

    TAlphaColor FCorDestaque = CorAzul;
    int FTipoException = 0;
    QJsonDocument FMetaData;
};
