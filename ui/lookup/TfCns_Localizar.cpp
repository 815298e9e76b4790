#include "ui/lookup/TfCns_Localizar.h"

#include "core/types/Exceptions.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kAvisoPaginacao = QStringLiteral("Dica: a busca utiliza os registros já carregados. Ao navegar pela "
                                               "lista, novos registros ficam disponíveis para pesquisa.");

[[noreturn]] void tipoNaoMapeado()
{
    throw TExceptionErroInterno(QStringLiteral("Tipo do campo não mapeado!"));
}

// The typed date as a date-time, or invalid. Blanks of the mask are ignored.
QDateTime lerDataHora(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd/MM/yy")}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    const QTime h = QTime::fromString(t, QStringLiteral("H:mm"));
    return h.isValid() ? QDateTime(QDate(1899, 12, 30), h) : QDateTime();
}

} // namespace

TfCns_Localizar::TfCns_Localizar(QWidget *pOwner, const QList<TFieldInfo> &pFields,
                                 const QString &pColunaSelecionada, TStringFiltro pFiltro, bool pConsultaPaginada)
    : TModal(pOwner), FCampos(pFields), FSetaColuna(pColunaSelecionada), FSetaFiltro(pFiltro),
      FConsultaPaginada(pConsultaPaginada)
{
    setObjectName(QStringLiteral("fCns_Localizar"));
    setWindowTitle(QStringLiteral("Localizar - [ESC] para sair"));

    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Campo:"), this), 0, 0);
    CmbBox_FiltrarPor = new TComboBox(this);
    CmbBox_FiltrarPor->setObjectName(QStringLiteral("CmbBox_FiltrarPor"));
    grade->addWidget(CmbBox_FiltrarPor, 0, 1);
    Lbl_TextTipoFiltro = new QLabel(this);
    grade->addWidget(Lbl_TextTipoFiltro, 1, 0);
    CmbBox_TextTipo = new TComboBox(this);
    CmbBox_TextTipo->setObjectName(QStringLiteral("CmbBox_TextTipo"));
    NumEd_IntValorCampo = new TEdit(this);
    NumEd_IntValorCampo->setObjectName(QStringLiteral("NumEd_IntValorCampo"));
    MskEd_ValorCampo = new TRzMaskEdit(this);
    MskEd_ValorCampo->setObjectName(QStringLiteral("MskEd_ValorCampo"));
    // Number and date editors take the row of the mode combo and text editor.
    auto *linhaValor = new QHBoxLayout;
    linhaValor->addWidget(CmbBox_TextTipo);
    linhaValor->addWidget(NumEd_IntValorCampo);
    linhaValor->addWidget(MskEd_ValorCampo);
    grade->addLayout(linhaValor, 1, 1);
    Lbl_ValorCampo = new QLabel(QStringLiteral("Valor:"), this);
    grade->addWidget(Lbl_ValorCampo, 2, 0);
    Edt_ValorCampo = new TEdit(this);
    Edt_ValorCampo->setObjectName(QStringLiteral("Edt_ValorCampo"));
    grade->addWidget(Edt_ValorCampo, 2, 1);
    grade->setColumnStretch(1, 1);

    Btn_Localizar = new TButton(this);
    Btn_Localizar->setObjectName(QStringLiteral("Btn_Localizar"));
    Btn_Localizar->setText(QStringLiteral("Localizar"));
    Btn_Localizar->setDefault(true);
    Btn_Proximo = new TButton(this);
    Btn_Proximo->setObjectName(QStringLiteral("Btn_Proximo"));
    Btn_Proximo->setText(TIconesFonte::Glifo(0xF105));
    Btn_Proximo->setFont(QFont(QStringLiteral("Font Awesome 5 Pro Solid")));
    Btn_Proximo->setToolTip(QStringLiteral("Localizar Próximo [F8]"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_Localizar);
    botoes->addWidget(Btn_Proximo);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);

    TPF_Interface::SetupInterface(this);
    for (const TFieldInfo &c : std::as_const(FCampos))
        CmbBox_FiltrarPor->addItem(c.Caption);
    CmbBox_FiltrarPor->SetItemIndex(0);
    if (!FSetaColuna.isEmpty() && CmbBox_FiltrarPor->findText(FSetaColuna) >= 0)
        CmbBox_FiltrarPor->SetItemIndex(CmbBox_FiltrarPor->findText(FSetaColuna));
    CmbBox_TextTipo->addItems(TStringFiltroCaptions());
    CmbBox_TextTipo->SetItemIndex(int(FSetaFiltro));

    CmbBox_FiltrarPor->OnChange = [this](QObject *) { CmbBox_FiltrarPorChange(); };
    Edt_ValorCampo->OnKeyPress = [](QObject *, QChar &k) { k = k.toUpper(); };
    NumEd_IntValorCampo->OnKeyPress = [this](QObject *, QChar &k) { teclaValor(k); };
    MskEd_ValorCampo->OnExit = [this](QObject *) { MskEd_ValorCampoExit(); };
    Btn_Localizar->OnClick = [this](QObject *) { Btn_LocalizarClick(); };
    Btn_Proximo->OnClick = [this](QObject *) { Btn_ProximoClick(); };
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        if (k == Qt::Key_F8) {
            k = 0;
            Btn_ProximoClick();
            return;
        }
        TPF_Interface::KeyDown(s, k, m, true);
    });
    CmbBox_FiltrarPorChange();
}

