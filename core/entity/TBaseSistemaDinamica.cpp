#include "core/entity/TBaseSistemaDinamica.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/Exceptions.h"

#include <QDateTime>

namespace {

bool EmEdicao(const TDataSet *ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

// Texts kept empty count as not filled, as everywhere else in the system.
bool CampoVazio(const TField *f)
{
    return f->IsNull() || (IsStringType(f->DataType()) && f->AsString().isEmpty());
}

const QString ErroParametrosValores = QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\"");

std::function<QByteArray(const QByteArray &)> &ConversorBitmap()
{
    static std::function<QByteArray(const QByteArray &)> conversor;
    return conversor;
}

} // namespace

TBaseSistemaDinamica::TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TBaseSistemaDinamica::~TBaseSistemaDinamica()
{
    FechaEDestroiFilhos(FDtSet);
}

void TBaseSistemaDinamica::AfterConstruction()
{
    FValidaObrigatorio = true;
    DefineTabela();
    ValidaDefinicao();
    ConfiguraDtSet();
}

bool TBaseSistemaDinamica::IsRoot() const
{
    return dynamic_cast<TBaseSistema *>(Owner()) == nullptr;
}

void TBaseSistemaDinamica::SetConversorBitmap(std::function<QByteArray(const QByteArray &)> conversor)
{
    ConversorBitmap() = std::move(conversor);
}

void TBaseSistemaDinamica::ValidaDefinicao()
{
    auto exige = [](const QString &valor, const char *nome) {
        if (valor.trimmed().isEmpty())
            throw TExceptionErroInterno(QStringLiteral("Campo %1 não definido em TBaseSistemaDinamica!")
                                            .arg(QString::fromLatin1(nome)));
    };
    exige(FTable, "FTable");
    exige(FGenerator, "FGenerator");
    exige(FValue_UUID, "FValue_UUID");
    exige(FValue_Campo, "FValue_Campo");
    exige(FValue_Valor, "FValue_Valor");
    if (FValue_Blob.trimmed().isEmpty())
        FValue_Blob = QStringLiteral("VALOR_BLOB");
    exige(FField_UUID, "FField_UUID");
    exige(FField_Descricao, "FField_Descricao");
    exige(FField_Tipo, "FField_Tipo");
    exige(FField_Enumerado, "FField_Enumerado");

    FDtSrc = new TAbsDtSrc(this);
    FDtSet = new TDtSetTemp(this);
    // Owned by the controller and bound to its (shared) transaction.
    FQuery = new TAbsQuery(this);
    FQueryAux = new TAbsQuery(this);

    FConfig = CarregaConfig();

    TFieldDefs &defs = FDtSet->FieldDefs();
    for (TConfigDinamica *c : FConfig) {
        switch (c->FTipo) {
        case 0:
        case 5:
        case 7:
            defs.Add(c->FUUID, TFieldType::ftInteger);
            break;
        case 1:
            defs.Add(c->FUUID, TFieldType::ftFloat);
            break;
        case 2:
            defs.Add(c->FUUID, TFieldType::ftString, 300);
            break;
        case 3:
            defs.Add(c->FUUID, TFieldType::ftDate);
            break;
        case 4:
            defs.Add(c->FUUID, TFieldType::ftString, 3);
            break;
        case 6:
            defs.Add(c->FUUID, TFieldType::ftString, 500);
            break;
        case 8:
            defs.Add(c->FUUID, TFieldType::ftBlob);
            defs.Add(c->FUUID + QStringLiteral("DESCRICAO"), TFieldType::ftString, 500);
            defs.Add(c->FUUID + QStringLiteral("BITMAP"), TFieldType::ftBlob);
            break;
        case 9:
            defs.Add(c->FUUID, TFieldType::ftBlob);
            defs.Add(c->FUUID + QStringLiteral("DESCRICAO"), TFieldType::ftString, 500);
            break;
        case 10:
            defs.Add(c->FUUID, TFieldType::ftBlob);
            break;
        default:
            throw TExceptionValidacao(QStringLiteral("Tipo de campo não esperado em: TBaseSistemaDinamica!"));
        }
    }
}

