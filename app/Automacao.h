#pragma once
// A scripted session for end-to-end checks: with --automacao the program
// reads commands from its standard input and reports on its standard output,
// so a test can drive the real login form without a display. It goes through
// the forms exactly as a user would; it grants nothing a user could not do.
//
// Commands: "login <usuario> <senha>", "codigo <codigo>", "lembrar" (turns
// "Lembrar Senha" on for the next login), "cancelar" (the
// login form); "abrir <classe>" (a registered screen, through the main
// window and its permission check), "menu <Mn_nome>" (clicks that entry of
// the main window's menu; in the dashboard window also "menu A>B", by
// captions, and an entry with children opens its panels), "pesquisa
// [texto]" (the screen search), "imagem <arquivo.png>" (a picture of the
// window on top), "fechar" (the main window). Reports: "LOGIN" when the login
// form shows, "JANELA <title>" when the main window shows, "TELA <title>"
// for an opened screen, "MENU ABERTO <caption>", "PESQUISA <texto>",
// "IMAGEM <arquivo>" for a saved picture, "MENSAGEM
// <text>" for every message the program would show in a box.

#include <QString>

class QWidget;

namespace Automacao {

void Iniciar();
bool Ativa();
void Informar(const QString &pLinha);

} // namespace Automacao
