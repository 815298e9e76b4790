#pragma once
// "Impressão de Crachá": the access badge of one user (105 x 55 mm, one a
// page) or of every active user (A4, two columns of 55 mm high badges): name,
// function, photo and the access code as a Code 128 barcode. The database
// keeps only the code's hash, so the plain code is handed in: CodigoValidacao
// for one badge, CodigosValidacao (user id -> code) for all. The code always
// reaches the badge as data, never as part of a statement. There is no
// report engine yet: the badges are painted in millimetres on a print
// preview or a PDF.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class TAbsDataBase;

struct TCracha
{
    int ID = 0;
    QString LKP_CADASTRO;         // employee's name, else the user's
    QString NEW_CODIGO_VALIDACAO; // the plain code printed as barcode
    QString LKP_DEPARTAMENTO;     // the employee's function
    QByteArray FOTO_FUNCIONARIO;
};

class TDMRel_UsuarioCartaoCodigo
{
public:
    explicit TDMRel_UsuarioCartaoCodigo(TAbsDataBase *pBase = nullptr) : FBase(pBase) {}

    int Usuario = 0;
    QString CodigoValidacao;
    QHash<int, QString> CodigosValidacao;

    // The badge of Usuario with CodigoValidacao.
    QList<TCracha> Linhas() const;
    // Every active user's badge with its code from CodigosValidacao (empty
    // when missing).
    QList<TCracha> LinhasTodos() const;

    void Gerar();
    void GerarTodos();
    QString GerarArquivo(const QString &pPasta);
    QString GerarArquivoTodos(const QString &pPasta);

    // Paints the badges, one a page or ten an A4 page.
    static void Pintar(QPagedPaintDevice &pDevice, const QList<TCracha> &pCrachas, bool pTodos);

    static const QString Titulo;
    // Shows the badges (a print preview); tests replace it.
    using TVisualizar = std::function<void(const QList<TCracha> &pCrachas, bool pTodos)>;
    static TVisualizar &Visualizar();

private:
    QList<TCracha> Ler(bool pTodos) const;
    TAbsDataBase *FBase;
};
