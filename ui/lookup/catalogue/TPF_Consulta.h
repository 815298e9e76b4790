#pragma once
// The large lookup catalogue: the person members delegate to the common
// ones; the display handlers format coded columns of the result grids.

#include "platform/dataset/TField.h"

#include <QString>

class TAbsTransaction;

class TPF_Consulta
{
public:
    TPF_Consulta() = delete;

    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                        bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
                        bool pDestacarNegativado);
    static int Empresa(const QString &pWhere, bool pAddFiltro);
    static int Cliente(const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado,
                       const QString &pTitulo);
    static int Representante();
    static int Veiculo(const QString &pWhere);
    static int VeiculoReboque(const QString &pWhere);
    static int VeiculoTracao(const QString &pWhere);

    // Display handlers: each formats only its own field name(s).
    static void StatusPedidoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void OperacaoConversaoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoFaturaPrazoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoOperacaoFinanceiraGetText(TField &Sender, QString &Text, bool DisplayText);
};
