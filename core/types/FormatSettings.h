#pragma once
// The process-wide format settings (the datasets keep their own copy of the
// parts they use, TFormatSettings::Default(), which the Brazilian settings
// update as well): how numbers, dates and money are written
// and read. Start-up fixes the short date format; after login the Brazilian
// settings apply (TPF_Sistema::SetFormatSettingPtBR).

#include <QChar>
#include <QString>

struct TConfiguracaoFormato
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dd 'de' mmmm 'de' yyyy");
    QChar TimeSeparator = u':';
    QString ShortTimeFormat = QStringLiteral("hh:nn:ss");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("R$");
    int CurrencyFormat = 0; // 0: symbol before the amount, no blank
    // Whether a change of the machine's regional settings may reload these.
    bool UpdateFormatSettings = true;
};

// The settings of the process. Written on the main thread during start-up and
// login only; read from anywhere.
TConfiguracaoFormato &FormatSettings();
