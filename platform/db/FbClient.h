#pragma once
// Internal to platform/db: the Firebird client's OO interfaces. Only the .cpp
// files of this folder include it, so the rest of the program never sees the
// client headers.
//
// We use the client's OO API (firebird/Interface.h) rather than the legacy C
// API: it reports statement kinds and message metadata directly, gives one
// status object per call instead of global status vectors, and exposes the
// embedded engine through the same provider as a remote server.

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>

namespace qsfb {

Firebird::IMaster *Master();
Firebird::IUtil *Util();
// The dispatcher provider, shared by the whole process.
Firebird::IProvider *Provider();

// One status object per call, disposed on every path.
class Status
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
    Firebird::ThrowStatusWrapper *operator&() { return &FWrapper; }
    Firebird::ThrowStatusWrapper *get() { return &FWrapper; }

private:
    Firebird::IStatus *FStatus;
    Firebird::ThrowStatusWrapper FWrapper;
};

// Turns the client's exception (not a std::exception) into EFbError.
[[noreturn]] void RaiseFb(const Firebird::FbException &e);

// Releases a reference-counted interface on every path.
template <class T>
struct Ref
{
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *ptr) : p(ptr) {}
    ~Ref() { reset(); }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&o) noexcept : p(o.p) { o.p = nullptr; }
    Ref &operator=(Ref &&o) noexcept
    {
        if (this != &o) {
            reset();
            p = o.p;
            o.p = nullptr;
        }
        return *this;
    }
    void reset(T *ptr = nullptr)
    {
        if (p)
            p->release();
        p = ptr;
    }
    T *release_() { T *r = p; p = nullptr; return r; }
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// Clumplet writer for DPB/TPB/BPB buffers in the classic tagged format.
class ParamBuffer
{
public:
    explicit ParamBuffer(unsigned char version) { FData.append(char(version)); }
    void Tag(unsigned char tag) { FData.append(char(tag)); }
    void String(unsigned char tag, const QByteArray &value)
    {
        FData.append(char(tag));
        FData.append(char(qMin<qsizetype>(value.size(), 255)));
        FData.append(value.left(255));
    }
    void Int(unsigned char tag, int value)
    {
        FData.append(char(tag));
        FData.append(char(4));
        for (int i = 0; i < 4; ++i)
            FData.append(char((value >> (8 * i)) & 0xFF));
    }
    const unsigned char *Data() const { return reinterpret_cast<const unsigned char *>(FData.constData()); }
    unsigned Size() const { return unsigned(FData.size()); }
    const QByteArray &Bytes() const { return FData; }

private:
    QByteArray FData;
};

} // namespace qsfb
