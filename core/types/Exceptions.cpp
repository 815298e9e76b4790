#include "core/types/Exceptions.h"

#include <typeinfo>

Exception::Exception(const QString &message)
{
    SetMessage(message);
}

Exception::~Exception() = default;

void Exception::SetMessage(const QString &message)
{
    FMessage = message;
    FWhat = message.toUtf8();
}

QString TExceptionErroInterno::MensagemErroInterno(TErroInternoMsg erroInterno)
{
    switch (erroInterno) {
    case TErroInternoMsg::ErrIntMsg_ViolacaoSingleton:
        return QStringLiteral("Violação do padrao singleton!");
    case TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel:
        return QStringLiteral("Recurso não Disponível!");
    case TErroInternoMsg::ErrIntMsg_FalhaDeDefinicaoDeClasse:
        return QStringLiteral("Falha na definição de classe!");
    }
    // Only the three ordinals above exist; anything else is a programming fault.
    throw EExceptionInternalError(QStringLiteral("Mensagem de erro interno inválida: %1")
                                      .arg(static_cast<int>(erroInterno)));
}

TExceptionErroInterno TExceptionErroInterno::CreateErroInterno(TErroInternoMsg erroInterno)
{
    return TExceptionErroInterno(MensagemErroInterno(erroInterno));
}

bool IsUserMessageException(const std::exception &e) noexcept
{
    return dynamic_cast<const TExceptionValidacao *>(&e) != nullptr
        || dynamic_cast<const TExceptionPDVMsg *>(&e) != nullptr
        || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&e) != nullptr;
}

bool IsValidationException(const std::exception &e) noexcept
{
    return dynamic_cast<const TExceptionValidacao *>(&e) != nullptr;
}

QString ExceptionMessage(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}

QString ExceptionClassName(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return QString::fromLatin1(own->ClassName());
    return QString::fromLatin1(typeid(e).name());
}
