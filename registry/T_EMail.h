#pragma once
// The address check every e-mail field of the registry uses.

#include <QString>

class T_EMail
{
public:
    T_EMail() = delete;
    // True when the address has "@" and ".", does not start with "@" nor end
    // with ".", and holds none of "@.", ".@", "@@" and ",".
    static bool ValidarEmail(const QString &pEmail);
};
