#pragma once
// Puts the touch layout's own dialogs (message box, notice and error dialog,
// toast) behind the message facades' FireMonkey-touch runners, and the
// touch progress window and fixed-choice picker behind their classic
// counterparts' hand-overs.

struct TDialogosMensagem;

class TDialogosFMX
{
public:
    TDialogosFMX() = delete;
    static void Instalar(TDialogosMensagem &d);
};
