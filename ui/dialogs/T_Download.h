#pragma once
// Downloads one address to a file over the program's HTTP client, with an
// optional progress window and an optional question before replacing an
// existing file. A failed download returns false and leaves no file.

#include <QString>

class T_Download
{
public:
    // pCheckFileExists: an existing file is replaced only after the user
    // agrees to "Esse arquivo já existe, deseja substitui-lo?".
    static bool DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
                             const QString &TitleProgress, bool CheckFileExists);
};
