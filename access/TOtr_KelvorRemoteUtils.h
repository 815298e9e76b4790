#pragma once
// The remote-update helper the login forms call. This server receives no
// remote updates, so swapping pending program files and the post-login run
// have nothing to do.

class QObject;

class TOtr_KelvorRemoteUtils
{
public:
    TOtr_KelvorRemoteUtils() = delete;
    static void RenameEXE(QObject *Sender) { (void)Sender; }
    static void Execute() {}
};
