#pragma once
// User-defined additional fields of a record, without schema changes: the
// fields are rows of a configuration table, their values rows of a value
// table (one per field and record, keyed by the field's UUID and the record's
// key). The controller turns the configured fields into the columns of a
// one-row dataset, loads the record's values into it, validates them and
// writes them back, as a child of the record's controller, which drives it
// like a detail (Incluir, Editar, Gravar, Cancelar, SendToDB). Loading is the
// caller's: LoadFromDB with the record's key values.
//
// A subclass names the tables and columns in DefineTabela. The value rows a
// save inserts keep their new IDs (in the field tags) and the record key, so
// a second save of the same record updates them instead of inserting every
// value again; a failed save of the tree puts those back too.

#include "core/entity/TBase.h"
#include "core/entity/TConfigDinamica.h"

#include <QList>
#include <functional>
#include <QStringList>
#include <QVariantList>

class TAbsDtSrc;
class TAbsQuery;
class TDtSetTemp;
class TBaseSistema;

class TBaseSistemaDinamica : public TBase
{
public:
    TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistemaDinamica() override;

    void AfterConstruction() override;

    const QList<TConfigDinamica *> &Config() const { return FConfig; }
    TAbsDtSrc *DtSrc() const { return FDtSrc; }
    TDtSetTemp *DtSet() const { return FDtSet; }
    const QVariantList &KeyValues() const { return FKeyValues; }
    bool ValidaObrigatorio() const { return FValidaObrigatorio; }
    void SetValidaObrigatorio(bool v) { FValidaObrigatorio = v; }

    void LoadFromDB(const QVariantList &pKeyValue);
    void Incluir();
    void Editar();
    void Excluir();
    void Gravar();
    void Cancelar();
    bool IsEmpty() const { return FConfig.isEmpty(); }
    void SendToDB();

    // The value-row IDs and record key as they are now, and their return
    // after a failed save (the record controller's save uses them).
    void SalvaEstado();
    void RestauraEstado();

    // Detects the picture format from its first bytes: "" when unknown.
    static QString FormatoImagem(const QByteArray &pDados);
    // Turns a picture into a bitmap for the BITMAP column; the form framework
    // installs it. Without one the column keeps the picture as loaded.
    static void SetConversorBitmap(std::function<QByteArray(const QByteArray &)> conversor);

protected:
    virtual QList<TConfigDinamica *> CarregaConfig();
    virtual void DefineTabela() {}
    virtual void ValidaDefinicao();
    virtual void ConfiguraDtSet();

    QObject *FFormCamposAdicionais = nullptr;
    QString FTable, FGenerator;
    QString FFieldKeyMaster, FFieldKeyDetail;
    QString FSQL_Campos, FSQL_Valores;
    QString FValue_UUID, FValue_Campo, FValue_Valor, FValue_Blob;
    QString FField_UUID, FField_Descricao, FField_Enumerado, FField_Tipo, FField_Obrigatorio, FField_Largura,
        FField_LarguraTipo, FField_CadastroTipo, FField_ValorPadrao;
    bool FValidaObrigatorio = true;

private:
    bool IsRoot() const;
    void NovoRegistro();
    void AplicaPadrao(TConfigDinamica *c, bool naGravacao);
    void ImagemAlterada(TField &f);
    void AtribuiParametros(TAbsQuery *q, const QVariantList &valores);
    TField *CampoMestre() const;

    QList<TConfigDinamica *> FConfig;
    TAbsDtSrc *FDtSrc = nullptr;
    TDtSetTemp *FDtSet = nullptr;
    TAbsQuery *FQuery = nullptr;
    TAbsQuery *FQueryAux = nullptr;
    QVariantList FKeyValues;
    // Saved by SalvaEstado.
    QVariantList FKeyValuesSalvos;
    QList<int> FTagsSalvas;
    bool FEstadoSalvo = false;
};
