#include "ui/dialogs/TExceptionApresentacao.h"

#include "core/types/ErrosConhecidos.h"
#include "core/types/Exceptions.h"
#include "ui/TIconesFonte.h"

namespace {

const QString kTituloValidacao = QStringLiteral("Validação");
const QString kSubtituloValidacao = QStringLiteral("Ocorreu um erro de validação");
const QString kTextoVariantInteiro =
    QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!");
const QString kDataInvalida = QStringLiteral("Data Inválida!");

TApresentacaoErro validacao(const QString &texto)
{
    return {kTituloValidacao, kSubtituloValidacao, texto, TExceptionApresentacao::CorValidacao(),
            TExceptionApresentacao::Laranja(), TIconesFonte::ExclamacaoCirculo};
}

// The class table; pTravaComoValidacao: the classic dialog shows a sale
// refused for lack of stock as a validation.
TApresentacaoErro porClasse(const std::exception &E, bool pTravaComoValidacao)
{
    const QString msg = ExceptionMessage(E);
    if (dynamic_cast<const TExceptionValidacao *>(&E)
        || (pTravaComoValidacao && dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E)))
        return validacao(msg);
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        return {QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas - Recurso não disponivel!"), msg,
                TExceptionApresentacao::CorRecursoNaoDisponivel(), TExceptionApresentacao::Laranja(),
                TIconesFonte::FecharCirculo};
    if (dynamic_cast<const TExceptionErroInterno *>(&E))
        return {QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas"), msg,
                TExceptionApresentacao::CorErroInterno(), TExceptionApresentacao::Vermelho(), TIconesFonte::FecharCirculo};
    return {QStringLiteral("Erro não identificado:"), QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(E),
            msg, TExceptionApresentacao::CorNaoIdentificado(), TExceptionApresentacao::CorNaoIdentificado(),
            TIconesFonte::FecharCirculo};
}

bool classeDoSistema(const std::exception &E)
{
    return dynamic_cast<const TExceptionValidacao *>(&E) || dynamic_cast<const TExceptionErroInterno *>(&E)
           || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E)
           || dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E);
}

} // namespace

QString TExceptionApresentacao::PrepararTexto(const QString &pTexto)
{
    QString saida;
    saida.reserve(pTexto.size() + 8);
    for (const QChar c : pTexto) {
        if (c == u'\n')
            continue;
        saida += c;
        if (c == u'\r')
            saida += u'\n';
    }
    return saida;
}

TApresentacaoErro TExceptionApresentacao::Classico(const std::exception &E)
{
    TApresentacaoErro a;
    const int linha = classeDoSistema(E) ? -1 : ErroConhecidoIndice(ExceptionMessage(E));
    if (linha >= 0)
        a = validacao(ErrosConhecidosMensagem[linha].toString());
    else
        a = porClasse(E, true);
    if (a.Texto.compare(QStringLiteral("Invalid Date"), Qt::CaseInsensitive) == 0)
        a.Texto = kDataInvalida;
    if (a.Texto.compare(QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"),
                        Qt::CaseInsensitive)
        == 0)
        a = validacao(kTextoVariantInteiro);
    a.Texto = PrepararTexto(a.Texto);
    return a;
}

TApresentacaoErro TExceptionApresentacao::Dashboard(const std::exception &E)
{
    TApresentacaoErro a = porClasse(E, false);
    if (!classeDoSistema(E)) {
        const int linha = ErroConhecidoIndice(a.Texto);
        if (linha >= 0)
            a.Texto = ErrosConhecidosMensagem[linha].toString();
    }
    // A date conversion message of exactly this shape: 15 characters of the
    // value, then the text.
    const QString msg = ExceptionMessage(E);
    if (msg.size() == 34 && msg.mid(15) == u"is not a valid date")
        a.Texto = kDataInvalida;
    a.Texto = PrepararTexto(a.Texto);
    return a;
}
