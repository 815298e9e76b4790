#include "products/TCad_ProdutoCodigoBarra.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Validacao.h"
#include "products/TCad_Produto.h"
#include "platform/dataset/TField.h"

namespace {

const QStringList &LegendasCodigoValidado()
{
    static const QStringList l{QStringLiteral("Não"), QStringLiteral("Sim")};
    return l;
}

const QStringList &LegendasCodigoStatus()
{
    static const QStringList l{QStringLiteral("Inválido"), QStringLiteral("Válido"),
                               QStringLiteral("Válido com divergência de NCM/CEST"),
                               QStringLiteral("Válido não cadastrado no CCG"),
                               QStringLiteral("Fabricante não liberou os dados")};
    return l;
}

const QStringList *LegendasDoCodigoBarra(const QString &pCampo)
{
    if (pCampo.compare(u"VALIDADO", Qt::CaseInsensitive) == 0)
        return &LegendasCodigoValidado();
    if (pCampo.compare(u"STATUS", Qt::CaseInsensitive) == 0)
        return &LegendasCodigoStatus();
    return nullptr;
}

[[noreturn]] void RecusaCodigo(TField *pCodigo, const QString &pMensagem)
{
    pCodigo->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

} // namespace

void TCad_ProdutoCodigoBarra::CreateBefore()
{
    TBaseSistema::CreateBefore();
    auto &def = DefTabela();
    def.TableName = QStringLiteral("PRODUTO_CODIGO_BARRA");
    SetChavePrimaria({QStringLiteral("ID")});
    def.Generator = QStringLiteral("GEN_PRODUTO_CODIGO_BARRA");
    def.GeneratorField = QStringLiteral("ID");
    def.FieldKeyMaster = QStringLiteral("ID");
    def.FieldKeyDetail = QStringLiteral("FK_PRODUTO");
    def.SQL_Select = QStringLiteral("select\r   PCB.*\r ,(PCC.ID)LKP_CODIGO_CAIXA \rfrom PRODUTO_CODIGO_BARRA PCB\r"
                                    "left join PRODUTO_CODIGO_CAIXA PCC on (PCB.ID = PCC.FK_COD_BAR_CAIXA)\r"
                                    "where (PCB.FK_PRODUTO = :FK_PRODUTO)\rorder by PCB.ID");
    AddCampoLookup(QStringLiteral("PRODUTO_CODIGO_CAIXA"), QStringLiteral("FK_COD_BAR_CAIXA"), QStringLiteral("ID"),
                   QStringLiteral("ID"), QStringLiteral("LKP_CODIGO_CAIXA"), TFieldType::ftInteger, 0);
}

void TCad_ProdutoCodigoBarra::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    ds->OnNewRecord = [this](TDataSet &d) { DtSetNewRecord(d); };
    ds->BeforePost = [this](TDataSet &d) { DtSetBeforePost(d); };
    for (const char *campo : {"VALIDADO", "STATUS"}) {
        TField *f = Campo(QString::fromLatin1(campo));
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOnSetText(s, t); };
    }
    TField *codigo = Campo(QStringLiteral("CODIGO_BARRA"));
    codigo->OnChange = [this, anterior = codigo->OnChange](TField &s) {
        if (anterior)
            anterior(s);
        FieldOnChange(s);
    };
}

QChar TCad_ProdutoCodigoBarra::DigitoEan13(const QString &pDozeDigitos)
{
    int soma = 0;
    for (int i = 0; i < pDozeDigitos.size() && i < 12; ++i)
        soma += pDozeDigitos.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    const int ultimo = soma % 10;
    return QChar(u'0' + (ultimo == 0 ? 0 : 10 - ultimo));
}

bool TCad_ProdutoCodigoBarra::GtinValido(const QString &pCodigo)
{
    switch (pCodigo.size()) {
    case 8:
        return TPF_Validacao::Ean8(pCodigo);
    case 12:
        return TPF_Validacao::Ean12(pCodigo);
    case 13:
        return TPF_Validacao::Ean13(pCodigo) && !pCodigo.startsWith(u'2');
    case 14:
        return TPF_Validacao::Ean14(pCodigo);
    default:
        return false;
    }
}

