#pragma once
// What a main window offers the dialogs that dim it while they are open.

class IMainFormEscurecer
{
public:
    virtual ~IMainFormEscurecer() = default;
    // pEscurecer true: dims (false, and nothing changes, when already dimmed);
    // the overlay takes clicks only with pOverlayClicavel. false: releases one
    // request and removes the overlay when none is left; true.
    virtual bool EscurecerTela(bool pEscurecer, bool pOverlayClicavel) = 0;
};
