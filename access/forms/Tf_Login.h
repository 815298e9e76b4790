#pragma once
// The classic login form: a side panel with one of five promotional slides
// and the link icons, the login page and the recovery pages on the right.

#include "access/forms/TfLoginBase.h"

#include <memory>

namespace Ui {
class Tf_Login;
}

class Tf_Login : public TfLoginBase
{
public:
    explicit Tf_Login(QWidget *parent = nullptr);
    ~Tf_Login() override;

    // The slide shown (0..4); its title, text and address are settings
    // KELVOR_PROPAGANDA_<n>_TITULO, _TEXTO and _URL (n = 1..5).
    int Slide() const { return FSlide; }

protected:
    void Estilizar() override;

private:
    std::unique_ptr<Ui::Tf_Login> ui;
    int FSlide = 0;
};
