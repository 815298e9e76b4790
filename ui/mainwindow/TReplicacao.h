#pragma once
// Whether the base's replication has stopped: the oldest row of the changes
// table (CHANGE_SATELITE, else CHANGE_CENTRAL) is 5 or more days old. A base
// without either table does not replicate.

class TReplicacao
{
public:
    TReplicacao() = delete;
    static bool Desconectada();
    // The base has a changes table at all.
    static bool Replica();
};
