#pragma once
// The edit locks of this process: which records some screen has put into
// edit, so that a second screen cannot edit the same record at the same time.
// Keys are the controller's class name, "|" and the first key value as text;
// the value is the key value itself.
//
// Locks live only in memory and only on the main thread: every operation
// called from another thread does nothing (or answers false), so worker
// threads neither take nor check locks and the dictionary needs no mutex.
// Other processes and machines are kept apart by the database, not here.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

class T_ControleTBaseRegistro : public QObject
{
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" when the
    // process instance already exists.
    explicit T_ControleTBaseRegistro(QObject *AOwner = nullptr);
    ~T_ControleTBaseRegistro() override;

    // A key already present is refused (TExceptionErroInterno); test with
    // RegistroTBaseLocalizado first.
    void AddRegistroTBase(const QString &pClassName, const QVariant &pValue);
    bool RegistroTBaseLocalizado(const QString &pClassName, const QVariant &pValue) const;
    void RemoveRegistroTBase(const QString &pClassName, const QVariant &pValue);

    // The key text of a record: class name, "|", the key value as text.
    static QString Chave(const QString &pClassName, const QVariant &pValue);

    int Count() const { return int(FListTbaseRegistros.size()); }

private:
    QHash<QString, QVariant> FListTbaseRegistros;
};

// The process instance, created before main runs and freed at exit.
extern T_ControleTBaseRegistro *GControleTBaseRegistro;
