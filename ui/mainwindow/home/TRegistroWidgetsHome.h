#pragma once
// The home board's widget table: each widget class registers its row (its
// place in the board's creation order, its permission check and its maker);
// the board creates the registered rows in that order. Rows of areas not
// built yet are simply absent.

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TFrm_AtualizacaoItem;

struct TWidgetHome
{
    int Ordem = 0;               // creation order on the board
    QString Classe;              // the widget class's name
    QString MensagemErro;        // what the error list receives when creation fails
    std::function<bool()> Permitido;                         // permission and extra condition
    std::function<TFrm_AtualizacaoItem *(QWidget *)> Criar; // a prepared widget owned by the argument
};

class TRegistroWidgetsHome
{
public:
    TRegistroWidgetsHome() = delete;

    // A row of the same class replaces the former one.
    static void Registrar(const TWidgetHome &pLinha);
    static void Remover(const QString &pClasse);
    // The rows in creation order.
    static QList<TWidgetHome> Linhas();
};
