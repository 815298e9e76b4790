#pragma once
// Creates the home widgets the logged user may have, in the widget table's
// order, and owns them; a widget that fails to be created is reported through
// FOnError and left out.

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

class QWidget;
class TFrm_AtualizacaoItem;

class TOtr_AtualizacaoMeuSistema : public QObject
{
public:
    using TEventoErro = std::function<void(QObject *, const std::exception &, const QString &)>;

    explicit TOtr_AtualizacaoMeuSistema(QObject *owner = nullptr);
    ~TOtr_AtualizacaoMeuSistema() override;

    // pDono: the widgets' parent until the board hosts them.
    void Popular(QWidget *pDono);
    int Count() const { return int(vListaFrames.size()); }
    // Raises std::out_of_range outside the list.
    TFrm_AtualizacaoItem *Get(int pItem) const { return vListaFrames.at(size_t(pItem)); }
    // Frees every widget (each saves its layout as it goes).
    void Clear();

    TEventoErro FOnError;

private:
    std::vector<TFrm_AtualizacaoItem *> vListaFrames;
};
