#pragma once
// The exception classes every layer raises. The application's exception
// handler tells user messages from faults by class alone, so raise the class
// that says what happened and keep the message in the system's own words.

#include <QByteArray>
#include <QString>
#include <exception>

// The root of the system's exceptions: one message text.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message = QString());
    ~Exception() override;

    const QString &Message() const noexcept { return FMessage; }
    void SetMessage(const QString &message);
    const char *what() const noexcept override { return FWhat.constData(); }

    // Name of the most derived class, as logs and error reports show it.
    virtual const char *ClassName() const noexcept { return "Exception"; }

private:
    QString FMessage;
    QByteArray FWhat;
};

#define QS_DECLARE_EXCEPTION(Name, Parent)                                   \
    class Name : public Parent                                               \
    {                                                                        \
    public:                                                                  \
        using Parent::Parent;                                                \
        const char *ClassName() const noexcept override { return #Name; }    \
    };

// A user-facing validation failure: shown unchanged, never logged or reported.
QS_DECLARE_EXCEPTION(TExceptionValidacao, Exception)
// A resource the caller may not use here (e.g. an unregistered worker thread).
QS_DECLARE_EXCEPTION(TExceptionRecursoNaoDisponivel, Exception)
// A message of the point-of-sale order screens; never reported.
QS_DECLARE_EXCEPTION(TExceptionPDVMsg, Exception)
// A sale refused for lack of stock.
QS_DECLARE_EXCEPTION(TExceptionTravaVendaSemEstoque, Exception)
QS_DECLARE_EXCEPTION(TExceptionTravaVendaSemEstoqueOnAgrupamento, TExceptionTravaVendaSemEstoque)
// A second instance of a singleton class was requested.
QS_DECLARE_EXCEPTION(EExceptionSingleton, Exception)
// A programming fault found at run time.
QS_DECLARE_EXCEPTION(EExceptionInternalError, Exception)
// A validation failure of library-level services.
QS_DECLARE_EXCEPTION(EExceptionValidation, Exception)

// The fixed internal-error messages, by ordinal.
enum class TErroInternoMsg : int
{
    ErrIntMsg_ViolacaoSingleton = 0,
    ErrIntMsg_RecursoNaoDisponivel = 1,
    ErrIntMsg_FalhaDeDefinicaoDeClasse = 2,
};

// An internal fault: misuse of transactions and registries, missing files.
class TExceptionErroInterno : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "TExceptionErroInterno"; }

    static TExceptionErroInterno CreateErroInterno(TErroInternoMsg erroInterno);
    static QString MensagemErroInterno(TErroInternoMsg erroInterno);
};

// True for the classes whose message is meant for the user: the handler shows
// them without an error report.
bool IsUserMessageException(const std::exception &e) noexcept;
// True only for TExceptionValidacao: shown without a log line either.
bool IsValidationException(const std::exception &e) noexcept;
// The message of any exception as the system's text (UTF-8 for foreign ones).
QString ExceptionMessage(const std::exception &e);
// The class name of any exception, as the exception log writes it.
QString ExceptionClassName(const std::exception &e);
