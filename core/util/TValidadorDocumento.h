#pragma once
// Check-digit validation of Brazilian registrations that follow per-state or
// per-agency rules: the state tax registration (inscrição estadual, one rule
// per state, from the states' published check-digit routines) and the PIS.
// Used through TPF_Validacao; kept as a small object (kind, complement,
// document, validate) so callers can hold one and re-use it.

#include <QString>

enum class TTipoDocto : int
{
    docPIS = 0,
    docInscEst = 1,
};

class TValidadorDocumento
{
public:
    TTipoDocto TipoDocto = TTipoDocto::docInscEst;
    // For docInscEst: the two-letter state code.
    QString Complemento;
    QString Documento;

    // True when the document is well formed for its kind and its check digits
    // match. Only ASCII digits (and the letters a state's form has) count.
    // "ISENTO" (any case) is accepted as the registration of a known state;
    // an unknown state code is refused whatever the number.
    bool Validar() const;

    static bool InscricaoEstadualValida(const QString &pInscricao, const QString &pUF);
    static bool PISValido(const QString &pPIS);
};
