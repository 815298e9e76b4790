#pragma once
// The maker's standard permission templates: one JSON object whose members
// are the templates (name -> array of {MODULO, PERMISSAO, PERMISSAO_NOVO,
// PERMISSAO_EDITAR, PERMISSAO_EXCLUIR}). DataSet lists them by name with a
// SELECIONADO tick; DataSetItem holds their elements. Importar replaces the
// rights of a rights dataset (in memory) by what the ticked templates grant:
// unmentioned modules end refused, a module granted fully by one template
// keeps that, else the last template by name that grants something decides.

#include <QObject>

class QJsonDocument;
class TDataSet;
class TAbsDtSrc;
class TAbsMemDataSet;
class TOtr_ApiUtilKelvor;

class TOtr_JSONPermissoes : public QObject
{
public:
    explicit TOtr_JSONPermissoes(QObject *AOwner = nullptr);

    TAbsMemDataSet *DataSet() const { return FDataSet; }
    TAbsMemDataSet *DataSetItem() const { return FDataSetItem; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    TOtr_ApiUtilKelvor *Api() const { return FApi; }

    // Downloads and loads the templates; nothing (and no message) when the
    // service gives no document. A malformed template stops the loading with
    // an error; the ones read before it stay.
    void ConectaJSON();
    void CarregaJSON(const QJsonDocument &pDocumento);
    // Raises TExceptionValidacao when no template is ticked.
    void Importar(TDataSet *pUsuarioModulo);
    void LimpaSelecao();

private:
    TAbsMemDataSet *FDataSet;
    TAbsMemDataSet *FDataSetItem;
    TAbsDtSrc *FDataSource;
    TOtr_ApiUtilKelvor *FApi;
};
