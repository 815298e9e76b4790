#include "ui/dialogs/T_Download.h"

#include "core/util/THttpRequisicao.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/Tf_Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <memory>

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
                              const QString &TitleProgress, bool CheckFileExists)
{
    try {
        if (CheckFileExists && QFileInfo::exists(DestPathFile)
            && !TPF_Mensagem::Confirmacao(QStringLiteral("Esse arquivo já existe, deseja substitui-lo?")))
            return false;
        std::unique_ptr<Tf_Progress> progresso;
        if (Progress) {
            progresso = std::make_unique<Tf_Progress>();
            progresso->SetTitulo(TitleProgress);
            progresso->SetProgressBarVisivel(true);
            progresso->Show();
            progresso->Progress(nullptr, QFileInfo(DestPathFile).fileName(), 0, 100, TProgressOperacao::ProgressOp_Atualizar);
        }
        const QUrl url(Source);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return false;
        const THttpResposta r = THttpRequisicao::Get(url);
        if (!r.Ok())
            return false;
        QDir().mkpath(QFileInfo(DestPathFile).absolutePath());
        // Written aside and moved in place whole: a failure leaves nothing.
        QSaveFile arquivo(DestPathFile);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(r.Corpo) != r.Corpo.size() || !arquivo.commit())
            return false;
        if (progresso)
            progresso->Progress(nullptr, QFileInfo(DestPathFile).fileName(), 100, 100,
                                TProgressOperacao::ProgressOp_Atualizar);
        return true;
    } catch (...) {
        return false;
    }
}
