#pragma once
// "Relação de Usuários": every user with his employee (or the employee's
// group), number and billing phone, grouped on the reference ("Funcionário"
// or "Sem Referência") as the rows come in the chosen order. There is no
// report engine yet: the rows become a document shown in a print preview
// (print and PDF from there), or written straight to a PDF file.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TAbsDataBase;
class QTextDocument;

struct TLinhaRelUsuario
{
    int ID = 0;
    QString Login, Nome;
    QVariant IDCadastro;
    QString Fone, Referencia;
};

class TDMRel_Usuario
{
public:
    explicit TDMRel_Usuario(TAbsDataBase *pBase = nullptr) : FBase(pBase) {}

    int Ordem = 0;  // 0 by code, otherwise by login name
    int Status = 0; // 0 active, 1 inactive, anything else all
    QVariant Ref;   // accepted, not used

    QList<TLinhaRelUsuario> Linhas() const;
    // Consecutive rows of one reference form a group: (reference, rows).
    static QList<QPair<QString, QList<TLinhaRelUsuario>>> Grupos(const QList<TLinhaRelUsuario> &pLinhas);
    static QString Html(const QList<TLinhaRelUsuario> &pLinhas);

    void Gerar();
    // Writes the report as a PDF into pPasta; returns the file name.
    QString GerarArquivo(const QString &pPasta);

    static const QString Titulo;
    // Shows the finished document (a print preview); tests replace it.
    static std::function<void(QTextDocument &pDocumento)> &Visualizar();

private:
    TAbsDataBase *FBase;
};