QList<TConfigDinamica *> TBaseSistemaDinamica::CarregaConfig()
{
    QList<TConfigDinamica *> lista;
    QObject *dono = FFormCamposAdicionais ? FFormCamposAdicionais : this;
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(FSQL_Campos);
        FQuery->Open();
        auto inteiro = [this](const QString &coluna, const QVariant &semColuna) -> QVariant {
            if (coluna.trimmed().isEmpty())
                return semColuna;
            TField *f = FQuery->FieldByName(coluna);
            return f->IsNull() ? semColuna : QVariant(f->AsInteger());
        };
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
            auto *c = new TConfigDinamica(dono);
            c->FUUID = FQuery->FieldByName(FField_UUID)->AsString().trimmed();
            c->FDescricao = FQuery->FieldByName(FField_Descricao)->AsString();
            c->FEnumerado = FQuery->FieldByName(FField_Enumerado)->AsString();
            c->FTipo = FQuery->FieldByName(FField_Tipo)->AsInteger();
            c->FObrigatorio = FField_Obrigatorio.trimmed().isEmpty()
                                  ? QVariant()
                                  : QVariant(FQuery->FieldByName(FField_Obrigatorio)->AsInteger());
            c->FValorPadrao = FField_ValorPadrao.trimmed().isEmpty()
                                  ? QVariant()
                                  : QVariant(FQuery->FieldByName(FField_ValorPadrao)->AsInteger());
            c->FLargura = inteiro(FField_Largura, 150).toInt();
            c->FLarguraTipo = TCampoAdicionalLargura(inteiro(FField_LarguraTipo, 0).toInt());
            c->FLookupTipo = inteiro(FField_CadastroTipo, 0).toInt();
            lista.append(c);
        }
        FQuery->Close();
        t->Commit();
    } catch (...) {
        qDeleteAll(lista);
        try {
            FQuery->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
    return lista;
}

void TBaseSistemaDinamica::ConfiguraDtSet()
{
    if (!dynamic_cast<TBase *>(Owner()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSrc->SetDataSet(FDtSet);
    FDtSet->CreateDataSet();
    for (int i = 0; i < FDtSet->FieldCount(); ++i) {
        TField *f = FDtSet->Fields(i);
        if (IsNumericType(f->DataType()) && !IsIntegerType(f->DataType()) && !IsLargeIntType(f->DataType())) {
            f->SetDisplayFormat(QStringLiteral(",0.00"));
            f->SetEditFormat(QStringLiteral("0.00"));
        } else if (f->DataType() == TFieldType::ftDate) {
            f->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
    }
    for (int i = 0; i < FDtSet->FieldCount(); ++i) {
        const QString nome = FDtSet->Fields(i)->FieldName();
        if (!nome.contains(QStringLiteral("BITMAP")))
            continue;
        if (TField *imagem = FDtSet->FindField(nome.left(nome.size() - 6)))
            imagem->OnChange = [this](TField &f) { ImagemAlterada(f); };
    }
    FDtSet->OnNewRecord = [this](TDataSet &) { NovoRegistro(); };
}

QString TBaseSistemaDinamica::FormatoImagem(const QByteArray &d)
{
    if (d.size() < 44)
        return QString();
    auto em = [&d](int pos, const char *assinatura, int n) { return d.mid(pos, n) == QByteArray(assinatura, n); };
    if (em(0, "II*\0", 4) || em(0, "MM\0*", 4))
        return QStringLiteral("TIFF");
    if (em(0, "BM", 2))
        return QStringLiteral("BMP");
    if (em(0, "\xFF\xD8", 2))
        return QStringLiteral("JPEG");
    if (em(0, "\x89PNG\r\n\x1A\n", 8))
        return QStringLiteral("PNG");
    if (em(0, "\x01\0\0\0", 4) && em(40, " EMF", 4))
        return QStringLiteral("EMF");
    if (em(0, "\xD7\xCD\xC6\x9A", 4))
        return QStringLiteral("WMF");
    if (em(0, "GIF87a", 6) || em(0, "GIF89a", 6))
        return QStringLiteral("GIF");
    if (em(0, "\0\0\x01\0", 4))
        return QStringLiteral("ICO");
    return QString();
}

void TBaseSistemaDinamica::ImagemAlterada(TField &f)
{
    if (f.IsNull())
        return;
    const QByteArray dados = f.AsBytes();
    if (FormatoImagem(dados).isEmpty())
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    const QByteArray bitmap = ConversorBitmap() ? ConversorBitmap()(dados) : dados;
    FDtSet->FieldByName(f.FieldName() + QStringLiteral("BITMAP"))->SetAsBytes(bitmap);
}

void TBaseSistemaDinamica::AplicaPadrao(TConfigDinamica *c, bool naGravacao)
{
    TField *f = FDtSet->FindField(c->FUUID);
    if (!f)
        return;
    if (c->FValorPadrao.isNull()) {
        // Only "Cadastro" has a default without a configured code, and only
        // when posting: nothing.
        return;
    }
    const int codigo = c->FValorPadrao.toInt();
    switch (c->FTipo) {
    case 0:
    case 1:
    case 5:
        if (codigo == 1)
            f->SetValue(0);
        else
            f->Clear();
        break;
    case 2:
    case 6:
        if (codigo == 1)
            f->SetAsString(QString());
        else
            f->Clear();
        break;
    case 3:
        if (codigo == 1)
            f->SetValue(QDateTime::currentDateTime());
        else
            f->Clear();
        break;
    case 4:
        f->SetAsString(codigo == 1 ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    case 7:
        if (naGravacao)
            f->Clear();
        break;
    default:
        break;
    }
}

void TBaseSistemaDinamica::NovoRegistro()
{
    if (FDtSet->Status() != TDtSetStatus::DtSetSt_Browsing)
        return; // rows being loaded carry their stored values
    for (TConfigDinamica *c : FConfig)
        AplicaPadrao(c, false);
}

void TBaseSistemaDinamica::Incluir()
{
    if (IsRoot())
        FDtSet->EmptyDataSet();
    for (TConfigDinamica *c : FConfig)
        if (TField *f = FDtSet->FindField(c->FUUID))
            f->SetTag(0);
    FDtSet->Append();
    for (TBaseSistemaDinamica *d : DescendentesDoTipo<TBaseSistemaDinamica>())
        if (d->DtSet() && d->DtSet()->Active())
            d->DtSet()->EmptyDataSet();
    FKeyValues.clear();
}

void TBaseSistemaDinamica::Editar()
{
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
}

void TBaseSistemaDinamica::Excluir()
{
    FDtSet->Delete();
}

void TBaseSistemaDinamica::Cancelar()
{
    for (TBaseSistema *s : FilhosDoTipo<TBaseSistema>())
        s->Cancelar();
    for (TBaseSistemaDinamica *d : FilhosDoTipo<TBaseSistemaDinamica>())
        d->Cancelar();
    if (EmEdicao(FDtSet))
        FDtSet->Cancel();
}

void TBaseSistemaDinamica::Gravar()
{
    for (TBaseSistema *s : FilhosDoTipo<TBaseSistema>())
        s->Gravar();
    for (TBaseSistemaDinamica *d : FilhosDoTipo<TBaseSistemaDinamica>())
        d->Gravar();
    if (EmEdicao(FDtSet))
        FDtSet->Post();
    if (FDtSet->IsEmpty())
        return;

    for (TConfigDinamica *c : FConfig) {
        TField *f = FDtSet->FindField(c->FUUID);
        if (!f)
            continue;
        const QString campo = QStringLiteral("O Campo ") + c->FDescricao;
        const QString texto = f->AsString();
        if (!texto.isEmpty()) {
            bool ok = true;
            const char *msg = nullptr;
            switch (c->FTipo) {
            case 0:
            case 5:
                f->Value().toLongLong(&ok);
                msg = " não é um campo Inteiro Válido!";
                break;
            case 1:
                f->Value().toDouble(&ok);
                msg = " não é um campo Numérico Válido!";
                break;
            case 3:
                ok = f->AsDateTime().isValid();
                msg = " não é um campo Data Válido!";
                break;
            case 7:
                f->Value().toLongLong(&ok);
                msg = " não é um campo de Cadastro Válido!";
                break;
            default:
                break;
            }
            if (!ok)
                throw TExceptionValidacao(campo + QString::fromUtf8(msg));
        } else {
            FDtSet->Edit();
            AplicaPadrao(c, true);
            FDtSet->Post();
        }

        if (!FValidaObrigatorio || c->FObrigatorio.isNull())
            continue;
        const int obrigatorio = c->FObrigatorio.toInt();
        const bool vazio = CampoVazio(f);
        switch (c->FTipo) {
        case 0:
        case 1:
            if (obrigatorio == 1 && vazio)
                throw TExceptionValidacao(campo + QStringLiteral(" deve ser preenchido!"));
            if (obrigatorio == 2 && (vazio || f->AsFloat() <= 0))
                throw TExceptionValidacao(campo + QStringLiteral(" deve ser preenchido com valor maior que zero!"));
            break;
        case 2:
        case 6:
            if (obrigatorio == 1 && vazio)
                throw TExceptionValidacao(campo + QStringLiteral(" deve ser preenchido!"));
            if (obrigatorio == 2 && f->AsString().size() <= 3)
                throw TExceptionValidacao(campo +
                                          QStringLiteral(" deve ser preenchido com mais de três caracteres!"));
            break;
        default:
            if (obrigatorio == 1 && vazio)
                throw TExceptionValidacao(campo + QStringLiteral(" deve ser preenchido!"));
            break;
        }
    }
}

void TBaseSistemaDinamica::AtribuiParametros(TAbsQuery *q, const QVariantList &valores)
{
    TFbParams &params = q->Params();
    if (valores.size() > params.Count())
        throw TExceptionErroInterno(ErroParametrosValores);
    try {
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores.at(i);
            params[i].SetValue(v.metaType().id() == QMetaType::QDate ? QVariant(v.toDate().startOfDay()) : v);
        }
    } catch (...) {
        throw TExceptionErroInterno(ErroParametrosValores);
    }
}

void TBaseSistemaDinamica::LoadFromDB(const QVariantList &pKeyValue)
{
    if (EmEdicao(FDtSet))
        return;
    FDtSet->EmptyDataSet();
    FKeyValues = pKeyValue;
    for (TConfigDinamica *c : FConfig)
        if (TField *f = FDtSet->FindField(c->FUUID))
            f->SetTag(0);
    const bool chaveZero = pKeyValue.size() == 1 && (pKeyValue.first().isNull() || pKeyValue.first().toLongLong() == 0);
    if (pKeyValue.isEmpty() || chaveZero)
        return;

    TAbsTransaction *t = Transaction();
    FDtSet->DisableControls();
    FDtSet->SetStatus(TDtSetStatus::DtSetSt_Loading);
    try {
        t->StartTransaction();
        try {
            FQuery->Close();
            FQuery->SetParamBindMode(TFbParamBindMode::pbByNumber);
            FQuery->SQL().SetText(FSQL_Valores);
            AtribuiParametros(FQuery, pKeyValue);
            FQuery->Open();
            FDtSet->Append();
            for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
                const QString uuid = FQuery->FieldByName(FValue_UUID)->AsString().trimmed();
                TConfigDinamica *c = nullptr;
                for (TConfigDinamica *x : FConfig)
                    if (x->FUUID == uuid)
                        c = x;
                TField *f = c ? FDtSet->FindField(uuid) : nullptr;
                if (!f)
                    continue; // a field no longer configured
                TField *valor = FQuery->FieldByName(FValue_Valor);
                TField *blob = FQuery->FieldByName(FValue_Blob);
                if (c->FTipo == 8 || c->FTipo == 9) {
                    if (!blob->IsNull())
                        f->SetAsBytes(blob->AsBytes());
                    FDtSet->FieldByName(uuid + QStringLiteral("DESCRICAO"))->SetValue(valor->Value());
                } else if (c->FTipo == 10) {
                    if (!blob->IsNull())
                        f->SetAsBytes(blob->AsBytes());
                } else {
                    const QString texto = valor->AsString();
                    if (texto.isEmpty())
                        f->Clear();
                    else
                        f->SetAsString(texto);
                }
                f->SetTag(FQuery->FieldByName(QStringLiteral("ID"))->AsInteger());
            }
            FDtSet->Post();
            FQuery->Close();
            t->Commit();
        } catch (...) {
            try {
                if (EmEdicao(FDtSet))
                    FDtSet->Cancel();
                FQuery->Close();
                t->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        FDtSet->SetStatus(TDtSetStatus::DtSetSt_Browsing);
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->SetStatus(TDtSetStatus::DtSetSt_Browsing);
    FDtSet->EnableControls();
}

TField *TBaseSistemaDinamica::CampoMestre() const
{
    auto *dono = dynamic_cast<TBase *>(Owner());
    return dono && !FFieldKeyMaster.isEmpty() ? dono->Campo(FFieldKeyMaster) : nullptr;
}

void TBaseSistemaDinamica::SalvaEstado()
{
    FKeyValuesSalvos = FKeyValues;
    FTagsSalvas.clear();
    for (TConfigDinamica *c : FConfig) {
        TField *f = FDtSet->FindField(c->FUUID);
        FTagsSalvas.append(f ? f->Tag() : 0);
    }
    FEstadoSalvo = true;
    for (TBaseSistemaDinamica *d : FilhosDoTipo<TBaseSistemaDinamica>())
        d->SalvaEstado();
}

void TBaseSistemaDinamica::RestauraEstado()
{
    if (FEstadoSalvo) {
        FKeyValues = FKeyValuesSalvos;
        for (int i = 0; i < FConfig.size() && i < FTagsSalvas.size(); ++i)
            if (TField *f = FDtSet->FindField(FConfig.at(i)->FUUID))
                f->SetTag(FTagsSalvas.at(i));
        FEstadoSalvo = false;
    }
    for (TBaseSistemaDinamica *d : FilhosDoTipo<TBaseSistemaDinamica>())
        d->RestauraEstado();
}

void TBaseSistemaDinamica::SendToDB()
{
    TField *mestre = CampoMestre();
    const qint64 chaveMestre = mestre && !mestre->IsNull() ? mestre->AsLargeInt() : 0;
    if (chaveMestre == 0)
        return;

    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // What is stored for the record now, looked up by UUID for each field.
        FQuery->Close();
        FQuery->SetParamBindMode(TFbParamBindMode::pbByNumber);
        FQuery->SQL().SetText(FSQL_Valores);
        if (FKeyValues.isEmpty()) {
            for (int i = 0; i < FQuery->Params().Count(); ++i)
                FQuery->Params()[i].SetValue(0);
        } else {
            AtribuiParametros(FQuery, FKeyValues);
        }
        FQuery->Open();
        QHash<QString, int> armazenados;
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next())
            armazenados.insert(FQuery->FieldByName(FValue_UUID)->AsString().trimmed(),
                               FQuery->FieldByName(QStringLiteral("ID"))->AsInteger());
        FQuery->Close();

        const QString cr = QStringLiteral("\r");
        const QString sqlUpdate = QStringLiteral("UPDATE ") + FTable + QStringLiteral(" SET") + cr + FValue_UUID +
                                  QStringLiteral(" = :") + FValue_UUID + u',' + cr + FValue_Campo +
                                  QStringLiteral(" = :") + FValue_Campo + u',' + cr + FValue_Valor +
                                  QStringLiteral(" = :") + FValue_Valor + u',' + cr + FValue_Blob +
                                  QStringLiteral(" = :") + FValue_Blob + cr + QStringLiteral("where ID = :ID");
        const QString detalhe = FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", ");
        const QString detalheParam = FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", :");
        const QString sqlInsert = QStringLiteral("INSERT INTO ") + FTable + cr + QStringLiteral(" (ID, ") + detalhe +
                                  FValue_UUID + QStringLiteral(", ") + FValue_Campo + QStringLiteral(", ") +
                                  FValue_Valor + QStringLiteral(", ") + FValue_Blob + QStringLiteral(") ") + cr +
                                  QStringLiteral("VALUES") + cr + QStringLiteral(" (:ID, :") + detalheParam +
                                  FValue_UUID + QStringLiteral(", :") + FValue_Campo + QStringLiteral(", :") +
                                  FValue_Valor + QStringLiteral(", :") + FValue_Blob + QStringLiteral(") ");

        for (TConfigDinamica *c : FConfig) {
            TField *f = FDtSet->FindField(c->FUUID);
            if (!f)
                continue;
            const bool atualiza = armazenados.contains(c->FUUID) && f->Tag() > 0;
            FQueryAux->Close();
            FQueryAux->SetParamBindMode(TFbParamBindMode::pbByName);
            FQueryAux->SQL().SetText(atualiza ? sqlUpdate : sqlInsert);
            int novoId = 0;
            if (atualiza) {
                FQueryAux->ParamByName(QStringLiteral("ID")).SetValue(f->Tag());
            } else {
                novoId = DataBase()->GetAutoIncrement(FGenerator, t);
                FQueryAux->ParamByName(QStringLiteral("ID")).SetValue(novoId);
                if (!FFieldKeyDetail.isEmpty())
                    FQueryAux->ParamByName(FFieldKeyDetail).SetValue(QVariant::fromValue<qlonglong>(chaveMestre));
            }
            FQueryAux->ParamByName(FValue_UUID).SetValue(c->FUUID);
            FQueryAux->ParamByName(FValue_Campo).SetValue(c->FDescricao);
            TFbParam &valor = FQueryAux->ParamByName(FValue_Valor);
            TFbParam &blob = FQueryAux->ParamByName(FValue_Blob);
            const bool vazio = FDtSet->IsEmpty() || f->IsNull();
            if (c->FTipo == 8 || c->FTipo == 9) {
                valor.SetValue(FDtSet->IsEmpty() ? QVariant()
                                                 : FDtSet->FieldByName(c->FUUID + QStringLiteral("DESCRICAO"))->Value());
                if (vazio)
                    blob.SetValue(QVariant());
                else
                    blob.SetAsBlob(f->AsBytes());
            } else if (c->FTipo == 10) {
                valor.SetValue(QVariant());
                if (vazio)
                    blob.SetValue(QVariant());
                else
                    blob.SetAsBlob(f->AsBytes());
            } else {
                valor.SetValue(vazio ? QVariant() : QVariant(f->AsString()));
                blob.SetValue(QVariant());
            }
            FQueryAux->ExecSQL();
            // The row now exists: the next save of this record updates it.
            if (!atualiza)
                f->SetTag(novoId);
        }
        FQueryAux->Close();
        if (FKeyValues.isEmpty())
            FKeyValues = {QVariant::fromValue<qlonglong>(chaveMestre)};

        for (QObject *child : children()) {
            if (auto *s = dynamic_cast<TBaseSistema *>(child))
                s->SendToDB();
            else if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(child))
                d->SendToDB();
        }
        t->Commit();
    } catch (...) {
        try {
            FQuery->Close();
            FQueryAux->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}
