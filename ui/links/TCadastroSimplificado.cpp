#include "ui/links/TCadastroSimplificado.h"

#include "core/types/Exceptions.h"

namespace {
[[noreturn]] void indisponivel()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("O cadastro simplificado não está disponível."));
}
} // namespace

std::function<TSimplificadoTipoLkpEntrada(TCadSimpTipoLkp)> &TCadastroSimplificado::Entrada()
{
    static std::function<TSimplificadoTipoLkpEntrada(TCadSimpTipoLkp)> f = [](TCadSimpTipoLkp) -> TSimplificadoTipoLkpEntrada {
        indisponivel();
    };
    return f;
}

std::function<TCadastroSimplificadoResultado(TCadSimpTipoLkp, int)> &TCadastroSimplificado::Abrir()
{
    static std::function<TCadastroSimplificadoResultado(TCadSimpTipoLkp, int)> f =
        [](TCadSimpTipoLkp, int) -> TCadastroSimplificadoResultado { indisponivel(); };
    return f;
}
