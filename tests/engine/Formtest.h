// Test helpers for the form generators: entries built in place and the
// generated forms read back as plain values.
#pragma once

#include "engine/Formenmanager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Formtest {

inline std::unique_ptr<TVokabel> Eintrag(std::int32_t Wortart, std::int32_t KonjDekl, const std::string& Vokabel,
                                         const std::string& Form1, const std::string& Form2,
                                         const std::string& Form3 = "", std::int32_t Flags = 0) {
    auto V = std::make_unique<TVokabel>();
    V->ID = 4711;
    V->Vokabel = Vokabel;
    V->Form1 = Form1;
    V->Form2 = Form2;
    V->Form3 = Form3;
    V->SetWortart(Wortart);
    V->SetKonjDekl(KonjDekl);
    V->Attribute |= Flags;
    return V;
}

struct Form {
    std::string Text;
    std::int32_t FormID;
    std::string Bezeichnung;
    bool operator==(const Form&) const = default;
};

inline void PrintTo(const Form& F, std::ostream* os) {
    *os << "{\"" << F.Text << "\", 0x" << std::hex << F.FormID << std::dec << ", \"" << F.Bezeichnung << "\"}";
}

// The generated forms; every one must belong to entry 4711 and be regular.
inline std::vector<Form> Formen(const TFormenmanager& M) {
    std::vector<Form> R;
    for (const auto& F : M.Formen) {
        EXPECT_EQ(F->VokabelID, 4711) << F->Form;
        EXPECT_EQ(F->Variante, 1) << F->Form;
        R.push_back({F->Form, F->FormID, F->Bezeichnung});
    }
    return R;
}

inline std::vector<std::string> Texte(const TFormenmanager& M) {
    std::vector<std::string> R;
    for (const auto& F : M.Formen)
        R.push_back(F->Form);
    return R;
}

} // namespace Formtest
