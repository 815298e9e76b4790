#pragma once
// The records of a lookup definition, shared by the search driver and its
// dialogs.

#include <QList>
#include <QString>

#include <functional>

class QPainter;
class QStyleOptionViewItem;
class TDBGrid;
struct TColumn;

struct TConsultaDef
{
    QString SQLSelect;      // the SELECT without where, group or order
    QString SQLFiltro;      // a where condition without the word "where"
    QString SQLAgrupamento; // group-by list without the words
    QString SQLOrdem;       // order-by list without the words
    QString FieldResult;    // the column whose value the lookup returns
    QString FormCaption;
    QString Tabela;
};

struct TConsultaColuna
{
    QString Caption;
    QString Field;
    int Width = 0;
};

enum class TFiltroTipo : int
{
    TpFltr_Texto = 0,
    TpFltr_Inteiro = 1,
    TpFltr_Numero = 2,
    TpFltr_DataPeriodo = 3,
    TpFltr_ComMascara = 4,
    TpFltr_TextoComposto = 5,
    TpFltr_Dictionary = 6,
    TpFltr_ComMascaraComposto = 7,
};

struct TConsultaFiltro
{
    QString Descricao;       // shown in "Filtrar por:"
    QString Field;           // dataset field; also the key of the remembered value
    QString FieldSQL;        // the expression the condition is built on
    TFiltroTipo TipoFiltro = TFiltroTipo::TpFltr_Texto;
    QString Mascara;
    QString FieldSQLEstoque; // "%s" pattern of the stock procedure's other filters
};

struct TPopulaCmbBox
{
    QString DescricaoCmbBoxPrincipal; // the filter (group) it belongs to
    QString DescricaoCmbBox;          // the option text
    bool CampoDefaultCmbBox = false;
};

using TArrayOfConsultaColuna = QList<TConsultaColuna>;
using TArrayOfConsultaFiltro = QList<TConsultaFiltro>;
using TArrayOfPopulaCmbBox = QList<TPopulaCmbBox>;

// Cell drawing of the classic grid, the grid's own hook: leave Handled false
// for the default drawing.
using TDBGridDrawColumnCell = std::function<void(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option,
                                                 int Row, const TColumn &Column, bool &Handled)>;
