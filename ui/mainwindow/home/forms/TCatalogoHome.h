#pragma once
// Puts the main window's own home widgets into the board's widget table,
// once per process (the board calls it before creating its widgets).

void RegistrarCatalogoHome();
