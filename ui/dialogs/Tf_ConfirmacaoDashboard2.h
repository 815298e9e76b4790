#pragma once
// The dashboard theme's questions, in the card look of its error dialog:
// yes/no ("Confirmar" / "Cancelar") and three-way ("Repetir" / "Ignorar" /
// "Cancelar", answering 4, 5 and 2). Escape answers "Cancelar"; an arrow key
// moves the focus along the row of buttons, wrapping. GetInstance frees the
// previous question and makes a fresh one.

#include "ui/dialogs/TModal.h"

#include <QList>

#include <memory>

class QPushButton;
class TCartaoDashboard;

// The card and the key handling both questions share.
class TPerguntaDashboard : public TModalEscurecer
{
    Q_OBJECT
public:
    ~TPerguntaDashboard() override;
    TCartaoDashboard &Cartao() const { return *FCartao; }
    // The buttons of the row, in tab order.
    const QList<QPushButton *> &Botoes() const { return FBotoes; }
    bool FDefaultYes = true;

    static std::function<int(QDialog *)> &Executar();

protected:
    TPerguntaDashboard(QSize pTamanho, char32_t pIcone);
    QPushButton *NovoBotao(const QString &pNome, const QString &pTexto);
    virtual void FormKeyDown(quint16 &Key, Qt::KeyboardModifiers Shift);
    virtual QPushButton *BotaoCancelar() const = 0;

    std::unique_ptr<TCartaoDashboard> FCartao;
    QList<QPushButton *> FBotoes;
};

class Tf_ConfirmacaoDashboard2 : public TPerguntaDashboard
{
    Q_OBJECT
public:
    static Tf_ConfirmacaoDashboard2 *GetInstance();
    // True when the user confirmed.
    bool Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    QPushButton *Btn_Fechar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    QPushButton *BotaoCancelar() const override { return Btn_Cancelar; }

private:
    Tf_ConfirmacaoDashboard2();
    void FormShow(QObject *);
};

class Tf_TriConfirmacaoDashboard2 : public TPerguntaDashboard
{
    Q_OBJECT
public:
    static Tf_TriConfirmacaoDashboard2 *GetInstance();
    // 4 "Repetir", 5 "Ignorar", 2 "Cancelar".
    int Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    QPushButton *Btn_Repetir = nullptr;
    QPushButton *Btn_Ignorar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    int FResult = 2;

protected:
    QPushButton *BotaoCancelar() const override { return Btn_Cancelar; }

private:
    Tf_TriConfirmacaoDashboard2();
    void FormShow(QObject *);
};
