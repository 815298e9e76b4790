#include "ui/touch/TPF_FMXHooks.h"

#include "platform/fmx/TFmxControles.h"

#include <QLocale>

namespace {
const QString kNomeHookEdit = QStringLiteral("PF_FMXUppercaseEditHook");
const QString kNomeHookForm = QStringLiteral("PF_FMXVCLModalOwnerHook");
} // namespace

// TPF_FMXUppercaseEditHook ---------------------------------------------------------

TPF_FMXUppercaseEditHook *TPF_FMXUppercaseEditHook::De(QObject *AComponent)
{
    // The hooks carry no meta-object of their own: found by name, checked by type.
    return AComponent ? dynamic_cast<TPF_FMXUppercaseEditHook *>(
                            AComponent->findChild<QObject *>(kNomeHookEdit, Qt::FindDirectChildrenOnly))
                      : nullptr;
}

void TPF_FMXUppercaseEditHook::Install(QObject *AComponent)
{
    auto *edit = dynamic_cast<TFmxEdit *>(AComponent);
    if (edit && !De(edit))
        new TPF_FMXUppercaseEditHook(edit, edit);
}

void TPF_FMXUppercaseEditHook::SetUppercaseEnabled(QObject *AComponent, bool AEnabled)
{
    Install(AComponent);
    if (TPF_FMXUppercaseEditHook *h = De(AComponent))
        h->FUppercaseEnabled = AEnabled;
}

TPF_FMXUppercaseEditHook::TPF_FMXUppercaseEditHook(QObject *AOwner, TFmxEdit *AEdit)
    : QObject(AOwner), FEdit(AEdit)
{
    setObjectName(kNomeHookEdit);
    if (!AEdit)
        return;
    FOldOnChangeTracking = AEdit->OnChangeTracking;
    AEdit->OnChangeTracking = [this](QObject *Sender) { AoMudar(Sender); };
}

TPF_FMXUppercaseEditHook::~TPF_FMXUppercaseEditHook()
{
    // A hook destroyed with its edit finds no TFmxEdit left to restore.
    if (auto *e = dynamic_cast<TFmxEdit *>(FEdit.data()))
        e->OnChangeTracking = FOldOnChangeTracking;
}

void TPF_FMXUppercaseEditHook::AoMudar(QObject *Sender)
{
    if (FUpdating)
        return;
    {
        FUpdating = true;
        struct Limpa
        {
            bool &f;
            ~Limpa() { f = false; }
        } limpa{FUpdating};
        auto *e = dynamic_cast<TFmxEdit *>(FEdit.data());
        if (e && FUppercaseEnabled && e->Tag() != TagSemMaiusculas && !e->Password()) {
            const QString texto = e->text();
            const QString maiusculo = QLocale().toUpper(texto);
            if (maiusculo != texto) {
                const bool temSelecao = e->hasSelectedText();
                int inicio = temSelecao ? e->selectionStart() : e->cursorPosition();
                int tamanho = temSelecao ? e->selectedText().size() : 0;
                e->setText(maiusculo);
                inicio = qBound(0, inicio, int(maiusculo.size()));
                tamanho = qBound(0, tamanho, int(maiusculo.size()) - inicio);
                if (tamanho > 0)
                    e->setSelection(inicio, tamanho);
                else
                    e->setCursorPosition(inicio);
            }
        }
    }
    if (FOldOnChangeTracking)
        FOldOnChangeTracking(Sender);
}

// TPF_FMXVCLModalOwnerHook ---------------------------------------------------------

void TPF_FMXVCLModalOwnerHook::Attach(TFmxForm *AForm)
{
    if (AForm && !AForm->findChild<QObject *>(kNomeHookForm, Qt::FindDirectChildrenOnly))
        new TPF_FMXVCLModalOwnerHook(AForm, AForm);
}

TPF_FMXVCLModalOwnerHook::TPF_FMXVCLModalOwnerHook(QObject *AOwner, TFmxForm *AForm)
    : QObject(AOwner), FForm(AForm)
{
    setObjectName(kNomeHookForm);
    if (!AForm)
        return;
    FOldOnActivate = AForm->OnActivate;
    FOldOnDestroy = AForm->OnDestroy;
    FOldOnShow = AForm->OnShow;
    AForm->OnActivate = [this](QObject *Sender) {
        if (FOldOnActivate)
            FOldOnActivate(Sender);
    };
    AForm->OnDestroy = [this](QObject *Sender) {
        if (FOldOnDestroy)
            FOldOnDestroy(Sender);
    };
    AForm->OnShow = [this](QObject *Sender) {
        if (FOldOnShow)
            FOldOnShow(Sender);
    };
}
