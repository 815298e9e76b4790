#include "registry/TOtr_ImportarEndereco.h"
#include "core/data/TAbsDtSet.h"
#include "platform/dataset/TField.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/TCad_CadastroEnderecoFiscal.h"
#include "registry/TCad_Cliente.h"

#include <QSet>

namespace {

// Copies every field of pOrigem not in pFora to the same-named field of pDestino.
void Copia(TDataSet *pOrigem, TDataSet *pDestino, const QSet<QString> &pFora)
{
    for (int i = 0; i < pOrigem->FieldCount(); ++i) {
        TField *f = pOrigem->Fields(i);
        if (pFora.contains(f->FieldName().toUpper()))
            continue;
        TField *destino = pDestino->FindField(f->FieldName());
        if (!destino)
            continue;
        try {
            destino->SetValue(f->Value());
        } catch (...) {
            // A field the destination refuses is left as it was.
        }
    }
}

} // namespace

void TOtr_ImportarEndereco::Executar()
{
    TAbsDtSet *destino = Cad_EnderecoDestino->DtSet();
    if (destino->State() != TDataSetState::dsEdit && destino->State() != TDataSetState::dsInsert) {
        if (destino->IsEmpty())
            Cad_EnderecoDestino->Incluir();
        else
            Cad_EnderecoDestino->Editar();
    }
    static const QSet<QString> foraDoEndereco{
        QStringLiteral("ID"),     QStringLiteral("TIPO_ENDERECO"), QStringLiteral("REGST"),
        QStringLiteral("FAX"),    QStringLiteral("FK_CADASTRO"),   QStringLiteral("RAMAL"),
        QStringLiteral("CELULAR"), QStringLiteral("NEXTEL"),       QStringLiteral("DESCRICAO"),
        QStringLiteral("CODIGO_INTEGRACAO")};
    Copia(Cad_EnderecoOrigem->DtSet(), destino, foraDoEndereco);
    if (!Cad_Cliente)
        return;
    static const QSet<QString> foraDoCadastro{QStringLiteral("ID"), QStringLiteral("REGST")};
    Copia(Cad_Cliente->DtSet(), destino, foraDoCadastro);
    if (Cad_Cliente->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() == u"J")
        if (TField *inscricao = destino->FindField(QStringLiteral("INSCRICAO")))
            inscricao->SetValue(Cad_Cliente->Campo(QStringLiteral("INSCRICAO_RG"))->Value());
}