QString TCad_ProdutoCodigoBarra::NovoCodigoInterno()
{
    const QString base = QString::number(DataBase()->GetAutoIncrementInt64(QStringLiteral("GEN_CODIGO_BARRAS")));
    return base + DigitoEan13(base);
}

void TCad_ProdutoCodigoBarra::InsereCodigodeBarras()
{
    QString codigo;
    do {
        codigo = NovoCodigoInterno();
    } while (!DataBase()
                  ->GetLookup(codigo, QStringLiteral("CODIGO_BARRA"), QStringLiteral("PRODUTO_CODIGO_BARRA"),
                              QStringLiteral("CODIGO_BARRA"), QString(), nullptr, false)
                  .isNull());
    Incluir();
    Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(codigo);
}

void TCad_ProdutoCodigoBarra::onChangeCestNcm()
{
    TAbsDtSet *ds = DtSet();
    if (ds->IsEmpty())
        return;
    ds->First();
    while (!ds->Eof()) {
        Editar();
        Campo(QStringLiteral("VALIDADO"))->SetAsInteger(0);
        ds->Post();
        ds->Next();
    }
}

void TCad_ProdutoCodigoBarra::DtSetNewRecord(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    Campo(QStringLiteral("VALIDADO"))->SetAsInteger(0);
    Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
}

void TCad_ProdutoCodigoBarra::FieldOnChange(TField &Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    TAbsDtSet *ds = DtSet();
    if (Sender.IsNull() || ds->Status() != TDtSetStatus::DtSetSt_Browsing
        || Sender.FieldName().compare(u"CODIGO_BARRA", Qt::CaseInsensitive) != 0)
        return;
    // A code pasted from a spreadsheet or a scanner may carry line breaks.
    QString codigo = Sender.AsString();
    codigo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    codigo = codigo.trimmed();
    ds->SetStatus(TDtSetStatus::DtSetSt_Handling);
    try {
        Sender.SetAsString(codigo);
    } catch (...) {
        ds->SetStatus(TDtSetStatus::DtSetSt_Browsing);
        throw;
    }
    ds->SetStatus(TDtSetStatus::DtSetSt_Browsing);
    Campo(QStringLiteral("STATUS"))->SetAsInteger(GtinValido(codigo) ? 1 : 0);
    Campo(QStringLiteral("VALIDADO"))->SetAsInteger(0);
}

void TCad_ProdutoCodigoBarra::DtSetBeforePost(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    if (DtSet()->Status() != TDtSetStatus::DtSetSt_Browsing)
        return;
    TField *codigo = Campo(QStringLiteral("CODIGO_BARRA"));
    const QString texto = codigo->AsString();
    if (codigo->IsNull() || texto.trimmed().isEmpty())
        RecusaCodigo(codigo, QStringLiteral("Código de Barras obrigatoriamente tem que estar preenchido"));
    TAbsDataBase *db = DataBase();
    TField *id = Campo(QStringLiteral("ID"));
    const QString outro = id->IsNull() || id->AsInteger() == 0 ? QString()
                                                               : QStringLiteral("ID<>") + id->AsString();
    if (!db->GetLookup(texto, QStringLiteral("CODIGO_BARRA"), QStringLiteral("PRODUTO_CODIGO_BARRA"),
                       QStringLiteral("ID"), outro, nullptr, false)
             .isNull())
        RecusaCodigo(codigo, QStringLiteral("Este codigo de barras ja existe, por favor tente outro!"));
    if (!db->GetLookup(texto, QStringLiteral("CODIGO_COMBO"), QStringLiteral("PRODUTO_COMBO"), QStringLiteral("ID"),
                       QString(), nullptr, true)
             .isNull())
        RecusaCodigo(codigo,
               QStringLiteral("O codigo de barras do produto não pode ser igual ao código de um Combo cadastrado!"));
    if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c == u'0'; }))
        RecusaCodigo(codigo, QStringLiteral("O Código de Barras não pode ser uma sequência de Zeros (0)!"));
}

