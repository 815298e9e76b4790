#include "ui/mainwindow/T_MainValidaForm.h"

#include "ui/TFormClass.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// The rules in the order they are tested; the first that holds frees the screen.
const QStringList &classesExatas()
{
    static const QStringList c{QStringLiteral("Tf_Navegador"), QStringLiteral("TfRel_Visualizador"),
                               QStringLiteral("TfRel_VisualizadorDinamico"),
                               QStringLiteral("TfRel_VisualizadorDinamicoBackground")};
    return c;
}

const QStringList &fragmentosNome()
{
    static const QStringList f{
        QStringLiteral("FREL_VISUALIZADOR"), QStringLiteral("IFSYSRELATORIO_"), QStringLiteral("FREL_"),
        QStringLiteral("FREL_CODBARRA"), QStringLiteral("FREL_ETIQUETASMOSTRUARIO"),
        QStringLiteral("FREL_ETIQUETAPROMOCAO"), QStringLiteral("FREL_ETQNFE"), QStringLiteral("FREL_ETQBALANCA"),
        QStringLiteral("FSEL_ETIQUETACADASTRO"), QStringLiteral("FREL_ETIQUETANOTAFISCALVOLUME"),
        QStringLiteral("FOTR_ETIQUETANOTAFISCAL"), QStringLiteral("FREL_ETIQUETAPEDIDOVOLUME"),
        QStringLiteral("FCAD_PRODUTOLISTAIMPRESSAO"), QStringLiteral("FEXP_PRODUTOSITEMERCADO"),
        QStringLiteral("FEXP_PRODUTOBALANCA"), QStringLiteral("FEXP_PRODUTOTERMINAL"),
        QStringLiteral("FEXP_REPNGERACAOAFD"), QStringLiteral("FIMP_VENDAPEDIDOSERVER"), QStringLiteral("FIMP_PRODUTO"),
        QStringLiteral("FIMP_CLIENTE"), QStringLiteral("FIMP_FORNECEDOR"), QStringLiteral("FIMP_TRANSPORTADORA"),
        QStringLiteral("FIMP_SITEMERCADOPEDIDOVENDA"), QStringLiteral("FOTR_COBRANCAELETRONICABACKGROUND"),
        QStringLiteral("FOTR_PAINELAVISO"), QStringLiteral("FMOV_NOTAFISCALELETRONICAINUTILIZACAO"),
        QStringLiteral("FOTR_COPIANOTAFISCAL"), QStringLiteral("FCAD_CONTAMATERACLIENTE"),
        QStringLiteral("FCFG_MINHACONTAMATERA"), QStringLiteral("FSEL_EMAIL"), QStringLiteral("FCAD_NOVOSUPORTEMULTIPLO"),
        QStringLiteral("FOTR_CONTABOLETORETORNO"), QStringLiteral("FCAD_PONTOMOBILE"),
        QStringLiteral("FOTR_LIMPARPEDIDOSABERTOS"), QStringLiteral("FOTR_CUSTOMEDIOATUALIZA"),
        QStringLiteral("FCFG_CONFIGURACAOMOBILE"), QStringLiteral("FOTR_ATUALIZACAOLOTEINFOFISCAL"),
        QStringLiteral("FOTR_ATUALIZACAOLOTECLASSIFICACAOFISCAL"), QStringLiteral("FOTR_FATURAMENSALBACKGROUND"),
        QStringLiteral("FOTR_FATURAMENSALPIXCOBRANCABACKGROUND"), QStringLiteral("FOTR_PIXCOBRANCARETORNO"),
        QStringLiteral("FMOV_CONCBANCARIA"), QStringLiteral("FOTR_OSSUPORTEEXTERNO")};
    return f;
}

const QStringList &fragmentosClasse()
{
    static const QStringList f{QStringLiteral("TRLPreviewForm"), QStringLiteral("fOtr_MinhaAgenda")};
    return f;
}

const QStringList &ferramentas()
{
    static const QStringList f{QStringLiteral("fBackUp"), QStringLiteral("fRestaure"),
                               QStringLiteral("fOtr_TransferenciaFTP"), QStringLiteral("fOtr_TrocaCasaDecimal"),
                               QStringLiteral("fOtr_TrocaSenhaUsuario"), QStringLiteral("fOtr_VerificaErros"),
                               QStringLiteral("fOtr_DownloadEXE"), QStringLiteral("fOtr_ExecucaoScript"),
                               QStringLiteral("fOtr_BackupeRestaure"), QStringLiteral("FCFG_PARAMETROMATERA")};
    return f;
}

bool contemAlgum(const QString &pTexto, const QStringList &pFragmentos)
{
    return std::any_of(pFragmentos.cbegin(), pFragmentos.cend(),
                       [&](const QString &f) { return pTexto.contains(f, Qt::CaseInsensitive); });
}

// The class a screen was built as: its registered form class, else its own.
QString classeDe(const QWidget *pForm)
{
    const QString registrada = TRegistroForms::ClasseDoForm(pForm);
    return registrada.isEmpty() ? QString::fromLatin1(pForm->metaObject()->className()) : registrada;
}

} // namespace

std::function<int()> T_MainValidaForm::ContagemForms = [] {
    const QWidgetList todos = QApplication::allWidgets();
    return int(std::count_if(todos.cbegin(), todos.cend(), [](const QWidget *w) {
        if (qobject_cast<const QMdiSubWindow *>(w))
            return false;
        const bool janela = w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
        return janela || qobject_cast<QMdiSubWindow *>(w->parentWidget()) != nullptr;
    }));
};

bool T_MainValidaForm::FormObrigatorioFechamento(const QWidget *vForm)
{
    if (!vForm)
        return false;
    if (ContagemForms() > LimiteForms)
        return true;
    if (vForm->windowTitle().contains(QStringLiteral(" #c")))
        return true;
    const QString classe = classeDe(vForm);
    if (classesExatas().contains(classe))
        return true;
    const QString nome = vForm->objectName();
    if (contemAlgum(nome.toUpper(), fragmentosNome()))
        return true;
    if (contemAlgum(classe, fragmentosClasse()))
        return true;
    return contemAlgum(nome, ferramentas());
}
