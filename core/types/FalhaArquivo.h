#pragma once
// Why a file or folder could not be used, in the user's words: the messages
// that name a file or folder give the cause with it ("permissão negada",
// "disco cheio") instead of the system's English text.

#include <QString>

// The cause of a failed file operation, from the system's error number.
QString CausaFalhaArquivo(int pErrno);

// Empty when files can be created in pPasta (created when missing, with
// its parents); otherwise the cause.
QString FalhaPastaGravavel(const QString &pPasta);

// Empty when pArquivo can be opened for reading; otherwise the cause.
QString FalhaArquivoLegivel(const QString &pArquivo);
