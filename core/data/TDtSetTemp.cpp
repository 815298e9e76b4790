#include "core/data/TDtSetTemp.h"

#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Sistema.h"

#include <QCoreApplication>
#include <QThread>

TDtSetTemp::TDtSetTemp(QObject *owner) : TAbsMemDataSet(owner)
{
    FieldDefs().Add(QString::fromLatin1(RegStField), TFieldType::ftInteger);
    FieldDefs().Add(QString::fromLatin1(RegStUUIDField), TFieldType::ftString, 50);
    // Filter off first, so that the status rule switches it on.
    FStatus = TDtSetStatus::DtSetSt_Browsing;
    SetStatus(TDtSetStatus::DtSetSt_Browsing);
}

TDtSetTemp::~TDtSetTemp()
{
    try {
        Close();
    } catch (...) {
    }
}

void TDtSetTemp::SetStatus(TDtSetStatus value)
{
    if (value == FStatus && Filtered())
        return;
    const auto tracking = [](TDtSetStatus s) {
        return s == TDtSetStatus::DtSetSt_Browsing || s == TDtSetStatus::DtSetSt_Handling;
    };
    if (tracking(FStatus) && tracking(value) && Filtered()) {
        FStatus = value;
        return;
    }
    FStatus = value;
    QString text;
    if (tracking(value))
        text = QStringLiteral("(RegSt <> 3)");
    else if (value == TDtSetStatus::DtSetSt_Sending)
        text = QStringLiteral("(RegSt <> 0)");
    SetFilter(text);
    SetFiltered(!text.isEmpty());
}

void TDtSetTemp::EmptyDataSet()
{
    TAbsMemDataSet::EmptyDataSet();
    if (OnEmptyDataSet)
        OnEmptyDataSet(*this);
}

void TDtSetTemp::AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll)
{
    FAfterScrollListener.append(pAfterScroll);
}

void TDtSetTemp::LoadOfDB(const QVariantList &)
{
    if (OnLoadDataSet)
        OnLoadDataSet(*this);
}

int TDtSetTemp::CasasDecimais(const QString &)
{
    return 2;
}

TField *TDtSetTemp::RegStF() const
{
    if (!FRegStF)
        FRegStF = FieldByName(QString::fromLatin1(RegStField));
    return FRegStF;
}

TField *TDtSetTemp::RegStUUIDF() const
{
    if (!FRegStUUIDF)
        FRegStUUIDF = FieldByName(QString::fromLatin1(RegStUUIDField));
    return FRegStUUIDF;
}

TRegStatus TDtSetTemp::RegSt() const
{
    if (FieldCount() == 0)
        return TRegStatus::RegSt_Browsing;
    return TRegStatus(RegStF()->AsInteger());
}

void TDtSetTemp::DoOnNewRecord()
{
    RegStF()->SetAsInteger(FStatus == TDtSetStatus::DtSetSt_Loading ? 0 : 1);
    if (OnPostReg)
        RegStUUIDF()->SetAsString(TPF_Sistema::GetUID(true));
    TAbsMemDataSet::DoOnNewRecord();
}

void TDtSetTemp::DoBeforeEdit()
{
    if (HooksOn() && OnCalcReg)
        OnCalcReg(TOperadorMatematico::Subtrai);
    TAbsMemDataSet::DoBeforeEdit();
}

void TDtSetTemp::DoAfterEdit()
{
    TAbsMemDataSet::DoAfterEdit();
    if (Tracking()) {
        TField *f = RegStF();
        if (f->AsInteger() == int(TRegStatus::RegSt_Browsing))
            f->SetAsInteger(int(TRegStatus::RegSt_Editing));
    }
}

void TDtSetTemp::DoBeforeDelete()
{
    if (HooksOn() && OnCalcReg)
        OnCalcReg(TOperadorMatematico::Subtrai);
    TAbsMemDataSet::DoBeforeDelete();
}

void TDtSetTemp::DoAfterPost()
{
    if (HooksOn()) {
        if (OnCalcReg)
            OnCalcReg(TOperadorMatematico::Soma);
        if (OnPostReg) {
            const bool deleted = RegSt() == TRegStatus::RegSt_Deleting;
            OnPostReg(*this, RegStUUIDF()->AsString(),
                      deleted ? TPostEventTipo::TPostEvent_Delete
                              : TPostEventTipo::TPostEvent_Atualizacao);
        }
    }
    TAbsMemDataSet::DoAfterPost();
}

void TDtSetTemp::DoBeforeCancel()
{
    vDtSetStatusBeforeCancel = State();
    TAbsMemDataSet::DoBeforeCancel();
}

void TDtSetTemp::DoAfterCancel()
{
    // A cancelled edit adds back what its before-edit subtracted.
    if (vDtSetStatusBeforeCancel == TDataSetState::dsEdit && HooksOn() && OnCalcReg)
        OnCalcReg(TOperadorMatematico::Soma);
    TAbsMemDataSet::DoAfterCancel();
}

void TDtSetTemp::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    const auto listeners = FAfterScrollListener;
    for (const TDataSetNotifyEvent &listener : listeners)
        if (listener)
            listener(*this);
}

void TDtSetTemp::DoAfterOpen()
{
    // Fields may have been created anew by this open.
    FRegStF = nullptr;
    FRegStUUIDF = nullptr;
    TAbsMemDataSet::DoAfterOpen();
    if (TField *f = FindField(QString::fromLatin1(RegStField)))
        f->SetVisible(false);
    int interno = 0;
    const bool mainThread = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (mainThread && TDadosGerais::Exists())
        interno = TDadosGerais::Instance()->CasasDecimaisControleInterno;
    for (int i = 0; i < FieldCount(); ++i) {
        TField *f = Fields(i);
        const TFieldType t = f->DataType();
        if (IsNumericType(t) && !IsIntegerType(t) && !IsLargeIntType(t)) {
            const int n = interno > 0 ? interno : CasasDecimais(f->FieldName());
            const QString zeros(qMax(0, n), u'0');
            f->SetDisplayFormat(QStringLiteral(",0.") + zeros);
            f->SetEditFormat(QStringLiteral("0.") + zeros);
        } else if (t == TFieldType::ftDate) {
            f->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
    }
}

void TDtSetTemp::InternalDelete()
{
    if (!Tracking()) {
        TAbsMemDataSet::InternalDelete();
        return;
    }
    // The row stays, marked, for the next save; the filter then hides it.
    // The totals hook already subtracted the row in before-delete.
    TCalcRegEvent calc = std::move(OnCalcReg);
    OnCalcReg = nullptr;
    try {
        Edit();
        RegStF()->SetAsInteger(int(TRegStatus::RegSt_Deleting));
        Post();
    } catch (...) {
        if (State() == TDataSetState::dsEdit)
            Cancel();
        OnCalcReg = std::move(calc);
        throw;
    }
    OnCalcReg = std::move(calc);
}
