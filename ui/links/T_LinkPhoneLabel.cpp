#include "ui/links/T_LinkPhoneLabel.h"

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TTeclas.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/uT_Consulta.h"

#include <QCoreApplication>
#include <QEvent>

T_LinkPhoneLabel::T_LinkPhoneLabel(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-999);
    SetGlyph(TGlifos::Celular);
    QFont f(QStringLiteral("Font Awesome 5 Pro Regular"));
    f.setPointSize(font().pointSize());
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setProperty("Transparent", true);
    OnClick = [this](QObject *) { Pesquisar(); };
}

void T_LinkPhoneLabel::SetParentEdit(QObject *pEdit)
{
    if (FParentEdit)
        FParentEdit->removeEventFilter(this);
    FParentEdit = pEdit;
    auto *edit = qobject_cast<QWidget *>(pEdit);
    if (!edit)
        return;
    setParent(edit->parentWidget());
    raise();
    edit->installEventFilter(this);
}

void T_LinkPhoneLabel::EditEnabled(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setEnabled(w->isEnabled());
}

void T_LinkPhoneLabel::EditVisible(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setVisible(!w->isHidden());
}

bool T_LinkPhoneLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FParentEdit) {
        if (pEvento->type() == QEvent::EnabledChange)
            EditEnabled(pObjeto);
        else if (pEvento->type() == QEvent::ShowToParent || pEvento->type() == QEvent::HideToParent)
            EditVisible(pObjeto);
    }
    return TcxLabel::eventFilter(pObjeto, pEvento);
}

void T_LinkPhoneLabel::ShowPesquisa(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK::F5)
        Pesquisar();
}

std::function<bool()> &T_LinkPhoneLabel::PrepararContatos()
{
    static std::function<bool()> f = [] { return true; };
    return f;
}

std::function<QString()> &T_LinkPhoneLabel::EscolherContato()
{
    static std::function<QString()> f = [] {
        TConsultaGenerica c;
        c.vDefinicao.FormCaption = QStringLiteral("Consulta");
        c.vDefinicao.SQLSelect = QStringList{QStringLiteral("SELECT DISTINCT"), QStringLiteral("master.NOME,"),
                                             QStringLiteral("detalhe.TIPO,"), QStringLiteral("detalhe.DADO"),
                                             QStringLiteral("FROM EMAIL_GOOGLE_DETALHE detalhe"),
                                             QStringLiteral("INNER JOIN EMAIL_GOOGLE_MASTER master ON master.ID = "
                                                            "detalhe.FK_EMAIL_GOOGLE_MASTER")}
                                     .join(QLatin1Char('\r'));
        c.vDefinicao.SQLFiltro = QStringLiteral("DADO IS NOT NULL and TIPO = ") + QString::number(1);
        c.vDefinicao.SQLOrdem = QStringLiteral("NOME");
        c.vDefinicao.FieldResult = QStringLiteral("DADO");
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 260);
        c.AddColuna(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), 260);
        c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto);
        c.AddFiltro(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), QStringLiteral("DADO"),
                    TFiltroTipo::TpFltr_Texto);
        const QVariant r = c.Execute();
        return r.isValid() && !r.isNull() ? r.toString() : QString();
    };
    return f;
}

QString T_LinkPhoneLabel::ComDDD(const QString &pNumero)
{
    if (pNumero.isEmpty() || pNumero.size() >= 10)
        return pNumero;
    const int empresa = TDadosGerais::Exists() ? TDadosGerais::Instance()->EmpresaID() : 0;
    QVariant ddd;
    if (empresa != 0) {
        const QString valor =
            QStringList{QStringLiteral("substring(case when (select saida from SP_GET_NUMBER_STRING(ce.FONE)) = '' then"),
                        QStringLiteral("(select saida from SP_GET_NUMBER_STRING(ce.CELULAR))"), QStringLiteral("else"),
                        QStringLiteral("(select saida from SP_GET_NUMBER_STRING(ce.FONE))"),
                        QStringLiteral("end from 1 for 2) FONE")}
                .join(QLatin1Char('\r'));
        ddd = TBaseDadosPadrao::BD()->GetLookup(empresa, QStringLiteral("fk_cadastro"),
                                                QStringLiteral("CADASTRO_ENDERECO ce"), valor,
                                                QStringLiteral("ce.tipo_endereco = 0"), nullptr, false);
    }
    // No row: no company, or a company without its main address.
    if (!ddd.isValid())
        throw TExceptionValidacao(QStringLiteral("Telefone sem DDD."));
    return ddd.toString() + pNumero;
}

QString T_LinkPhoneLabel::FormatarFone(const QString &pDigitos)
{
    static const QString mascara = QStringLiteral("(99)99999-9999");
    QString resultado;
    int i = 0;
    for (QChar m : mascara) {
        if (m == QLatin1Char('9'))
            resultado += i < pDigitos.size() ? pDigitos.at(i++) : QLatin1Char(' ');
        else
            resultado += m;
    }
    return resultado;
}

void T_LinkPhoneLabel::Pesquisar()
{
    auto *edit = qobject_cast<TCustomEdit *>(FParentEdit.data());
    if (!edit)
        return;
    if (edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus)
        edit->setFocus();
    QCoreApplication::processEvents();
    if (!edit->isEnabled() || edit->ReadOnly())
        return;
    QString escolhido;
    if (PrepararContatos()())
        escolhido = EscolherContato()();
    const QString numero = TPF_String::GetNumber(escolhido);
    // Nothing chosen leaves the edit as it was.
    if (numero.isEmpty())
        return;
    const QString completo = ComDDD(numero);
    TField *campo = nullptr;
    if (auto *db = qobject_cast<TRzDBEdit *>(edit))
        campo = db->Field();
    else if (auto *dbe = qobject_cast<TDBEdit *>(edit))
        campo = dbe->Field();
    if (campo) {
        TDataSet *ds = campo->DataSet();
        if (ds && ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
            ds->Edit();
        campo->SetAsString(FormatarFone(completo));
    } else {
        edit->SetText(TPF_Validacao::setFoneMask(completo, false));
    }
    if (edit->isEnabled())
        edit->setFocus();
}
