#pragma once
// The permission modules compiled into the program, in the order a fresh
// SYS_MODULO receives them (the first is this program's own module), and the
// form classes that open without a permission check. Both are built once, on
// first use, and never change afterwards, so any thread may read them.

#include "core/types/Registros.h"

#include <QList>
#include <QStringList>

const QList<TSysModulo> &GSysModulos();
// Form class names, compared with a screen's class name.
const QStringList &GSysModulosExcecoes();
