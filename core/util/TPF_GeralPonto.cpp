#include "core/util/TPF_GeralPonto.h"

#include "core/types/Exceptions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTimeZone>
#include <QUuid>
#include <QVariant>
#include <cstdlib>

int TPF_GeralPonto::GetFusoHorarioPC()
{
    // Seconds east of UTC, daylight saving included, truncated to whole hours.
    return QDateTime::currentDateTime().offsetFromUtc() / 3600;
}

int TPF_GeralPonto::GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao)
{
    switch (pFusoHorarioPonto) {
    case TFusoHorarioPonto::TFsHrPt_Automatico:
        return GetFusoHorarioPC();
    case TFusoHorarioPonto::TFsHrPt_FernandoNoronha:
        return -2;
    case TFusoHorarioPonto::TFsHrPt_Brasilia:
        return pHorarioVerao == THorarioVeraoPonto::THrVerao_Sim ? -2 : -3;
    case TFusoHorarioPonto::TFsHrPt_Amazonas:
        return -4;
    case TFusoHorarioPonto::TFsHrPt_Acre:
        return -5;
    }
    return GetFusoHorarioPC();
}

QDateTime TPF_GeralPonto::GetDataHoraConvertida(const QDateTime &pDataHora, int pFusoOrigem, int pFusoDestino)
{
    // Wall-clock arithmetic: the value carries no zone of its own.
    const qint64 minutos = static_cast<qint64>(pFusoDestino - pFusoOrigem) * 60;
    const QDateTime utc(pDataHora.date(), pDataHora.time(), Qt::UTC);
    const QDateTime r = utc.addSecs(minutos * 60);
    return QDateTime(r.date(), r.time());
}

QString TPF_GeralPonto::FormatarDeslocamentoSegundos(int pSegundos)
{
    const int a = std::abs(pSegundos);
    return QStringLiteral("%1%2%3")
        .arg(pSegundos < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(a / 3600, 2, 10, QLatin1Char('0'))
        .arg((a % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString TPF_GeralPonto::GetFusoHorarioAtualFormatado()
{
    return FormatarDeslocamentoSegundos(QDateTime::currentDateTime().offsetFromUtc());
}

QString TPF_GeralPonto::GetFusoHorarioDBFormatado(int pFusoHorarioDB)
{
    return (pFusoHorarioDB < 0 ? QStringLiteral("-") : QStringLiteral("+"))
           + QStringLiteral("%1").arg(std::abs(pFusoHorarioDB), 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

QString TPF_GeralPonto::GetCodigoHash(const QString &pNSR, const QVariant &pCPFFunc, const QString &pDataMarcacao,
                                      const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                      const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor)
{
    const QString cpf = pCPFFunc.isNull() ? QString() : pCPFFunc.toString();
    const QString texto = pNSR + cpf + pDataMarcacao + pHoraMarcacao + QString::number(pFusoMarcacao) + pDataRegisto
                          + pHoraRegistro + QString::number(pFusoRegistro) + pIdentColetor;
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TPF_GeralPonto::GetCRC16Registro(const QByteArray &pRegistro)
{
    quint16 crc = 0;
    for (const char ch : pRegistro) {
        crc ^= static_cast<quint8>(ch);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1u) ? static_cast<quint16>((crc >> 1) ^ 0x8408u) : static_cast<quint16>(crc >> 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TPF_GeralPonto::GetArquivoBatida(const QJsonArray &pJsonArray)
{
    const QString nome = QDir(QDir::tempPath()).filePath(
        QStringLiteral("batidas_") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".repn"));
    const QString json = QString::fromUtf8(QJsonDocument(pJsonArray).toJson(QJsonDocument::Compact));
    const QByteArray conteudo = QByteArray(QStringEncoder("windows-1252").encode(json)).toBase64();
    QSaveFile f(nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar o arquivo de batidas: %1").arg(nome));
    return nome;
}
