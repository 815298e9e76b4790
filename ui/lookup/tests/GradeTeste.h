#pragma once
// A form with a grid over a memory table, for the grid link, find and
// export tests: the message runners and the deferred steps are recorded.

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <QWidget>

namespace grade_teste {

class TfCad_Grade : public QWidget
{
public:
    TfCad_Grade()
    {
        setObjectName(QStringLiteral("fCad_Grade"));
        setProperty("PFClasseForm", QStringLiteral("TfCad_Grade"));
        resize(500, 300);
        Tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
        Tabela.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        Tabela.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        Tabela.FieldDefs().Add("HORA", TFieldType::ftTime);
        Tabela.CreateDataSet();
        Grid = new TDBGrid(this);
        Grid->setObjectName(QStringLiteral("DBGrid1"));
        Grid->setGeometry(10, 10, 400, 200);
        Grid->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        Grid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        Grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
        Grid->SetDataSource(&Tabela);
    }
    void Linha(int pId, const QString &pNome, const QVariant &pValor = QVariant())
    {
        Tabela.Append();
        Tabela.FieldByName(QStringLiteral("ID"))->SetAsInteger(pId);
        if (!pNome.isNull())
            Tabela.FieldByName(QStringLiteral("NOME"))->SetAsString(pNome);
        if (pValor.isValid())
            Tabela.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(pValor.toDouble());
        Tabela.Post();
    }
    int Id() { return Tabela.FieldByName(QStringLiteral("ID"))->AsInteger(); }
    TMemTable Tabela;
    TDBGrid *Grid;
};

class GradeTest : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        TDialogosMensagem::Atuais().Toast = [this](const QString &t, int) { toasts << t; };
        agendar = TPF_InterfaceServicos::Agendar;
        TPF_InterfaceServicos::Agendar = [this](int ms, QObject *, std::function<void()> acao) {
            esperas << ms;
            fila << std::move(acao);
        };
    }
    void TearDown() override
    {
        TPF_InterfaceServicos::Agendar = agendar;
        LookupTest::TearDown();
    }
    // Runs the oldest queued step; false when none is queued.
    bool Passo()
    {
        if (fila.isEmpty())
            return false;
        fila.takeFirst()();
        return true;
    }

    decltype(TPF_InterfaceServicos::Agendar) agendar;
    QList<std::function<void()>> fila;
    QList<int> esperas;
    QStringList toasts;
};

} // namespace grade_teste
