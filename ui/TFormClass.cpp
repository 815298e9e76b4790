#include "ui/TFormClass.h"

#include "core/types/Exceptions.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

namespace {

struct Entrada
{
    QString nome;
    TRegistroForms::TFabrica fabrica;
};

QHash<QString, Entrada> &registro()
{
    static QHash<QString, Entrada> r;
    return r;
}

const char *const kPropriedadeClasse = "PFClasseForm";

} // namespace

TFormClass TRegistroForms::Registrar(const QString &pClassName, TFabrica pFabrica)
{
    registro().insert(pClassName.toUpper(), Entrada{pClassName, std::move(pFabrica)});
    return TFormClass(pClassName);
}

void TRegistroForms::Remover(const QString &pClassName)
{
    registro().remove(pClassName.toUpper());
}

bool TRegistroForms::Registrada(const QString &pClassName)
{
    return registro().contains(pClassName.toUpper());
}

TFormClass TRegistroForms::Classe(const QString &pClassName)
{
    const auto it = registro().constFind(pClassName.toUpper());
    return it == registro().constEnd() ? TFormClass() : TFormClass(it->nome);
}

QStringList TRegistroForms::Classes()
{
    QStringList nomes;
    for (const Entrada &e : std::as_const(registro()))
        nomes << e.nome;
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

QWidget *TRegistroForms::Criar(const TFormClass &pClasse)
{
    const auto it = registro().constFind(pClasse.ClassName().toUpper());
    const bool registrada = it != registro().constEnd() && it->fabrica;
    if (!registrada && !pClasse.Fabrica())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("A tela %1 não está disponível neste programa!").arg(pClasse.ClassName()));
    QWidget *form = registrada ? it->fabrica() : pClasse.Fabrica()();
    if (form)
        form->setProperty(kPropriedadeClasse, registrada ? it->nome : pClasse.ClassName());
    return form;
}

QString TRegistroForms::ClasseDoForm(const QWidget *pForm)
{
    return pForm ? pForm->property(kPropriedadeClasse).toString() : QString();
}
