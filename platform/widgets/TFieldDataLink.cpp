#include "platform/widgets/TFieldDataLink.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

std::function<TDataSet *(QObject *)> &TFieldDataLink::ResolverDataSet()
{
    static std::function<TDataSet *(QObject *)> resolver = [](QObject *pFonte) {
        return dynamic_cast<TDataSet *>(pFonte);
    };
    return resolver;
}

TFieldDataLink::~TFieldDataLink()
{
    Soltar();
}

void TFieldDataLink::SetDataSource(QObject *pDataSource)
{
    FDataSource = pDataSource;
    Religar();
}

void TFieldDataLink::SetFieldName(const QString &pFieldName)
{
    FFieldName = pFieldName;
    Avisar(OnStateChange);
    Avisar(OnDataChange);
}

void TFieldDataLink::Religar()
{
    TDataSet *novo = FDataSource && ResolverDataSet() ? ResolverDataSet()(FDataSource.data()) : nullptr;
    if (novo != FDataSet.data()) {
        Soltar();
        FDataSet = novo;
        if (novo)
            novo->AddObserver(this);
    }
    Avisar(OnStateChange);
    Avisar(OnDataChange);
}

void TFieldDataLink::Soltar()
{
    if (FDataSet)
        FDataSet->RemoveObserver(this);
    FDataSet = nullptr;
}

TField *TFieldDataLink::Field() const
{
    if (!FDataSet || !FDataSet->Active() || FFieldName.isEmpty())
        return nullptr;
    return FDataSet->FindField(FFieldName);
}

bool TFieldDataLink::Active() const
{
    return FDataSet && FDataSet->Active();
}

bool TFieldDataLink::Editing() const
{
    return FDataSet
           && (FDataSet->State() == TDataSetState::dsEdit || FDataSet->State() == TDataSetState::dsInsert);
}

bool TFieldDataLink::CanModify() const
{
    const TField *field = Field();
    return field && !field->ReadOnly();
}

bool TFieldDataLink::Edit()
{
    if (!CanModify())
        return false;
    if (!Editing())
        FDataSet->Edit();
    return Editing();
}

void TFieldDataLink::Avisar(const std::function<void()> &pHandler) const
{
    // A notification must not throw into the dataset: a control that cannot
    // show the value shows what it had.
    if (!pHandler)
        return;
    try {
        pHandler();
    } catch (...) {
    }
}

void TFieldDataLink::DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info)
{
    Q_UNUSED(dataSet);
    switch (info.Event) {
    case TDataEvent::Destroying:
        FDataSet = nullptr;
        Avisar(OnStateChange);
        Avisar(OnDataChange);
        return;
    case TDataEvent::ActiveChanged:
    case TDataEvent::StateChange:
        Avisar(OnStateChange);
        Avisar(OnDataChange);
        return;
    case TDataEvent::FieldChange:
        if (info.Field == nullptr || info.Field == Field())
            Avisar(OnDataChange);
        return;
    case TDataEvent::FocusControl:
        if (info.Field && info.Field == Field())
            Avisar(OnFocusControl);
        return;
    case TDataEvent::DataSetChange:
    case TDataEvent::DataSetScroll:
    case TDataEvent::RecordChange:
    case TDataEvent::LayoutChange:
    case TDataEvent::RowChanged:
        Avisar(OnDataChange);
        return;
    default:
        return;
    }
}
