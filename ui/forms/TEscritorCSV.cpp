#include "ui/forms/TEscritorCSV.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TDBGrid.h"

#include <QSaveFile>
#include <QScopeGuard>
#include <QStringList>

namespace {

const QChar kSeparador = QLatin1Char(';');

} // namespace

QString TEscritorCSV::Campo(const QString &pTexto)
{
    if (!pTexto.contains(kSeparador) && !pTexto.contains(QLatin1Char('"')) && !pTexto.contains(QLatin1Char('\n'))
        && !pTexto.contains(QLatin1Char('\r')))
        return pTexto;
    QString t = pTexto;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

bool TEscritorCSV::Gravar(TDBGrid &pGrid, const QString &pArquivo)
{
    TDataSet *ds = pGrid.DataSet();
    if (!ds || !ds->Active() || pArquivo.isEmpty())
        return false;

    QList<TField *> campos;
    QStringList titulos;
    for (const TColumn &c : pGrid.VisibleColumns()) {
        if (!c.Visible)
            continue;
        TField *f = ds->FindField(c.FieldName);
        if (!f)
            continue;
        campos << f;
        titulos << Campo(c.Title.isEmpty() ? f->DisplayLabel() : c.Title);
    }

    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    auto linha = [&arquivo](const QStringList &textos) {
        return arquivo.write((textos.join(kSeparador) + QLatin1Char('\n')).toUtf8()) >= 0;
    };
    bool ok = linha(titulos);

    const TBookmark marca = ds->GetBookmark();
    ds->DisableControls();
    const auto volta = qScopeGuard([&] {
        if (ds->BookmarkValid(marca))
            ds->GotoBookmark(marca);
        ds->EnableControls();
    });
    for (ds->First(); ok && !ds->Eof(); ds->Next()) {
        QStringList textos;
        for (TField *f : std::as_const(campos))
            textos << Campo(f->DisplayText());
        ok = linha(textos);
    }
    return ok && arquivo.commit();
}
