#include "core/util/TPF_Anexo.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>

namespace {

QString anexoMensagemTamanho(const QString &nome)
{
    return QStringLiteral("O Arquivo não pode ser maior que 10mb!\rArquivo: ") + nome;
}

QString anexoNomeSemPasta(const QString &path)
{
    const qsizetype p = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(p + 1);
}

} // namespace

QString TPF_Anexo::GetExtensao(const QString &pFile)
{
    // Only the file name counts: a dot in a folder name is no extension.
    const QString nome = anexoNomeSemPasta(pFile);
    const qsizetype p = nome.lastIndexOf(QLatin1Char('.'));
    if (p < 0)
        return nome.left(4);
    return nome.mid(p + 1, 4);
}

bool TPF_Anexo::VerificaTamanhoMaximo(const QString &pFileName)
{
    const QFileInfo fi(pFileName);
    if (!fi.exists() || !fi.isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    if (fi.size() > TamanhoMaximo)
        throw TExceptionValidacao(anexoMensagemTamanho(fi.fileName()));
    return true;
}

QString TPF_Anexo::NewFile(const QString &pFileName, QByteArray &pAnexo)
{
    QFile f(pFileName);
    if (!QFileInfo(pFileName).isFile() || !f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    pAnexo = f.readAll();
    if (pAnexo.size() > TamanhoMaximo)
        throw TExceptionValidacao(QStringLiteral("O Arquivo não pode ser maior que 10mb!"));
    return anexoNomeSemPasta(pFileName);
}

QString TPF_Anexo::NewFile(const QString &pFileName, TField &pAnexo)
{
    QByteArray conteudo;
    try {
        const QString nome = NewFile(pFileName, conteudo);
        pAnexo.SetAsBytes(conteudo);
        return nome;
    } catch (const TExceptionValidacao &) {
        if (!conteudo.isEmpty())
            pAnexo.SetAsBytes(conteudo); // the field keeps what was loaded; the caller cancels
        throw;
    }
}

bool TPF_Anexo::UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino)
{
    return UnitPDFByList(QStringList{pArquivo1, pArquivo2}, pFileNameDestino);
}

bool TPF_Anexo::UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino)
{
    try {
        // The sources must outlive the writer: their pages are copied lazily.
        std::list<QPDF> origens;
        QPDF destino;
        destino.emptyPDF();
        QPDFPageDocumentHelper paginasDestino(destino);
        for (const QString &arquivo : pArquivos) {
            if (arquivo.isEmpty())
                continue;
            QPDF &origem = origens.emplace_back();
            origem.processFile(QFile::encodeName(arquivo).constData());
            for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(origem).getAllPages())
                paginasDestino.addPage(pagina, false);
        }
        // Written beside the destination first, so a failure never leaves a
        // half-written file under the final name.
        const QString temporario = pFileNameDestino + QStringLiteral(".tmp");
        {
            // The writer keeps the pointer to the name and reads it again while
            // writing, so the encoded name must live as long as the writer.
            const QByteArray nomeTemporario = QFile::encodeName(temporario);
            QPDFWriter w(destino, nomeTemporario.constData());
            w.write();
        }
        QFile::remove(pFileNameDestino);
        if (!QFile::rename(temporario, pFileNameDestino)) {
            QFile::remove(temporario);
            return false;
        }
        return QFileInfo::exists(pFileNameDestino);
    } catch (...) {
        return false;
    }
}
