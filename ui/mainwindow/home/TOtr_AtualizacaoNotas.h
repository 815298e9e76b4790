#pragma once
// The loaders of the two invoice counts of the home board: invoices issued
// in contingency and not yet sent, and own invoices printed but never
// confirmed (no access key recorded). Each brings one row with TOTAL.

#include "ui/mainwindow/home/TOtr_AtualizacaoItem.h"

class TOtr_AtualizacaoNotasContingencia : public TOtr_AtualizacaoItem
{
public:
    using TOtr_AtualizacaoItem::TOtr_AtualizacaoItem;
    QString RetornaSQL() const override;
};

class TOtr_AtualizacaoNotasNaoConfirmadas : public TOtr_AtualizacaoItem
{
public:
    using TOtr_AtualizacaoItem::TOtr_AtualizacaoItem;
    QString RetornaSQL() const override;
};
