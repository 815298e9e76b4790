#pragma once
// What the touch screens' image controls offer the picture helpers: they
// are cleared, or told to show a picture file; how they draw it is their own
// business.

#include <QString>

class IPDVImageControl
{
public:
    virtual ~IPDVImageControl() = default;
    virtual void Clear() = 0;
    virtual void LoadFromFile(const QString &pFileName) = 0;
};
