#pragma once
// The data of one database connection: kept by each database as the data of
// its last connect, copied to worker threads and used to reconnect.

#include <QString>

struct TConexao
{
    QString IP;      // server host name or address; empty for a local connection
    QString Alias;   // database path (or alias) on the server
    QString User;
    QString Senha;   // in clear here (already decrypted); never logged or shown
    QString CharSet; // empty means WIN1252
    int Porta = 0;   // 0 or less: no port given
};
