#pragma once
// A controller of a table made for tests and benchmarks: key ID filled from
// its generator and, for a detail, the master's ID against the column
// Detalhe names.

#include <QString>

template <class TBaseControlador>
class TControladorTeste : public TBaseControlador
{
public:
    using TBaseControlador::TBaseControlador;

protected:
    virtual const char *Tabela() const = 0;
    virtual const char *Generator() const = 0;
    virtual const char *Detalhe() const { return nullptr; }
    virtual const char *Select() const = 0;

    void CreateBefore() override
    {
        TBaseControlador::CreateBefore();
        this->SetChavePrimaria({QStringLiteral("ID")});
        auto &def = this->DefTabela();
        def.TableName = QString::fromLatin1(Tabela());
        def.Generator = QString::fromLatin1(Generator());
        def.GeneratorField = QStringLiteral("ID");
        if (const char *detalhe = Detalhe()) {
            def.FieldKeyMaster = QStringLiteral("ID");
            def.FieldKeyDetail = QString::fromLatin1(detalhe);
        }
        def.SQL_Select = QString::fromLatin1(Select());
    }
};
