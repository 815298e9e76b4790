#include "access/TOtr_CopiaPermissoes.h"

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCad_UsuarioPerfil.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <memory>
#include <utility>

namespace {

bool EmEdicao(const TDataSet *ds)
{
    return ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert;
}

const QStringList kExclusaoUsuario{QStringLiteral("ID"), QStringLiteral("FK_USUARIO"), QStringLiteral("REGST")};
const QStringList kExclusaoPerfil{QStringLiteral("ID"), QStringLiteral("FK_USUARIO_PERFIL"), QStringLiteral("REGST")};

} // namespace

void TOtr_CopiaPermissoesBase::Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    if (OnProgress)
        OnProgress(this, pMensagem, pPos, pMax, pOperacao);
}

void TOtr_CopiaPermissoesBase::SubstituiDireitos(TCad_DireitosModulo *pModAlvo, TCad_DireitosModulo *pModOrigem,
                                                 const QStringList &pExcluidas)
{
    TAbsDtSet *alvo = pModAlvo->DtSet();
    for (int antes = -1; !alvo->IsEmpty();) {
        const int agora = alvo->RecordCount();
        if (agora == antes)
            break; // a row that would not go away must not hang the copy
        antes = agora;
        pModAlvo->Excluir();
    }
    TAbsDtSet *origem = pModOrigem->DtSet();
    const int total = origem->RecordCount();
    Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    int linha = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
        Progresso(QStringLiteral("Atualizando Permissões... Por Favor Aguarde"), ++linha, total,
                  TProgressOperacao::ProgressOp_Atualizar);
        pModAlvo->Incluir();
        for (int i = 0; i < origem->FieldCount(); ++i) {
            TField *de = origem->Fields(i);
            if (pExcluidas.contains(de->FieldName().toUpper()))
                continue;
            // A column the target lacks makes the copy fail (FieldByName raises).
            TField *para = alvo->FieldByName(de->FieldName());
            const auto aoMudar = std::exchange(para->OnChange, {});
            try {
                para->SetValue(de->Value());
            } catch (...) {
                para->OnChange = aoMudar;
                throw;
            }
            para->OnChange = aoMudar;
        }
        pModAlvo->Gravar();
    }
}

template <class TOrigem, class TModOrigem>
void TOtr_CopiaPermissoesBase::Copiar(TBaseSistema *pAlvo, TCad_DireitosModulo *pModAlvo, int pOrigemID,
                                      const QStringList &pExcluidas,
                                      const std::function<void(TBaseSistema &pOrigem)> &pAjuste)
{
    if (!pAlvo || !pModAlvo || pModAlvo->Owner() != pAlvo)
        throw TExceptionErroInterno(QStringLiteral("Cópia de permissões sem o registro de destino e seus direitos"));
    TAbsDtSet *registro = pAlvo->DtSet();
    TAbsDtSet *direitos = pModAlvo->DtSet();
    // What the caller's controllers held (pending edits posted), given back
    // should the copy fail. The record goes back into edit at the dataset
    // level: its edit lock is still the caller's.
    const bool estavaEditando = EmEdicao(registro);
    TDataSetSnapshot antesRegistro, antesDireitos;
    try {
        registro->CheckBrowseMode();
        direitos->CheckBrowseMode();
        antesRegistro = registro->TakeSnapshot();
        antesDireitos = direitos->TakeSnapshot();
        std::unique_ptr<TOrigem> origem(TBase::Criar<TOrigem>(nullptr, pAlvo->DataBase()));
        auto *modOrigem = TBase::Criar<TModOrigem>(origem.get());
        origem->LoadFromDBChildrens({pOrigemID});
        if (estavaEditando)
            registro->Edit();
        else
            pAlvo->Editar();
        if (pAjuste)
            pAjuste(*origem);
        SubstituiDireitos(pModAlvo, modOrigem, pExcluidas);
        // Record and rights as one tree in one transaction: both land or
        // neither does.
        pAlvo->Gravar();
        pAlvo->SendToDB();
    } catch (...) {
        try {
            direitos->RestoreSnapshot(antesDireitos);
            registro->RestoreSnapshot(antesRegistro);
            if (estavaEditando)
                registro->Edit();
            else
                pAlvo->Cancelar();
        } catch (...) {
        }
        Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
        throw;
    }
    Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
}

void TOtr_CopiaPermissoes::Executar()
{
    if (UsuarioID == 0)
        throw TExceptionValidacao(QStringLiteral("Usuário Inexistente!"));
    Copiar<TCad_Usuario, TCad_UsuarioModulo>(Cad_UsuarioAtual, Cad_ModuloAtual, UsuarioIDSelecionado,
                                             kExclusaoUsuario, [this](TBaseSistema &origem) {
                                                 for (const char *c : {"FK_USUARIO_PERFIL", "TIPO"}) {
                                                     const QString nome = QString::fromLatin1(c);
                                                     Cad_UsuarioAtual->DtSet()->FieldByName(nome)->SetValue(
                                                         origem.DtSet()->IsEmpty()
                                                             ? QVariant()
                                                             : origem.DtSet()->FieldByName(nome)->Value());
                                                 }
                                             });
}

void TOtr_CopiaPermissoes::ExecutarPerfilToUsuario()
{
    if (UsuarioID == 0)
        throw TExceptionValidacao(QStringLiteral("Usuário Inexistente!"));
    Copiar<TCad_UsuarioPerfil, TCad_UsuarioPerfilModulos>(Cad_UsuarioAtual, Cad_ModuloAtual, PerfilIDSelecionado,
                                                          kExclusaoPerfil);
}

void TOtr_CopiaPermissoesPerfil::Executar()
{
    if (PerfilID == 0)
        throw TExceptionValidacao(QStringLiteral("Perfil Inexistente!"));
    Copiar<TCad_UsuarioPerfil, TCad_UsuarioPerfilModulos>(Cad_PerfilAtual, Cad_ModuloPerfilAtual,
                                                          PerfilIDSelecionado, kExclusaoPerfil);
}

void TOtr_CopiaPermissoesPerfil::ExecutarUsuarioToPerfil()
{
    if (PerfilID == 0)
        throw TExceptionValidacao(QStringLiteral("Perfil Inexistente!"));
    Copiar<TCad_Usuario, TCad_UsuarioModulo>(Cad_PerfilAtual, Cad_ModuloPerfilAtual, UsuarioIDSelecionado,
                                             kExclusaoUsuario + QStringList{QStringLiteral("REC_DATE_TIME")});
}
