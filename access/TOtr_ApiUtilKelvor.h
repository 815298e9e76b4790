#pragma once
// The client of the maker's utility web service, in the form the permission
// templates need: a GET under the configured base address with the bearer
// token of a credential kind. Base address and tokens are installation
// settings handed over at start (Configurar); nothing is built in, and
// without a base address no request is made.

#include <QJsonDocument>
#include <QObject>
#include <QString>

#include <functional>

enum class TApiUtilControllers : int
{
    TApUtlUsr_ModuloPerfil = 6,
};

class TOtr_ApiUtilKelvor : public QObject
{
public:
    using TProvedorToken = std::function<QString(TApiUtilControllers pController)>;

    explicit TOtr_ApiUtilKelvor(QObject *AOwner = nullptr);

    // The service's base address (ending with "/" or not) and the source of
    // the tokens.
    static void Configurar(const QString &pEnderecoBase, TProvedorToken pToken);
    static QString EnderecoBase();

    // GET <base>v2/modulos/modulosporperfil; true with the parsed document
    // on status 200, else false (UltimoErro says why).
    bool moduloPorPerfil(TApiUtilControllers pController, QJsonDocument &pResultado);
    QString UltimoErro() const { return FUltimoErro; }

private:
    QString FUltimoErro;
};
