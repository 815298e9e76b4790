#pragma once
// "Relatório Status dos Cadastros": how many persons of each role (clients,
// suppliers, carriers, staff, accountants, sellers, companies) are active,
// inactive or without a status, shown in a print preview.

#include <QList>
#include <QString>

#include <functional>

class TAbsDataBase;
class QTextDocument;

struct TStatusPapel
{
    QString Papel;
    int Ativos = 0;
    int Inativos = 0;
    int SemStatus = 0;
};

class TDMRel_StatusCadastro
{
public:
    // The counts on a base (the program's default one when null).
    static QList<TStatusPapel> Contar(TAbsDataBase *pBase = nullptr);
    static QString Html(const QList<TStatusPapel> &pLinhas);
    // Counts and shows the report.
    void Gerar();

    static const QString Titulo;
    // Shows the finished document (a print preview); tests replace it.
    static std::function<void(QTextDocument &pDocumento)> Visualizar;
};
