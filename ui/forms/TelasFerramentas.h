#pragma once
// Registers the framework's tool screens in the screen registry (the SQL
// statement tool and the environment switches); the program calls it at
// start-up, before the main window builds its menu.

void RegistrarTelasFerramentas();
