#include "ui/TIconesFonte.h"
#include "ui/touch/Tf_ExceptionDashboard2FMX.h"

#include "core/types/ErrosConhecidos.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Mensagem.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace {
constexpr int kOk = 1;
constexpr int kAlturaScrollErro = 400;

TInstanciasFMX<Tf_ExceptionDashboard2FMX> &instanciasErro()
{
    static TInstanciasFMX<Tf_ExceptionDashboard2FMX> i;
    return i;
}

// The system's table of known errors: the first row whose fragment occurs in
// the message gives the text the user reads.
QString traducaoPadrao(const QString &pMensagem)
{
    const int i = ErroConhecidoIndice(pMensagem);
    return i < 0 ? QString() : ErrosConhecidosMensagem[i].toString();
}

// A carriage return is a line break; a lone line feed is dropped.
QString quebrasDeLinha(QString pTexto)
{
    return pTexto.remove(QLatin1Char('\n')).replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

TButtonView *botaoErro(const QString &pNome, const QString &pTexto, QSize pTamanho, QWidget *pPai)
{
    auto *b = new TButtonView(pTexto, pPai);
    b->setObjectName(pNome);
    b->setFixedSize(pTamanho);
    b->SetRaioCanto(7);
    b->SetCorTexto(0xFFFFFFFF);
    QFont f = b->font();
    f.setPixelSize(17);
    f.setBold(true);
    b->setFont(f);
    return b;
}

QFont fonte(int pPixels, bool pNegrito = false, const QString &pFamilia = QString())
{
    QFont f;
    if (!pFamilia.isEmpty())
        f.setFamily(pFamilia);
    f.setPixelSize(pPixels);
    f.setBold(pNegrito);
    return f;
}
} // namespace

Tf_ExceptionDashboard2FMX::TCorrecaoAut &Tf_ExceptionDashboard2FMX::CorrecaoAut()
{
    static TCorrecaoAut c;
    return c;
}

std::function<QString(const QString &)> &Tf_ExceptionDashboard2FMX::TraducaoErro()
{
    static std::function<QString(const QString &)> t = traducaoPadrao;
    return t;
}

Tf_ExceptionDashboard2FMX *Tf_ExceptionDashboard2FMX::GetInstance()
{
    return instanciasErro().Nova();
}

Tf_ExceptionDashboard2FMX *Tf_ExceptionDashboard2FMX::Instancia()
{
    return instanciasErro().Atual();
}

