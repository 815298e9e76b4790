#pragma once
// The trace hook of the data layer. A connection with a hook installed reports
// every prepare, execute and transaction action to it; the per-thread default
// database writes these lines to its SQL trace file. The hook receives the
// class of the reporting object, its name and the message; parameter values
// arrive already masked where their names look like secrets.

#include <QString>

#include <functional>

using FbTraceHook = std::function<void(const QString &className, const QString &objectName, const QString &message)>;

// True for parameter or setting names whose values must never be written out
// (passwords, secrets, tokens).
bool FbIsSecretName(const QString &name);