const TFieldInfo *TfCns_Localizar::Atual() const
{
    return FAtual >= 0 && FAtual < FCampos.size() ? &FCampos.at(FAtual) : nullptr;
}

void TfCns_Localizar::showEvent(QShowEvent *e)
{
    TModal::showEvent(e);
    if (FConsultaPaginada && !Lbl_AvisoPaginacao) {
        Lbl_AvisoPaginacao = new QLabel(kAvisoPaginacao, this);
        Lbl_AvisoPaginacao->setObjectName(QStringLiteral("Lbl_AvisoPaginacao"));
        Lbl_AvisoPaginacao->setWordWrap(true);
        QFont f = Lbl_AvisoPaginacao->font();
        f.setBold(true);
        f.setPixelSize(12);
        Lbl_AvisoPaginacao->setFont(f);
        Lbl_AvisoPaginacao->setStyleSheet(QStringLiteral("color: gray;"));
        static_cast<QVBoxLayout *>(layout())->insertWidget(1, Lbl_AvisoPaginacao);
    }
    if (Lbl_AvisoPaginacao)
        Lbl_AvisoPaginacao->setVisible(FConsultaPaginada);
    Edt_ValorCampo->clear();
    NumEd_IntValorCampo->clear();
    MskEd_ValorCampo->SetText(QString());
    CmbBox_FiltrarPorChange();
}

void TfCns_Localizar::CmbBox_FiltrarPorChange()
{
    FAtual = -1;
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos.at(i).Caption == CmbBox_FiltrarPor->Text()) {
            FAtual = i;
            break;
        }
    const TFieldInfo *c = Atual();
    if (!c)
        return;
    const bool numero = T_LocalizarUtils::IsIntegerField(c->DataType) || T_LocalizarUtils::IsDecimalField(c->DataType);
    const bool texto = T_LocalizarUtils::IsStringField(c->DataType);
    const bool data = T_LocalizarUtils::IsDateField(c->DataType);
    if (!numero && !texto && !data)
        tipoNaoMapeado();
    NumEd_IntValorCampo->setVisible(numero);
    Edt_ValorCampo->setVisible(texto);
    CmbBox_TextTipo->setVisible(texto);
    Lbl_ValorCampo->setVisible(texto);
    MskEd_ValorCampo->setVisible(data);
    Lbl_TextTipoFiltro->setText(texto ? QStringLiteral("Tipo de Pesquisa:") : QStringLiteral("Valor:"));
    if (data)
        MskEd_ValorCampo->SetEditMask(c->Mascara);
    QWidget *foco = numero ? static_cast<QWidget *>(NumEd_IntValorCampo)
                           : texto ? static_cast<QWidget *>(Edt_ValorCampo) : MskEd_ValorCampo;
    foco->setFocus();
}

void TfCns_Localizar::teclaValor(QChar &Key)
{
    const TFieldInfo *c = Atual();
    if (c && T_LocalizarUtils::IsDecimalField(c->DataType)) {
        if (Key != QLatin1Char('.'))
            TPF_Interface::KeyPressFloat(NumEd_IntValorCampo, Key);
        return;
    }
    TPF_Interface::KeyPressNumeric(NumEd_IntValorCampo, Key);
}

void TfCns_Localizar::MskEd_ValorCampoExit()
{
    const QString t = MskEd_ValorCampo->Text();
    const bool temDigito = std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
    if (!temDigito || t.indexOf(QLatin1Char('/')) < 1)
        return;
    if (t.indexOf(QLatin1Char(':')) < 1) {
        const qsizetype digitos = std::count_if(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
        if (digitos == 6) {
            if (!lerDataHora(t).isValid())
                throw TExceptionValidacao(QStringLiteral("Data Inválida!"));
            return;
        }
        TPF_Interface::ExitDateValid(MskEd_ValorCampo);
        return;
    }
    TPF_Interface::ExitDateTimeValid(MskEd_ValorCampo);
}

void TfCns_Localizar::montarResultado()
{
    const TFieldInfo *c = Atual();
    if (!c)
        tipoNaoMapeado();
    if (T_LocalizarUtils::IsIntegerField(c->DataType) || T_LocalizarUtils::IsDecimalField(c->DataType))
        FResultado.Texto = NumEd_IntValorCampo->Text();
    else if (T_LocalizarUtils::IsStringField(c->DataType))
        FResultado.Texto = Edt_ValorCampo->Text();
    else if (T_LocalizarUtils::IsDateField(c->DataType)) {
        const QDateTime d = lerDataHora(MskEd_ValorCampo->Text());
        if (!d.isValid())
            throw TExceptionValidacao(QStringLiteral("Data Inválida!"));
        FResultado.Texto = MskEd_ValorCampo->Text();
    } else
        tipoNaoMapeado();
    FResultado.Campo = c->FieldName;
    FResultado.Modo = CmbBox_TextTipo->isVisibleTo(this) ? TStringFiltro(CmbBox_TextTipo->ItemIndex())
                                                         : TStringFiltro::IgualA;
    FResultado.Tipo = c->DataType;
}

void TfCns_Localizar::Btn_LocalizarClick()
{
    montarResultado();
    done(QDialog::Accepted);
}

void TfCns_Localizar::Btn_ProximoClick()
{
    montarResultado();
    if (FOnProximo)
        FOnProximo(this, FResultado);
}
