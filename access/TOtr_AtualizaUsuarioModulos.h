#pragma once
// Gives a user (TOtr_AtualizaUsuarioModulos) or a profile
// (TOtr_AtualizaPerfilModulos) a rights row for every module that has none
// yet: an administrator gets every right, anyone else and every profile
// none. All rows go in one transaction of their own (committed before the
// screen loads them); a failure leaves no row of the run. OnProgress is told
// Show before the first row, Atualizar for each and Hide at the end, also
// when nothing was missing or the run failed.

#include "core/types/Eventos.h"

#include <QObject>

class TAbsDataBase;

class TOtr_AtualizaModulos : public QObject
{
public:
    // pBase: the database to work on (the thread's default when null).
    explicit TOtr_AtualizaModulos(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    TAbsProgressEvent OnProgress;

protected:
    struct TAlvo
    {
        const char *Tabela, *Coluna, *Parametro, *Generator;
    };
    void Executar(const TAlvo &pAlvo, int pID);
    // The right new rows get; asked only when some row is missing.
    virtual int PermissaoPadrao(int pID) = 0;
    TAbsDataBase *DataBase() const;

private:
    void Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);

    TAbsDataBase *FBase;
};

class TOtr_AtualizaUsuarioModulos : public TOtr_AtualizaModulos
{
public:
    using TOtr_AtualizaModulos::TOtr_AtualizaModulos;
    void Execute(int pUsuarioID);

protected:
    int PermissaoPadrao(int pUsuarioID) override;
};

class TOtr_AtualizaPerfilModulos : public TOtr_AtualizaModulos
{
public:
    using TOtr_AtualizaModulos::TOtr_AtualizaModulos;
    void Execute(int pPerfilID);

protected:
    int PermissaoPadrao(int) override;
};
