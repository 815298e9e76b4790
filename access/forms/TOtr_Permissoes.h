#pragma once
// The permission trees: the rights rows of one user (TOtr_Permissoes, over
// TCad_UsuarioModulo) or one profile (TOtr_PermissoesPerfil, over
// TCad_UsuarioPerfilModulos) shown on a five-column QTreeWidget. Levels:
// 0 module type, 1 group, 2 subgroup, 3 module (text: DESCRICAO_SISTEMA, the
// key of its row), 4 the function modules used on that screen (access cell
// only). Columns 1 to 4 hold the codes of the rights Acesso, Novo, Editar
// and Excluir: 1 allowed, 2 refused, 3 allowed with an administrator's
// login, 4 not applicable (stored ordinal + 1), kept in the cell's
// Qt::UserRole and shown as an image.
//
// Clicks cycle a right (allowed, refused, with login) straight into the
// rows in memory and refresh every node of that module; an access click
// carries its value to the module's other rights. The screen saves the rows
// with its record controller after GravarTreeList.

#include "core/types/TipoComum.h"
#include "platform/dataset/TDataSet.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;
class TAbsDtSet;
class TCad_DireitosModulo;
class TCad_UsuarioModulo;
class TCad_UsuarioPerfilModulos;

// One rights row as the user tree reads it.
struct TUsuarioModulo
{
    QString FSistema;
    int FTipo = 0, FGrupo = 0, FSubGrupo = 0;
    QString FDescricaoSistema;
    QString FDescricao; // description and the module's code: what the text filter searches
    int FPermissao = 0, FPermissaoNovo = 0, FPermissaoEditar = 0, FPermissaoExcluir = 0;
    QString FModulo;
    int FPermissaoModulo = 0;
    QString FPermissoesReferenciadas;
};
using TUsuarioModuloArray = QList<TUsuarioModulo>;

// What both trees share.
class TOtr_PermissoesArvore : public QObject
{
public:
    using QObject::QObject;

    static constexpr int kTodosSistemas = 66;
    enum TCodigo { CodSim = 1, CodNao = 2, CodLogin = 3, CodNaoSeAplica = 4 };

    // The five captions and the images of the codes with their legends.
    static void PreparaTreeList(QTreeWidget *pTreeList);
    static QIcon Imagem(int pCodigo);
    static QString Legenda(int pCodigo);
    // The code in a right cell (0 for a cell without one).
    static int Codigo(const QTreeWidgetItem *pNo, int pColuna);
    static int Nivel(const QTreeWidgetItem *pNo);
    // Whether each of the four rights is live for a kind of module.
    static bool Vivo(int pPermissaoModulo, int pColuna);
    // Sends presses on a right cell to pClique (the screen's mouse-down).
    static void LigaClique(QTreeWidget *pTreeList, std::function<void(QTreeWidgetItem *, int)> pClique);

protected:
    static void PoeCodigo(QTreeWidgetItem *pNo, int pColuna, int pCodigo);
    // Builds the tree from the rows (filters applied); pCodigoVivo turns a
    // stored right of a live cell into its code.
    static void Monta(QTreeWidget *pTreeList, const TUsuarioModuloArray &pLinhas, const QString &pFiltro,
                      int pFiltroSistema, int (*pCodigoVivo)(int));
    static TUsuarioModuloArray LeLinhas(TAbsDtSet *pDtSet);
    // The click of steps common to both trees; true when something changed.
    static bool Clica(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna, TCad_DireitosModulo *pCad);
    static void Grava(QTreeWidget *pTreeList, TCad_DireitosModulo *pCad);
    static void PoePermissao(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo, TCad_DireitosModulo *pCad);
    static QList<QTreeWidgetItem *> NosModulo(QTreeWidget *pTreeList);
};

class TOtr_Permissoes : public TOtr_PermissoesArvore
{
public:
    using TOtr_PermissoesArvore::TOtr_PermissoesArvore;

    // Raises TExceptionErroInterno "Ocoorreu um erro : ..." when it fails.
    void CarregarTreeList(QTreeWidget *pTreeList, TCad_UsuarioModulo *pCad_UsuarioModulo, const QString &pFiltro,
                          int pFiltroSistema = kTodosSistemas);
    // Cells of administrators and of users bound to a profile do not change:
    // those are edited by type or profile.
    void OnClickNextPermissao(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna, TUsuarioTipo pUsuarioTipo,
                              TDataSetState pState, TCad_UsuarioModulo *pCad_UsuarioModulo);
    void GravarTreeList(QTreeWidget *pTreeList, TCad_UsuarioModulo *pCad_UsuarioModulo);
    void SetPermissaoTreeList(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo,
                              TCad_UsuarioModulo *pCad_UsuarioModulo);
    // All four rights of every row: allowed for an administrator, else
    // refused (the screen reloads the tree).
    void SetAllPermissoes(TUsuarioTipo pUsuarioTipo, TAbsDtSet *pDataSet);

    const TUsuarioModuloArray &UsuarioModuloArray() const { return FUsuarioModuloArray; }

private:
    TUsuarioModuloArray FUsuarioModuloArray;
};

class TOtr_PermissoesPerfil : public TOtr_PermissoesArvore
{
public:
    using TOtr_PermissoesArvore::TOtr_PermissoesArvore;

    void CarregarTreeList(QTreeWidget *pTreeList, TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo,
                          const QString &pFiltro, int pFiltroSistema = kTodosSistemas);
    void OnClickNextPermissao(QTreeWidget *pTreeList, QTreeWidgetItem *pNo, int pColuna, TDataSetState pState,
                              TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo);
    void GravarTreeList(QTreeWidget *pTreeList, TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo);
    void SetPermissaoTreeList(QTreeWidget *pTreeList, TSysPermicao pPermissaoTipo,
                              TCad_UsuarioPerfilModulos *pCad_UsuarioPerfilModulo);
    // The tree only: the rows change at GravarTreeList.
    void SetAllPermissoes(QTreeWidget *pTreeList, TUsuarioTipo pUsuarioTipo);
};
