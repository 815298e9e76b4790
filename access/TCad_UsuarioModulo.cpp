#include "access/TCad_UsuarioModulo.h"

#include "core/data/TAbsDtSet.h"
#include "core/types/TPF_Versao.h"
#include "core/util/Crc32.h"
#include "platform/dataset/TField.h"

#include <QRegularExpression>

namespace {

QString Lt(const char *c)
{
    return QString::fromLatin1(c);
}

} // namespace

QString TCad_DireitosModulo::NomesSistemas(const QString &pSistema)
{
    static const QRegularExpression kTipo(QStringLiteral("\\[\\s*(\\d+)\\s*\\]"));
    QString nomes;
    for (const QRegularExpressionMatch &m : kTipo.globalMatch(pSistema))
        nomes += u'[' + TPF_Versao::NomeSistema(TTipoModuloSistemaTipo(m.captured(1).toInt())) + QStringLiteral("] ");
    return nomes;
}

QString TCad_DireitosModulo::DescricaoComCodigo(const QString &pDescricao, const QString &pModulo)
{
    return pDescricao + QStringLiteral(" - ") + Crc32CodigoModulo(pModulo);
}

QString TCad_DireitosModulo::DescricaoSistema(const QString &pDescricao, const QString &pSistema,
                                              const QString &pModulo)
{
    return pDescricao + QStringLiteral(" - ") + NomesSistemas(pSistema) + QStringLiteral(" - ") +
           Crc32CodigoModulo(pModulo);
}

void TCad_DireitosModulo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    const QString dono = Lt(ColunaDono());
    SetChavePrimaria({dono, Lt("ID")});
    auto &def = DefTabela();
    def.TableName = Lt(Tabela());
    def.Generator = Lt(Generator());
    def.GeneratorField = Lt("ID");
    def.FieldKeyMaster = Lt("ID");
    def.FieldKeyDetail = dono;
    // Ordered by the module's type, group and subgroup (the positions right
    // after the rights table's own columns), so every branch of the trees
    // comes as one block.
    const int n = ColunasTabela();
    def.SQL_Select = QStringLiteral("SELECT R.*, M.TIPO, M.GRUPO, M.SUBGRUPO, M.DESCRICAO, M.SISTEMA, M.MODULO,\n"
                                    "M.PERMISSAO_MODULO, M.PERMISSOES_REFERENCIADAS\n"
                                    "FROM %1 R\n"
                                    "JOIN SYS_MODULO M ON M.ID = R.FK_MODULO\n"
                                    "JOIN %2 D ON D.ID = R.%3\n"
                                    "WHERE R.%3 = :ID\n"
                                    "AND M.TIPO IS NOT NULL AND M.GRUPO IS NOT NULL AND M.SUBGRUPO IS NOT NULL\n"
                                    "ORDER BY %4, %5, %6")
                         .arg(def.TableName, Lt(TabelaDono()), dono)
                         .arg(n + 1)
                         .arg(n + 2)
                         .arg(n + 3);
}

void TCad_DireitosModulo::CriaCamposExtras(TAbsDtSet &pDtSet)
{
    TBaseSistema::CriaCamposExtras(pDtSet);
    struct TExtra
    {
        const char *Nome;
        TFieldType Tipo;
        int Tamanho;
    };
    static const TExtra extras[] = {
        {"TIPO", TFieldType::ftInteger, 0},
        {"GRUPO", TFieldType::ftInteger, 0},
        {"SUBGRUPO", TFieldType::ftInteger, 0},
        {"DESCRICAO", TFieldType::ftString, 100},
        {"SISTEMA", TFieldType::ftString, 100},
        {"DESCRICAO_SISTEMA", TFieldType::ftString, 200},
        {"MODULO", TFieldType::ftString, 200},
        {"PERMISSAO_MODULO", TFieldType::ftInteger, 0},
        {"PERMISSOES_REFERENCIADAS", TFieldType::ftString, 1000},
    };
    for (const TExtra &e : extras)
        if (!pDtSet.FieldDefs().Find(Lt(e.Nome)))
            pDtSet.FieldDefs().Add(Lt(e.Nome), e.Tipo, e.Tamanho);
}

void TCad_DireitosModulo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const char *nome : {"DESCRICAO", "SISTEMA", "MODULO"}) {
        TField *f = Campo(Lt(nome));
        f->OnChange = [this, anterior = f->OnChange](TField &s) {
            if (anterior)
                anterior(s);
            AtualizaDescricaoSistema();
        };
    }
}

void TCad_DireitosModulo::AtualizaDescricaoSistema()
{
    TAbsDtSet *ds = DtSet();
    TField *destino = ds->FieldByName(Lt("DESCRICAO_SISTEMA"));
    const QString texto = DescricaoSistema(ds->FieldByName(Lt("DESCRICAO"))->AsString(),
                                           ds->FieldByName(Lt("SISTEMA"))->AsString(),
                                           ds->FieldByName(Lt("MODULO"))->AsString());
    if (destino->AsString() != texto)
        destino->SetValue(texto);
}

void TCad_DireitosModulo::SetAllPermissoes(TSysPermicao pPermicao)
{
    TAbsDtSet *ds = DtSet();
    ds->DisableControls();
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            ds->Edit();
            ds->FieldByName(Lt("PERMISSAO"))->SetValue(int(pPermicao));
            ds->Post();
        }
        ds->First();
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}
