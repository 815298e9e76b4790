#pragma once
// Emptiness of a database value as the business rules count it.

class QVariant;

class TPF_Variant
{
public:
    TPF_Variant() = delete;

    // Null, invalid and the empty string are empty; a string of blanks and 0 are not.
    static bool IsEmptyOrNull(const QVariant &pValue);
    static bool IsNotEmptyOrNotNull(const QVariant &pValue);
};
