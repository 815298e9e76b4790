#pragma once
// Copies a party address (and, when given, the party's own columns) into
// an invoice address, field by field by name. Fields the destination lacks
// or refuses are skipped; the destination is left in edit or insert for
// its caller to save. The component owns none of the three controllers.

#include <QObject>

class TCad_CadastroEndereco;
class TCad_CadastroEnderecoFiscal;
class TCad_Cliente;

class TOtr_ImportarEndereco : public QObject
{
public:
    using QObject::QObject;

    TCad_CadastroEndereco *Cad_EnderecoOrigem = nullptr;
    TCad_CadastroEnderecoFiscal *Cad_EnderecoDestino = nullptr;
    TCad_Cliente *Cad_Cliente = nullptr;

    void Executar();
};
