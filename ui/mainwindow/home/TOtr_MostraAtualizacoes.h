#pragma once
// The maker's page of changes of the running version, and the prompt that
// offers it once per version. The answer is kept per workstation in the
// search settings file, one key per version text; builds that differ only in
// their build number share the answer.

#include <QString>

#include <functional>

struct TVersaoSistema;

class TOtr_MostraAtualizacoes
{
public:
    TOtr_MostraAtualizacoes() = delete;

    // The prompt's result (6 Yes, 7 No, 2 Later), or 7 when it was not shown.
    static int ShowAtualizacoes();
    static int ShowAtualizacoes(const TVersaoSistema &pVersao);
    static QString GetUrlUtimaVersao();
    static QString GetUrlUtimaVersao(const TVersaoSistema &pVersao);

    // "2024.03.15" for 2024.3.15.7: minor and release in two digits, no build.
    static QString VersaoTexto(const TVersaoSistema &pVersao);
    // The host of the maker's online manual (KELVOR_MANUAL_HOST).
    static QString HostManual();

    static const QString Secao;
    static const QString Titulo;

    // Shows the prompt modally and gives its result; tests replace it.
    static std::function<int()> Perguntar;
};
