#pragma once
// The data loader of one home widget: its SELECT, the rows the widget shows
// and the background refresh through the widgets' serial queue (TFilaSerial).
// The displayed rows change only on the main thread; each load fills a buffer
// of its own on the worker, which the main thread then copies.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsDtSrc;
class TAbsMemDataSet;
class TField;
struct TConexao;

class TOtr_AtualizacaoItem : public QObject
{
public:
    explicit TOtr_AtualizacaoItem(QObject *owner = nullptr);
    ~TOtr_AtualizacaoItem() override;

    // Gives the displayed rows the columns of RetornaSQL (on the calling
    // thread's default database) and opens them empty; the makers call it
    // once the subclass is constructed. Raises when the SELECT is wrong.
    void Preparar();

    // The loader's SELECT; taken when a refresh is queued.
    virtual QString RetornaSQL() const { return {}; }
    // The field of the displayed rows (the dataset's not-found error else).
    virtual TField *Campo(const QString &pFieldName) const;

    // Queues a refresh and returns at once.
    void Atualizar();

    // The load itself, on a worker: connects pDb with pConexao, registers it
    // and a configuration as the thread's own, reads pSQL into a new buffer,
    // then unregisters and disconnects whatever happened.
    static std::unique_ptr<TAbsMemDataSet> AtualizarBackGround(TAbsDataBase *pDb, const TConexao &pConexao,
                                                               const QString &pSQL);
    // Main thread: the buffer's rows replace the displayed ones.
    void Receber(TAbsMemDataSet &pBuffer);

    TAbsMemDataSet *DataSet() const { return FDataSet; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    int EmpresaID() const { return FEmpresaID; }
    bool MultiEmpresa() const { return FMultiEmpresa; }
    int Cargas() const { return FCargas; }

    // Called on the main thread after each successful load.
    std::function<void()> FEventoAtualizaInterface;

protected:
    int FEmpresaID = 0;
    bool FMultiEmpresa = false;

private:
    TAbsMemDataSet *FDataSet = nullptr;
    TAbsDtSrc *FDataSource = nullptr;
    int FCargas = 0;
};
