#pragma once
// Callback types. The first parameter of most is the object that raises the
// event; handlers are plain callables so that any object may listen.

#include "core/types/TipoComum.h"

#include <QString>

#include <exception>
#include <functional>

class QObject;

using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;
using TAbsStartProgressEvent = std::function<void(QObject *pSender, TProgressOperacao pOperacao)>;
using TAbsProgressEvent =
    std::function<void(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)>;
using TAbsMensageEvent = std::function<void(QObject *pSender, const QString &pMensagem, TMensageTipo pTipo)>;
using TAbsErrorEvent = std::function<void(QObject *pSender, const std::exception &E, const QString &pMensagem)>;
using TAbsCancelEvent = std::function<void(QObject *pSender)>;
using TAbsStartEvent = std::function<void(QObject *pSender)>;
using TAbsCountChangeEvent = std::function<void(QObject *pSender, int pCountOld, int pCountNew)>;
using TAbsIntegerEvent = std::function<void(int pInt)>;
using TabsSimpleEvent = std::function<void()>;

// A unit of work to run later.
using TAbsRunnable = std::function<void()>;
using TAbsStringEvent = std::function<void(const QString &)>;
