#pragma once
// Binds the controls of a touch screen to dataset fields and makes them
// behave like the point-of-sale's data-entry fields: dates and times are
// typed as digits and formatted while typing, numbers are checked key by key
// and shown with the field's decimals, texts can be forced to upper case,
// the field's edit mask is applied on leaving, and the on-screen keyboard is
// switched to the pad or the letters and fed the text for its completions.
// One context per form; Clear (or the context's end) lets the controls go.

#include "platform/dataset/TFieldType.h"
#include "ui/touch/TAdapterListViewExDataSet.h"
#include "ui/touch/TFrm_TecladoTouch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>

class QLineEdit;
class QWidget;
class TField;
class TFieldDataLink;
class TKelvorFMXListView;

enum class TPF_FMXInputKind { fmxikDefault = 0, fmxikNumeric = 1, fmxikText = 2, fmxikTextLower = 3 };

class TPF_FMXBindContext : public QObject
{
    Q_OBJECT
public:
    explicit TPF_FMXBindContext(QObject *pOwner = nullptr);
    ~TPF_FMXBindContext() override;

    TFrm_TecladoTouch *KeyboardFrame() const { return FKeyboardFrame; }
    void SetKeyboardFrame(TFrm_TecladoTouch *pFrame) { FKeyboardFrame = pFrame; }

    // Binds a control to the field named by pFields' first element, with the
    // input kind the field's type gives. pDtSrc: a dataset, or any object
    // the data links know as a data source.
    TFieldDataLink *SetField(QObject *pDtSrc, const QStringList &pFields, QWidget *pComponent,
                             bool pUseFieldEditMask = false);
    // Binds a property of a component to a field (no event is wrapped).
    TFieldDataLink *SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent,
                             const QString &pComponentProperty);
    // Binds a list view to the dataset through an adapter that builds one
    // pFrameClass frame per row; a tap first selects the row in the adapter.
    TAdapterListViewExDataSet *SetField(QObject *pDtSrc, const QStringList &pFields, TKelvorFMXListView *pListView,
                                        const QStringList &pComponentNames, const TListViewExFrameClass &pFrameClass,
                                        qreal pItemHeight, TAdapterListViewExDataSet::TBindEvent pOnBindView);
    void SetInputKind(QWidget *pComponent, TPF_FMXInputKind pInputKind);
    TPF_FMXInputKind InputKind(const QWidget *pComponent) const;
    // Lets every control go and drops every binding.
    void Clear();

    // The pieces of the behaviour, usable on their own.
    struct TTextoSelecao
    {
        QString Texto;
        int Inicio = 0;
        int Fim = 0;
    };
    // A date, time or date-time text as typed: digits only, separators put
    // back, the selection kept after the same digits.
    static TTextoSelecao ReescreverDataHora(const QString &pTexto, TFieldType pTipo, int pInicio, int pFim);
    // The number text pTexto may become while typing with pEscala decimals.
    static bool TextoNumericoValido(const QString &pTexto, int pEscala);
    // A number written with either separator convention.
    static bool LerNumero(const QString &pTexto, double &pValor);
    // The field's value as the edit shows it ("" for null).
    static QString TextoDataHora(const TField &pField);
    // The value of a typed date/time ("" gives null); an invalid text raises
    // TExceptionValidacao ("Data invalida!", "Hora invalida!", "Data/Hora invalida!").
    static QVariant LerDataHora(const QString &pTexto, TFieldType pTipo);
    // The decimals a numeric field is typed with; -1: no numeric handling.
    static int EscalaNumerica(const TField &pField);
    static QString MascaraEscala(int pEscala);
    // The letters and digits of pTexto laid out by a field's edit mask.
    static QString AplicarMascaraCampo(const QString &pTexto, const QString &pMascara);
    static TPF_FMXInputKind KindDoTipo(TFieldType pTipo);
    static bool EhDataHora(TFieldType pTipo);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TInfo;
    TInfo *Info(const QObject *pComponent) const;
    void Entrar(TInfo &pInfo);
    void Sair(TInfo &pInfo);
    bool TeclaPressionada(TInfo &pInfo, QKeyEvent *pTecla);
    void TextoEditado(TInfo &pInfo);
    void EscreverCampo(TInfo &pInfo);
    void LerCampo(TInfo &pInfo);
    void Refocar(QWidget *pControle);
    bool Senha(const QWidget *pControle) const;

    QPointer<TFrm_TecladoTouch> FKeyboardFrame;
    QList<std::shared_ptr<TFieldDataLink>> FBindLinks;
    QList<std::shared_ptr<TInfo>> FControlInfos;
    struct TListViewBindInfo;
    QList<std::shared_ptr<TListViewBindInfo>> FListViewBindings;
    void SoltarListView(TKelvorFMXListView *pListView);
};
