// Entries and a small runner for the tests of the verb generators.
#pragma once

#include "engine/Formenmanager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace verbtest {

// One dictionary entry as plain data. An empty string marks a form the entry lacks, and Flags may
// be left out for an entry without special attributes. The pointers refer to string literals, so
// the struct owns nothing.
struct Verb {
    const char* Kopf;
    const char* Form1;
    const char* Form2;
    const char* Form3;
    std::int32_t KonjDekl;
    std::int32_t Flags = 0;
};

inline constexpr std::int32_t ID = 4711;

inline const Verb LAUDARE{"laudare", "laudo", "laudavi", "laudatum", KD_A};
inline const Verb MONERE{"monere", "moneo", "monui", "monitum", KD_E};
inline const Verb AUDIRE{"audire", "audio", "audivi", "auditum", KD_I};
inline const Verb REGERE{"regere", "rego", "rexi", "rectum", KD_KONSONANTISCH};
inline const Verb CAPERE{"capere", "capio", "cepi", "captum", KD_GEMISCHT};
// Deponents keep their perfect with "sum" in Form2 and leave Form3 empty, so a generator has to
// take the participle from Form2.
inline const Verb HORTARI{"hortari", "hortor", "hortatus sum", "", KD_A, ATTR_DEPONENS};
inline const Verb VERERI{"vereri", "vereor", "veritus sum", "", KD_E, ATTR_DEPONENS};
inline const Verb LARGIRI{"largiri", "largior", "largitus sum", "", KD_I, ATTR_DEPONENS};
inline const Verb SEQUI{"sequi", "sequor", "secutus sum", "", KD_KONSONANTISCH, ATTR_DEPONENS};
inline const Verb PATI{"pati", "patior", "passus sum", "", KD_GEMISCHT, ATTR_DEPONENS};
inline const Verb AUDERE{"audere", "audeo", "ausus sum", "", KD_E, ATTR_SEMIDEPONENS};
inline const Verb VENIRE{"venire", "venio", "veni", "ventum", KD_I, ATTR_OHNEPASSIV};
// Class O has no present stem; no Form2 and Form3: no perfect or supine stem.
inline const Verb OHNE_STAEMME{"esse", "sum", "", "", KD_O};

// Flags are ORed in last, so attribute bits that are already set when SetWortart and SetKonjDekl
// have run stay set.
inline std::unique_ptr<TVokabel> Baue(const Verb& V) {
    auto E = std::make_unique<TVokabel>();
    E->ID = ID;
    E->Vokabel = V.Kopf;
    E->Form1 = V.Form1;
    E->Form2 = V.Form2;
    E->Form3 = V.Form3;
    E->SetWortart(WA_VERB);
    E->SetKonjDekl(V.KonjDekl);
    E->Attribute |= V.Flags;
    return E;
}

using Generator = void (TFormenmanager::*)(const TVokabel&, std::int32_t);

struct Ergebnis {
    std::string Form;
    std::int32_t FormID;
    std::string Bezeichnung;
    std::int32_t Variante;
    std::int32_t VokabelID;
    // Compares all five fields, so one EXPECT_EQ on two vectors also checks order and count.
    bool operator==(const Ergebnis&) const = default;
};

// Runs one generator on a fresh manager, so no results of an earlier call mix in. The values are
// copied into R because the entry and the manager both end with this function.
inline std::vector<Ergebnis> Erzeuge(Generator G, const Verb& V, std::int32_t Maske) {
    const auto E = Baue(V);
    TFormenmanager M;
    (M.*G)(*E, Maske);
    std::vector<Ergebnis> R;
    for (const auto& F : M.Formen)
        R.push_back({F->Form, F->FormID, F->Bezeichnung, F->Variante, F->VokabelID});
    return R;
}

// One field of every result, in order.
template <auto Feld> auto Spalte(const std::vector<Ergebnis>& R) {
    // Applying .* to a temporary yields an rvalue reference (std::string&& for Form), which a
    // vector cannot hold; remove_cvref_t leaves the plain type.
    std::vector<std::remove_cvref_t<decltype(Ergebnis{}.*Feld)>> T;
    T.reserve(R.size());
    for (const auto& E : R)
        T.push_back(E.*Feld);
    return T;
}
inline auto Texte(const std::vector<Ergebnis>& R) { return Spalte<&Ergebnis::Form>(R); }
inline auto IDs(const std::vector<Ergebnis>& R) { return Spalte<&Ergebnis::FormID>(R); }
inline auto Bezeichnungen(const std::vector<Ergebnis>& R) { return Spalte<&Ergebnis::Bezeichnung>(R); }
inline auto Varianten(const std::vector<Ergebnis>& R) { return Spalte<&Ergebnis::Variante>(R); }

// The six finite labels: person word + " " + tense word + " " + voice + mood suffix.
inline std::vector<std::string> Personenlabels(const std::string& Rest) {
    // Each prefix ends in a blank, so Rest must begin without one. The order matches Personen:
    // label i belongs to Basis + i + 1, counting i from 0.
    std::vector<std::string> T;
    for (const char* P :
         {"1. Prs. Sg. ", "2. Prs. Sg. ", "3. Prs. Sg. ", "1. Prs. Pl. ", "2. Prs. Pl. ", "3. Prs. Pl. "})
        T.push_back(P + Rest);
    return T;
}

// Base + 1 .. base + 6.
inline std::vector<std::int32_t> Personen(std::int32_t Basis) {
    // Personen(100) gives 101 to 106, singular persons first when paired with Personenlabels.
    std::vector<std::int32_t> T;
    for (std::int32_t i = 1; i <= 6; ++i)
        T.push_back(Basis + i);
    return T;
}

} // namespace verbtest
