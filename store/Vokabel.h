// A vocabulary entry with its meanings, mnemonic aids and cross-references.
#pragma once

#include "platform/Textliste.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Word class codes (bits 0-2 of the attribute word).
enum : std::int32_t {
    WA_VERB = 1,
    WA_SUBSTANTIV = 2,
    WA_UNBESTIMMT = 3,
    WA_ADVERB = 4,
    WA_ADJEKTIV = 5,
    WA_PRONOMEN = 6,
};

// Conjugation/declension class codes (bits 3-5, in place).
enum : std::int32_t {
    KD_KEINE = 0,
    KD_A = 8,
    KD_E = 16,
    KD_I = 24,
    KD_O = 32,
    KD_U = 40,
    KD_KONSONANTISCH = 48,
    KD_GEMISCHT = 56,
};

// Flags of the attribute word.
enum : std::int32_t {
    ATTR_DEPONENS = 0x40,
    ATTR_PLURALETANTUM = 0x80,
    ATTR_SINGULARETANTUM = 0x100,
    ATTR_SEMIDEPONENS = 0x200,
    ATTR_OHNEPASSIV = 0x400,
};

// Language codes of a mnemonic aid.
enum : std::int32_t {
    SPRACHE_KEINE = 0,
    SPRACHE_DEUTSCH = 1,
    SPRACHE_ENGLISCH = 2,
    SPRACHE_FRANZOESISCH = 3,
    SPRACHE_SPANISCH = 4,
    SPRACHE_ITALIENISCH = 5,
};

class TBedeutung {
public:
    std::string Text;   // trimmed, never empty
    std::string Zusatz; // note shown after the meaning, trimmed
    std::int32_t Gruppe = 0;
    std::int32_t Position = 0;
};

class TMerkhilfe {
public:
    std::string Text;
    std::int32_t Sprache = 0;

    void SetText(const std::string& Wert);
    void SetSprache(std::int32_t Code);
};

class TVokabel {
public:
    TVokabel(); // an empty entry of word class 3
    ~TVokabel();
    TVokabel(const TVokabel&) = delete;
    TVokabel& operator=(const TVokabel&) = delete;

    std::int32_t ID = 0;
    std::string Vokabel;
    std::vector<std::unique_ptr<TBedeutung>> Bedeutungen;
    std::string Form1;
    std::string Form2;
    std::string Form3;
    std::int32_t Attribute = 0;
    std::vector<std::unique_ptr<TMerkhilfe>> Merkhilfen;
    TSortierteTextliste Verweise;

    void AddBedeutung(const std::string& Text, const std::string& Zusatz, std::int32_t Gruppe, std::int32_t Position);
    std::int32_t GetMaxGruppe() const;
    void SortBedeutungen();

    void SetWortart(std::int32_t Code);
    void SetKonjDekl(std::int32_t Code);
    std::int32_t GetWortart() const;
    std::int32_t GetKonjDekl() const;

    bool IsDeponens() const;
    bool IsSemideponens() const;
    bool IsPluraletantum() const;
    bool IsSingularetantum() const;
    bool IsOhnePassiv() const;

    void AddMerkhilfe(const std::string& Text, std::int32_t Sprache);
    bool HasMerkhilfe(const std::string& Text, std::int32_t Sprache) const;
    void AddVerweis(const std::string& Stichwort);

    std::string GetWortartText() const;
    std::string GetKonjDeklText() const;
    std::string GetFormenText() const;

    // The four stems; the empty text means that the form cannot be built.
    std::string GetPraesensstamm() const;
    std::string GetPerfektstamm() const;
    std::string GetSupinstamm() const;
    std::string GetNominalstamm() const;
};

// Text helpers shared by the store and the engine.
namespace Text {
// Removes blanks and control characters (bytes 0 to 32) at both ends.
std::string Trim(const std::string& S);
// Lower-cases the letters A-Z only.
std::string Klein(const std::string& S);
// S without its last n characters (empty when S has n characters or fewer).
std::string Weniger(const std::string& S, std::size_t n);
// Exact, case-sensitive test of the last characters.
inline bool EndetMit(std::string_view S, std::string_view Ende) { return S.ends_with(Ende); }
// Splits S at every Trenner, keeping empty pieces and the text after the last
// one ("" is one empty piece); the pieces view S's text. Stuecke receives the
// first pieces, as many as it holds; the result is the number of all pieces.
inline std::size_t Teile(std::string_view S, char Trenner, std::span<std::string_view> Stuecke) {
    std::size_t Anzahl = 0;
    for (;;) {
        const std::size_t Stelle = S.find(Trenner);
        if (Anzahl < Stuecke.size()) Stuecke[Anzahl] = S.substr(0, Stelle);
        ++Anzahl;
        if (Stelle == std::string_view::npos) return Anzahl;
        S.remove_prefix(Stelle + 1);
    }
}
// Every piece of S, split as above.
inline std::vector<std::string_view> Teile(std::string_view S, char Trenner) {
    std::vector<std::string_view> Stuecke(Teile(S, Trenner, {}));
    Teile(S, Trenner, Stuecke);
    return Stuecke;
}
} // namespace Text
