#include "core/shell/TOtr_Consulta.h"

#include "core/types/Constante.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TOtr_Consulta::GetIniStr(const QString &Section, const QString &Ident, const QString &Default)
{
    return TIniFile(ArquivoPesquisaIni()).ReadString(Section, Ident, Default);
}

void TOtr_Consulta::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    // The interface memory is a convenience: an unusable product folder was
    // reported once at start-up, and the session goes on without remembering.
    if (!FalhaPastaGravavel(PathSistema()).isEmpty())
        return;
    CriaPesquisaIni();
    TIniFile(ArquivoPesquisaIni()).WriteString(Section, Ident, Valor);
}

bool TOtr_Consulta::GetIniBool(const QString &pSecao, const QString &pChave, bool pDefault)
{
    const QString valor = GetIniStr(pSecao, pChave, QString()).trimmed().toUpper();
    if (valor == QStringLiteral("S"))
        return true;
    if (valor == QStringLiteral("N"))
        return false;
    return pDefault;
}

void TOtr_Consulta::SetIniBool(const QString &pSecao, const QString &pChave, bool pValor)
{
    SetIniStr(pSecao, pChave, pValor ? QStringLiteral("S") : QStringLiteral("N"));
}

void TOtr_Consulta::CriaPesquisaIni()
{
    const QString arquivo = ArquivoPesquisaIni();
    if (QFileInfo::exists(arquivo))
        return;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Append);
}
