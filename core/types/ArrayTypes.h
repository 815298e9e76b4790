#pragma once
// The dynamic arrays every area exchanges.

#include <QList>
#include <QString>

using TArrayOfInteger = QList<int>;
using TArrayOfString = QList<QString>;
using TDynamicStringArray = QList<QString>;
