#pragma once
// The phone button at the right end of a phone edit: a click (or F5 in the
// edit) looks a number up in the user's synchronised Google contacts and
// writes it into the edit, putting the company's area code in front of a
// number that has none.

#include "ui/links/TcxLabel.h"

#include <QPointer>

#include <functional>

class QObject;

class T_LinkPhoneLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkPhoneLabel(QWidget *AOwner);

    QObject *ParentEdit() const { return FParentEdit; }
    // Also puts the icon on the edit's parent, in front.
    void SetParentEdit(QObject *pEdit);

    void EditEnabled(QObject *Sender);
    void EditVisible(QObject *Sender);
    // The edit's key handler: F5 runs the lookup.
    void ShowPesquisa(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Pesquisar();

    // The number with the company's area code in front when it has fewer
    // than 10 digits; raises TExceptionValidacao "Telefone sem DDD." when
    // no area code can be found.
    static QString ComDDD(const QString &pNumero);
    // The digits laid into "(99)99999-9999".
    static QString FormatarFone(const QString &pDigitos);

    // Links (or authenticates) the user's Google account and synchronises
    // the contacts; false when the user cancelled the account window. The
    // integration installs it; by default the stored contacts are used.
    static std::function<bool()> &PrepararContatos();
    // The contact search (replaceable by tests): the chosen phone text.
    static std::function<QString()> &EscolherContato();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<QObject> FParentEdit;
};
