#include "ui/dialogs/Tf_ShowMemoContent.h"

#include "core/data/TMemoLookup.h"
#include "core/types/Registros.h"
#include "core/types/TemasSistema.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/links/T_ButtonMemoLink.h"

#include "ui_Tf_ShowMemoContent.h"

#include <QKeyEvent>

namespace {
// The viewer opens from its memo's eye; by class name it opens empty.
const bool kRegistrado = [] {
    TRegistroForms::Registrar<Tf_ShowMemoContent>(QStringLiteral("Tf_ShowMemoContent"));
    return true;
}();
} // namespace

Tf_ShowMemoContent::Tf_ShowMemoContent(QWidget *AOwner)
    : TModalEscurecer(AOwner), FUi(std::make_unique<Ui::Tf_ShowMemoContent>())
{
    FUi->setupUi(this);
    setObjectName(QStringLiteral("f_ShowMemoContent"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setProperty("KeyPreview", true);
    memo_main = FUi->memo_main;
    lbl_exit = FUi->lbl_exit;
    RzLabel1 = FUi->RzLabel1;
    memo_main->SetTag(-1);
    lbl_exit->SetTag(-702);
    RzLabel1->SetTag(-702);
    lbl_exit->OnClick = [this](QObject *s) { lbl_exitClick(s); };
    RzLabel1->OnClick = [this](QObject *s) { lbl_exitClick(s); };
    OnShow = [this](QObject *s) { FormShow(s); };
    FormCreate();
}

Tf_ShowMemoContent::~Tf_ShowMemoContent() = default;

void Tf_ShowMemoContent::FormCreate()
{
    FLabelSearchDB = new T_LinkSearchMemoDB(memo_main);
    FLabelSearchDB->setProperty("Transparent", true);
    FLabelSearchDB->setProperty("BorderColor", TPF_Interface::Cor(GCoresSistema().CorTitulo));
    FLabelSearchDB->raise();
    FTipoObs = TObservacaoTipo::ObsTp_Geral;
}

void Tf_ShowMemoContent::FormShow(QObject *)
{
    if (FTipoObs != TObservacaoTipo::ObsTp_Geral && !TMemoLookup::Of(memo_main))
        new TMemoLookup(memo_main, FTipoObs);
    if (GCoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        TPF_Interface::SetupInterface(this);
    QFont f = memo_main->font();
    f.setPointSize(10);
    memo_main->setFont(f);
    FLabelSearchDB->setPosicao();
}

void Tf_ShowMemoContent::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        reject();
    }
}

void Tf_ShowMemoContent::keyPressEvent(QKeyEvent *e)
{
    int key = e->key();
    FormKeyDown(this, key, e->modifiers());
    if (key != 0)
        TModalEscurecer::keyPressEvent(e);
}

void Tf_ShowMemoContent::lbl_exitClick(QObject *)
{
    accept();
}