Tf_ExceptionDashboard2FMX::Tf_ExceptionDashboard2FMX(QWidget *pParent)
    : TDialogoModalFMX(kOk, pParent),
      Ll_Titulo(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      TxtVw_Icone(new TTextView(QString(), Ll_Titulo)),
      TxtVw_Titulo(new TTextView),
      TxtVw_SubTitulo(new TTextView),
      Ll_Mensagem(new TLinearLayout(Qt::Vertical, Ll_Content)),
      VertScrollView1(new TVertScrollView(Ll_Mensagem)),
      TxtVw_Mensagem(new TTextView),
      Ll_Botoes(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      Btn_CorrecaoAut(botaoErro(QStringLiteral("Btn_CorrecaoAut"), QStringLiteral("Correção automática"), {210, 55},
                            Ll_Botoes)),
      Btn_Fechar(botaoErro(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"), {130, 55}, Ll_Botoes)),
      TxtVw_Copiar(new TButtonView(QStringLiteral("Copiar a mensagem para área de transferência"), Ll_Botoes))
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2FMX"));
    Ll_Content->setMinimumWidth(580);
    Ll_Content->setMaximumSize(780, 650);
    Ll_Content->Layout()->setContentsMargins(10, 10, 10, 10);
    Ll_Content->Layout()->setSpacing(8);
    Ll_Content->Layout()->addWidget(Ll_Titulo);
    Ll_Content->Layout()->addWidget(Ll_Mensagem);
    auto *linha = new TFmxView(Ll_Content); // the grey line above the buttons
    linha->setFixedHeight(1);
    linha->SetFundo(0xFFE0E0E0);
    Ll_Content->Layout()->addWidget(linha);
    Ll_Content->Layout()->addWidget(Ll_Botoes);

    Ll_Titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    Ll_Titulo->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Titulo->Layout()->setContentsMargins(8, 8, 8, 0);
    Ll_Titulo->Layout()->setSpacing(14);
    TxtVw_Icone->setObjectName(QStringLiteral("TxtVw_Icone"));
    TxtVw_Icone->setFixedSize(69, 63);
    TxtVw_Icone->SetRaioCanto(31);
    TxtVw_Icone->SetGravidade(Qt::AlignCenter);
    TxtVw_Icone->setFont(TIconesFonte::Fonte(38));
    auto *textos = new TLinearLayout(Qt::Vertical, Ll_Titulo);
    textos->Layout()->addWidget(TxtVw_Titulo);
    textos->Layout()->addWidget(TxtVw_SubTitulo);
    Ll_Titulo->Layout()->addWidget(TxtVw_Icone, 0, Qt::AlignTop);
    Ll_Titulo->Layout()->addWidget(textos, 1);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->SetStyleName(QStringLiteral("CorFonte"));
    TxtVw_Titulo->setFont(fonte(32, true, QStringLiteral("Segoe UI Semibold")));
    TxtVw_SubTitulo->setObjectName(QStringLiteral("TxtVw_SubTitulo"));
    TxtVw_SubTitulo->SetStyleName(QStringLiteral("CorFonte"));
    TxtVw_SubTitulo->setFont(fonte(16));
    TxtVw_SubTitulo->SetQuebraLinha(true);

    Ll_Mensagem->setObjectName(QStringLiteral("Ll_Mensagem"));
    Ll_Mensagem->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Mensagem->Layout()->addWidget(VertScrollView1);
    VertScrollView1->setObjectName(QStringLiteral("VertScrollView1"));
    VertScrollView1->setMaximumHeight(kAlturaScrollErro);
    VertScrollView1->setWidget(TxtVw_Mensagem);
    TxtVw_Mensagem->setAutoFillBackground(false); // the scroll view turned it on
    TxtVw_Mensagem->setObjectName(QStringLiteral("TxtVw_Mensagem"));
    TxtVw_Mensagem->SetStyleName(QStringLiteral("CorFonte"));
    TxtVw_Mensagem->SetQuebraLinha(true);
    TxtVw_Mensagem->SetGravidade(Qt::AlignLeft | Qt::AlignTop);
    TxtVw_Mensagem->SetPaddingEsquerdo(8);
    TxtVw_Mensagem->setFont(fonte(22));

    Ll_Botoes->setObjectName(QStringLiteral("Ll_Botoes"));
    Ll_Botoes->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Botoes->Layout()->setContentsMargins(8, 12, 8, 4);
    Ll_Botoes->Layout()->setSpacing(12);
    TxtVw_Copiar->setObjectName(QStringLiteral("TxtVw_Copiar"));
    TxtVw_Copiar->setFont(fonte(16));
    TxtVw_Copiar->SetGravidade(Qt::AlignLeft | Qt::AlignVCenter);
    TxtVw_Copiar->SetCorTexto(CorAzul);
    Ll_Botoes->Layout()->addWidget(TxtVw_Copiar, 1);
    Ll_Botoes->Layout()->addWidget(Btn_CorrecaoAut);
    Ll_Botoes->Layout()->addWidget(Btn_Fechar);

    Btn_Fechar->OnClick = [this](QObject *) { Responder(kOk); };
    Btn_CorrecaoAut->OnClick = [this](QObject *) { CorrigirAutomaticamente(); };
    TxtVw_Copiar->OnClick = [this](QObject *) { Copiar(); };
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK::Return || Key == VK::Escape) {
            Key = 0;
            Responder(kOk);
        }
    };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    AplicarDestaque(CorAzul);
}

Tf_ExceptionDashboard2FMX::~Tf_ExceptionDashboard2FMX() = default;

void Tf_ExceptionDashboard2FMX::AplicarDestaque(TAlphaColor pCor)
{
    FCorDestaque = pCor;
    TxtVw_Icone->SetCorTexto(pCor);
    TxtVw_Icone->SetFundo(TPF_GeralCores::ClareiaAlphaColor(pCor, 70));
    // White text, except on a highlight too pale to read it on (the silver).
    const TAlphaColor texto = qGray(CorFmx(pCor).rgb()) > 170 ? 0xFF353535 : 0xFFFFFFFF;
    for (TButtonView *b : {Btn_CorrecaoAut, Btn_Fechar}) {
        b->SetCorTexto(texto);
        b->SetFundo(pCor);
        b->SetBorda(pCor);
        b->SetFundoDestaque(TPF_GeralCores::EscureceAlphaColor(pCor, 15));
    }
}

int Tf_ExceptionDashboard2FMX::AlturaTexto(const QString &pTexto)
{
    const int linhas = qMax<int>(qMax<qsizetype>(1, pTexto.split(QStringLiteral("\r\n")).size()),
                                 int(pTexto.size() / 52 + 1));
    return qMax(72, linhas * 30 + 12);
}

void Tf_ExceptionDashboard2FMX::DimensionarTexto()
{
    AplicarDestaque(FCorDestaque);
    DimensionarAreaTexto(VertScrollView1, TxtVw_Mensagem, Ll_Content->maximumWidth() - 20,
                         AlturaTexto(TxtVw_Mensagem->Text()), kAlturaScrollErro);
}

void Tf_ExceptionDashboard2FMX::Preparar(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem)
{
    setWindowTitle(pTitulo);
    TxtVw_Titulo->SetText(pTitulo);
    TxtVw_SubTitulo->SetText(pSubTitulo);
    TxtVw_SubTitulo->setVisible(!pSubTitulo.trimmed().isEmpty());
    TxtVw_Mensagem->SetText(quebrasDeLinha(pMensagem));
    setResult(0);
    CobrirTela();
}

void Tf_ExceptionDashboard2FMX::Mostrar(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem)
{
    Preparar(pTitulo, pSubTitulo, pMensagem);
    exec();
}

void Tf_ExceptionDashboard2FMX::SetAviso(const QString &AAviso, const QString &ATitulo)
{
    Btn_CorrecaoAut->hide();
    FMetaData = QJsonDocument();
    TxtVw_Icone->SetText(QString(QChar(GlyphInformacao)));
    AplicarDestaque(CorAzul);
    Mostrar(ATitulo, QString(), AAviso);
}

void Tf_ExceptionDashboard2FMX::SetError(const QString &AErro, const QString &ATitulo)
{
    Btn_CorrecaoAut->hide();
    FMetaData = QJsonDocument();
    TxtVw_Icone->SetText(QString(QChar(GlyphAviso)));
    AplicarDestaque(CorVermelha);
    Mostrar(ATitulo, QString(), AErro);
}

void Tf_ExceptionDashboard2FMX::SetException(const std::exception &AException)
{
    TxtVw_Icone->SetText(QString(QChar(GlyphAviso)));
    QString mensagem = ExceptionMessage(AException);
    FMetaData = QJsonDocument();
    FTipoException = 0;
    const TCorrecaoAut &correcao = CorrecaoAut();
    Btn_CorrecaoAut->setVisible(correcao.Verifica && correcao.Verifica(mensagem, FTipoException, FMetaData));

    QString titulo, subtitulo;
    if (dynamic_cast<const TExceptionValidacao *>(&AException)) {
        titulo = QStringLiteral("Validação");
        subtitulo = QStringLiteral("Ocorreu um erro de validação");
        AplicarDestaque(CorLaranja);
    } else if (dynamic_cast<const TExceptionErroInterno *>(&AException)) {
        titulo = QStringLiteral("Erro Interno:");
        subtitulo = QStringLiteral("Informe a Kelvor Sistemas");
        AplicarDestaque(CorVermelha);
    } else if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&AException)) {
        titulo = QStringLiteral("Erro Interno:");
        subtitulo = QStringLiteral("Informe a Kelvor Sistemas - Recurso não disponível!");
        AplicarDestaque(CorLaranja);
    } else {
        titulo = QStringLiteral("Erro não identificado:");
        subtitulo = QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(AException);
        AplicarDestaque(CorPrata);
        if (const QString traducao = TraducaoErro() ? TraducaoErro()(mensagem) : QString(); !traducao.isEmpty())
            mensagem = traducao;
    }
    if (mensagem.mid(15) == QLatin1String("is not a valid date"))
        mensagem = QStringLiteral("Data Inválida!");
    Mostrar(titulo, subtitulo, mensagem);
}

QString Tf_ExceptionDashboard2FMX::TextoCopia() const
{
    QString texto = TxtVw_Titulo->Text() + QStringLiteral("\r\n") + TxtVw_Mensagem->Text();
    if (!TxtVw_SubTitulo->Text().isEmpty())
        texto += QStringLiteral("\r\n") + TxtVw_SubTitulo->Text();
    return texto;
}

void Tf_ExceptionDashboard2FMX::Copiar()
{
    QClipboard *area = QGuiApplication::clipboard();
    if (!area)
        return;
    area->setText(TextoCopia());
    TxtVw_Copiar->SetText(QStringLiteral("Copiado!"));
}

void Tf_ExceptionDashboard2FMX::CorrigirAutomaticamente()
{
    const TCorrecaoAut &correcao = CorrecaoAut();
    const bool reiniciar = correcao.Executa && correcao.Executa(FTipoException, FMetaData);
    if (!reiniciar)
        TPF_Mensagem::Aviso(QStringLiteral("Auto correção executada!"));
    else if (TPF_Mensagem::Confirmacao(QStringLiteral("Auto correção executada!\rDeseja reiniciar o sistema?"))
             && correcao.Reiniciar)
        correcao.Reiniciar();
    Responder(kOk);
}
