#pragma once
// Facts about the machine and the running program: computer and user names,
// the local address, GUIDs, the temporary folder, the Brazilian format
// settings and which program of the family is running.
//
// Further members (disks, files, processes, settings of the desktop) join
// this class as their callers arrive; keep one member group per section.

#include "core/util/TPF_SistemaMaquina.h"

#include <QString>

// Disks, files, processes and the desktop's settings come from
// TPF_SistemaMaquina, so callers reach every member through TPF_Sistema.
class TPF_Sistema : public TPF_SistemaMaquina
{
public:
    TPF_Sistema() = delete;

    // --- Machine and user facts ---
    // The machine's name, at most 15 characters.
    static QString GeNomeComputador();
    // The name of the user running the program; empty on failure.
    static QString GetUsuarioWindows();
    // The first IPv4 address of the local host name; empty when it does not resolve.
    static QString GetIP();
    // A new GUID in upper case, with braces when pChaves.
    static QString GetUID(bool pChaves = true);
    // The user's temporary folder, with its trailing delimiter.
    static QString GetTempDir();

    // --- Identity of the running program ---
    // The kind (ordinal of TTipoModuloSistemaTipo) of the running program;
    // 255 when its internal name matches no entry.
    static quint8 getSistema();
    // Display name of getSistema; for 255 the executable's name without extension.
    static QString getNomeSistema();

    // --- Format settings ---
    // Brazilian number, date and money formats for the whole process; always true.
    static bool SetFormatSettingPtBR();
};
