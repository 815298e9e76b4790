#pragma once
// The record controller of SYS_USUARIO: every screen that writes a user goes
// through it, so its rules hold for all of them.
//
// Before a post (while the user edits): the employee is required once a new
// record was started; an access code typed since the edit began is replaced
// by its hash (so the plain code lives only between its entry and the post);
// employee, name and code are unique among the other users; a user not yet
// moved to the hash scheme gets its salted forms; the name is required; an
// active user's employee must be active. While the row is written, making
// the last active user inactive is refused and the save rolled back. Every
// save recomputes the row's check value and, for a user with a profile,
// applies the profile (SP_SET_USUARIO_PERFIL) after the commit.
//
// NEW_SENHA entered as text (the screens' way) stores its salted hash.

#include "core/entity/TBaseSistema.h"

class TCad_Usuario : public TBaseSistema
{
public:
    TCad_Usuario(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    bool ValidaFuncionario() const { return FValidaFuncionario; }
    void SetValidaFuncionario(bool p) { FValidaFuncionario = p; }

    void SendToDB() override;

    // Display texts of TIPO and STATUS, by stored ordinal.
    static const QStringList &TextosTipo();
    static const QStringList &TextosStatus();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DtSetNewRecord(TDataSet &ds);
    void DtSetBeforeEdit(TDataSet &ds);
    void DtSetBeforePost(TDataSet &ds);
    void DtSetAfterSendReg(TAbsDtSet &ds);
    void NovaSenhaPorTexto(TField &pCampo, const QString &pTexto);
    // The stored row's value of a column (not the one being edited).
    QVariant Gravado(const QString &pCampo);
    void GarantirSalt();

    QString FCodigoAcesso;
    bool FValidaFuncionario = false;
};
