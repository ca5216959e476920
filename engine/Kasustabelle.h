// Inside the engine: the ten case slots, the genders and the cells of the
// declension tables shared by the noun, pronoun, adjective and participle
// generators and the labels.
#pragma once

#include "engine/FormID.h"
#include "engine/Formenmanager.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kasustabelle {

struct Kasusslot {
    std::int32_t Bits;            // the KasusNumerus bits of the FormID
    std::string_view Bezeichnung; // the case word, no trailing blank
};

// The slots in their fixed order; slot i (1..10) is SLOTS[i - 1].
inline constexpr std::array<Kasusslot, 10> SLOTS = {{
    {FormID::NOM_SG, "Nominativ Sg."},
    {FormID::GEN_SG, "Genitiv Sg."},
    {FormID::DAT_SG, "Dativ Sg."},
    {FormID::AKK_SG, "Akkusativ Sg."},
    {FormID::ABL_SG, "Ablativ Sg."},
    {FormID::NOM_PL, "Nominativ Pl."},
    {FormID::GEN_PL, "Genitiv Pl."},
    {FormID::DAT_PL, "Dativ Pl."},
    {FormID::AKK_PL, "Akkusativ Pl."},
    {FormID::ABL_PL, "Ablativ Pl."},
}};

// The case selector: slot i (1..10) is made when KasusNumerus of the Maske
// is 0 or i; 11 to 15 select nothing.
inline constexpr bool Gewaehlt(std::int32_t Maske, std::size_t Slot) {
    const std::int32_t k = FormID::GetKasusNumerus(Maske);
    return k == 0 || static_cast<std::size_t>(k) == Slot;
}

// The gender that a Maske asks for: 1 masculine, 2 feminine, any other value
// neuter. Spalte is its column in the tables (masculine, feminine, neuter),
// Wort its word in the labels.
struct Geschlecht {
    std::size_t Spalte;
    std::int32_t Bits;
    const char* Wort;
};

inline constexpr Geschlecht GeschlechtAus(std::int32_t Maske) {
    switch (FormID::GetGenus(Maske)) {
    case 1:
        return {0, FormID::MASKULINUM, "maskulinum"};
    case 2:
        return {1, FormID::FEMININUM, "femininum"};
    default:
        return {2, FormID::NEUTRUM, "neutrum"};
    }
}

// Where the text of a table cell comes from.
enum class Quelle {
    Stamm,              // the declension stem followed by the cell's ending
    Stichwort,          // the headword itself
    Form1,              // the stored first form
    Form2,              // the stored second form
    Form3,              // the stored third form
    Form2OderStichwort, // Form2, or the headword when Form2 is empty
    Form3OderStichwort, // Form3, or the headword when Form3 is empty
};

struct Zelle {
    Quelle Herkunft = Quelle::Stamm;
    std::string_view Endung = {};

    constexpr Zelle(const char* E) : Endung(E) {}
    constexpr Zelle(Quelle Q) : Herkunft(Q) {}
};

inline constexpr Zelle STICHWORT{Quelle::Stichwort};
inline constexpr Zelle FORM1{Quelle::Form1};
inline constexpr Zelle FORM2{Quelle::Form2};
inline constexpr Zelle FORM3{Quelle::Form3};
inline constexpr Zelle FORM2_SONST_STICHWORT{Quelle::Form2OderStichwort};
inline constexpr Zelle FORM3_SONST_STICHWORT{Quelle::Form3OderStichwort};

// A generated text in two parts: what it builds on and the ending after it.
struct Formtext {
    std::string_view Anfang = {};
    std::string_view Endung = {};
    bool Leer() const { return Anfang.empty() && Endung.empty(); }
};

// The text of a cell for the entry V with declension stem S.
inline Formtext Zellentext(const Zelle& Z, const TVokabel& V, const std::string& S) {
    switch (Z.Herkunft) {
    case Quelle::Stamm:
        return {S, Z.Endung};
    case Quelle::Stichwort:
        return {V.Vokabel};
    case Quelle::Form1:
        return {V.Form1};
    case Quelle::Form2:
        return {V.Form2};
    case Quelle::Form3:
        return {V.Form3};
    case Quelle::Form2OderStichwort:
        return {V.Form2.empty() ? V.Vokabel : V.Form2};
    case Quelle::Form3OderStichwort:
        return {V.Form3.empty() ? V.Vokabel : V.Form3};
    }
    return {};
}

// Appends one generated form (Variante 1) of the entry V to the results,
// unless the search leaves its text out; only then is its label made.
template <typename Bezeichnung>
void Anhaengen(TFormenmanager& M, const TVokabel& V, std::int32_t Id, Formtext T, Bezeichnung&& B) {
    if (!M.Behalten(T.Anfang, T.Endung)) return;
    auto F = TLatForm::CreateMit(V.ID, Id, B());
    F->Form.assign(T.Anfang).append(T.Endung);
    M.Formen.push_back(std::move(F));
}

} // namespace Kasustabelle
