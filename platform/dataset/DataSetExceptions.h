#pragma once
// Errors raised by the dataset layer. They derive from the system's Exception
// root so that the application's handler shows their messages like any other.

#include "core/types/Exceptions.h"

// A misuse of a dataset or field: closed dataset, wrong state, bad value,
// unknown field, duplicated definition, unreadable stream.
QS_DECLARE_EXCEPTION(EDatabaseError, Exception)
// A silent abort: a Before* handler raises it to stop the operation without
// any message reaching the user.
QS_DECLARE_EXCEPTION(EAbort, Exception)
// Argument errors of library services (a wrong or missing argument).
QS_DECLARE_EXCEPTION(EArgumentException, Exception)
QS_DECLARE_EXCEPTION(EArgumentNilException, EArgumentException)