void TCad_ProdutoCodigoBarra::DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    if (Sender.IsNull())
        return;
    if (const QStringList *l = LegendasDoCodigoBarra(Sender.FieldName())) {
        const int pos = Sender.AsInteger();
        Text = pos >= 0 && pos < l->size() ? l->at(pos) : QString();
    }
}

void TCad_ProdutoCodigoBarra::DtSetOnSetText(TField &Sender, const QString &Text)
{
    if (const QStringList *l = LegendasDoCodigoBarra(Sender.FieldName())) {
        const int pos = l->indexOf(Text);
        if (pos >= 0)
            Sender.SetAsInteger(pos);
    }
}

void TCad_ProdutoCodigoBarra::ExclueCodigodeBarras()
{
    TAbsDtSet *ds = DtSet();
    if (ds->IsEmpty() || ds->RecordCount() < 2) {
        Excluir();
        Gravar();
        SendToDB();
        return;
    }
    const int atual = ds->RecNo();
    auto idVizinho = [&] {
        ds->SetRecNo(atual == 1 ? 2 : atual - 1);
        const QVariant id = Campo(QStringLiteral("ID"))->Value();
        ds->SetRecNo(atual);
        return id;
    };
    QVariant novo = idVizinho();
    if (novo.isNull() || novo.toInt() == 0) {
        // The neighbour was added in memory: the product is written first so
        // that it has an id to point to.
        if (auto *dono = dynamic_cast<TBaseSistema *>(parent())) {
            dono->Gravar();
            dono->SendToDB();
        }
        novo = idVizinho();
    }
    const QVariant velho = Campo(QStringLiteral("ID"))->Value();
    const QVariant produto = Campo(QStringLiteral("FK_PRODUTO"))->Value();
    TAbsTransaction *tr = Transaction();
    tr->StartTransaction();
    try {
        std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
        sql->SQL().SetText(QStringLiteral(
            "select (i.RDB$RELATION_NAME)TabelaOrigem, (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i\r"
            "inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)\r"
            "inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)\r"
            "inner join RDB$INDEX_SEGMENTS c2 on (c2.RDB$INDEX_NAME = i2.RDB$INDEX_NAME) \r"
            "where i2.RDB$RELATION_NAME = :TABELANOME"));
        sql->ParamByName(QStringLiteral("TABELANOME")).SetValue(QStringLiteral("PRODUTO_CODIGO_BARRA"));
        sql->ExecQuery();
        QList<QPair<QString, QString>> referencias;
        while (sql->Active() && !sql->Eof()) {
            referencias.append({sql->FieldByName(QStringLiteral("TabelaOrigem"))->AsString().trimmed(),
                                sql->FieldByName(QStringLiteral("ChaveOrigem"))->AsString().trimmed()});
            sql->Next();
        }
        sql->Close();
        // The names come from the catalogue; quoted, they stay identifiers.
        auto nome = [](QString n) { return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
        for (const auto &[tabela, coluna] : referencias)
            DataBase()->ExecuteSQL(tr,
                                   QStringLiteral("  update %1   set %2 = :CHAVE_NOVA where %2 = :CHAVE_VELHA")
                                       .arg(nome(tabela), nome(coluna)),
                                   {novo, velho});
        Excluir();
        Gravar();
        SendToDB();
        tr->Commit();
    } catch (...) {
        tr->Rollback();
        throw;
    }
    LoadFromDB({produto});
    ds->Last();
}

void TCad_ProdutoCodigoBarra::CadastrarCodigoBarraIgualID()
{
    auto *produto = dynamic_cast<TCad_Produto *>(parent());
    if (!produto || !FCadastraCodigoIgualID || produto->DtSet()->IsEmpty())
        return;
    const QString id = produto->Campo(QStringLiteral("ID"))->AsString();
    if (id.isEmpty() || id == u"0" || !DtSet()->IsEmpty())
        return;
    Incluir();
    Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(id);
    Gravar();
}

void TCad_ProdutoCodigoBarra::SendToDB()
{
    CadastrarCodigoBarraIgualID();
    TBaseSistema::SendToDB();
}
