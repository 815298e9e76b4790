#pragma once
// Known error texts (engine constraint and validation errors, conversion
// errors, errors raised by stored procedures) and the message the user reads
// instead. The error dialogs look a foreign error's message up here: the
// first row whose fragment occurs in it, case-sensitive, wins.

#include <QString>
#include <QStringView>

#include <array>

inline constexpr int ErrosConhecidosQtd = 217;

extern const std::array<QStringView, ErrosConhecidosQtd> ErrosConhecidosTexto;
extern const std::array<QStringView, ErrosConhecidosQtd> ErrosConhecidosMensagem;

// The index of the first matching row, or -1.
int ErroConhecidoIndice(const QString &pMensagem);
