#pragma once
// A group box that the user opens and closes by clicking its title. Open it
// shows its contents at its open height and a caption starting with "- ";
// closed it shows only its title, starting with "+ ". The open and close
// handlers run after each change and may be detached while a caller changes
// the state itself.

#include <QGroupBox>

#include <functional>

class TGroupBoxDinamico : public QGroupBox
{
public:
    explicit TGroupBoxDinamico(QWidget *parent = nullptr);

    // The caption without its "- " / "+ " sign.
    void SetLegenda(const QString &pLegenda);
    void SetAlturaAberta(int pAltura);
    bool Aberto() const { return FAberto; }
    void Abrir();
    void Fechar();

    std::function<void()> OnAbrir;
    std::function<void()> OnFechar;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Aplica();

    QString FLegenda;
    int FAlturaAberta = 80;
    bool FAberto = true;
};
