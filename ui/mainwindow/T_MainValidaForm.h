#pragma once
// Whether a closing screen is freed or only hidden for its next opening.
// Reports, viewers, the browser, label printing, exports, imports,
// background tasks and a few one-shot tools are rebuilt on every opening;
// every other screen keeps its state, and its form variable, when closed.

#include <functional>

class QWidget;

class T_MainValidaForm
{
public:
    T_MainValidaForm() = delete;

    // True: the screen must be freed when it closes; false: hidden and kept.
    static bool FormObrigatorioFechamento(const QWidget *vForm);
    // The application's count of forms (top-level windows and MDI screens).
    static std::function<int()> ContagemForms;
    static constexpr int LimiteForms = 50;
};
