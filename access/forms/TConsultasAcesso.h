#pragma once
// The lookups the user and permission screens open: users, user profiles
// and employees. Each gives the chosen ID, 0 when nothing was chosen. pWhere
// is a condition the caller builds from its own values (never typed text).
// The functions are replaceable so that headless runs choose without a
// dialog.

#include <QString>

#include <functional>

class TConsultasAcesso
{
public:
    TConsultasAcesso() = delete;
    using TConsulta = std::function<int(const QString &pWhere)>;

    static TConsulta &Usuario();
    static TConsulta &PerfilUsuario();
    static TConsulta &Funcionario();
};
