#pragma once
// The memo search: the magnifier of a memo (or F5 in it) lists the stored
// observations of the memo's kind and writes the chosen text into the memo.
// Instalar plugs it into the memo search hook at start-up when the hook is
// empty; Remover empties the hook again at shut-down.

class QObject;

class TSearchHandler
{
public:
    TSearchHandler() = delete;
    static void OnSearchIconClick(QObject *Sender, QObject *pComponent);
    static void Instalar();
    static void Remover();
    // Writes a text into a memo as any lookup's choice is written back
    // (TPF_Interface::SetValue): a bound memo's field, a plain memo's text.
    static void EscreverMemo(QObject *pMemo, const QString &pTexto);
};
