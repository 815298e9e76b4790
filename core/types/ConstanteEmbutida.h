#pragma once
// The key material the start-up INI reader and the login need: the keys of
// the two encrypted password forms of "Kelvor.ini" and two default database
// passwords. Each is a setting (an environment variable) whose default is the
// value the installations' files were written with; nothing else falls back
// to a built-in password.
//
//   A  KELVOR_CHAVE_AES       32-byte key of FIREBIRD_CRYPTO_AES
//   B  KELVOR_CHAVE_AES_ANTIGA 10-byte key of FIREBIRD_CRYPTO
//   C  KELVOR_SENHA_ALTERNATIVA the password the login tries for a base without one
//   D  KELVOR_SENHA_PADRAO    the default of FIREBIRD_OPCAO
//   E  KELVOR_SALT_CODIGO     the fixed salt of the users' access-code hashes
//                             (the same for every program that reads SYS_USUARIO)
//
// A and B raise TExceptionErroInterno, naming the setting, when the key set
// is not exactly the size its cipher takes (32 and 10 bytes).

#include <QString>

QString ConstanteEmbutidaA();
QString ConstanteEmbutidaB();
QString ConstanteEmbutidaC();
QString ConstanteEmbutidaD();
QString ConstanteEmbutidaE();
