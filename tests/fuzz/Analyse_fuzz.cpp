// Any byte string typed as a form, analysed against the test vocabulary.
#include "engine/Formenmanager.h"
#include "store/Programmordner.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Open for the whole run of the fuzzer.
    static const TOffenerProgrammordner Programm = OeffneProgrammordner(DORVALIN_TESTVOKABULAR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFormenmanager M;
    try {
        M.Analysiere(std::string(reinterpret_cast<const char*>(Daten), Groesse));
    } catch (const EADSDatabaseError&) {
        return 0; // the table layer's clear error, e.g. for a key that is too long
    }
    // Every result belongs to a cached entry.
    for (const auto& F : M.Formen) {
        bool ImCache = false;
        for (const auto& V : M.Vokabeln)
            ImCache = ImCache || V->ID == F->VokabelID;
        if (!ImCache) __builtin_trap();
    }
    return 0;
}
