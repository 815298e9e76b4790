#pragma once
// The time clock's shared functions: zone offsets of the PC and of the
// configured Brazilian zones, clock times moved between zones, the integrity
// code of a clock-in record, the checksum of a record line and the file that
// carries a batch of clock-ins. Offsets are whole hours, negative west of
// Greenwich (Brasília is -3).

#include <QDateTime>
#include <QString>

class QByteArray;
class QJsonArray;
class QVariant;

// The zone configured for a clock.
enum class TFusoHorarioPonto : int
{
    TFsHrPt_Automatico = 0, // the PC's zone
    TFsHrPt_FernandoNoronha = 1,
    TFsHrPt_Brasilia = 2,
    TFsHrPt_Amazonas = 3,
    TFsHrPt_Acre = 4,
};

enum class THorarioVeraoPonto : int
{
    THrVerao_Nao = 0,
    THrVerao_Sim = 1,
};

class TPF_GeralPonto
{
public:
    TPF_GeralPonto() = delete;

    static int GetFusoHorarioPC();
    static int GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao);
    static QDateTime GetDataHoraConvertida(const QDateTime &pDataHora, int pFusoOrigem, int pFusoDestino);
    // "-0300", "+0530": the PC's current offset from UTC.
    static QString GetFusoHorarioAtualFormatado();
    static QString FormatarDeslocamentoSegundos(int pSegundos);
    static QString GetFusoHorarioDBFormatado(int pFusoHorarioDB);
    // SHA-256 (lower-case hexadecimal) of the record's fields joined without
    // separators; a Null CPF adds nothing.
    static QString GetCodigoHash(const QString &pNSR, const QVariant &pCPFFunc, const QString &pDataMarcacao,
                                 const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                 const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor);
    // CRC-16/KERMIT of the line's bytes as four upper-case hexadecimal digits.
    static QString GetCRC16Registro(const QByteArray &pRegistro);
    // Writes the batch (compact JSON, 8-bit code page, Base64) to a new file in
    // the temporary folder and returns its path.
    static QString GetArquivoBatida(const QJsonArray &pJsonArray);
};
