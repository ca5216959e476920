/*
 * Builds one dictionary entry in memory and derives its display texts and stems. Word class,
 * inflection class and flags share the integer Attribute: the two setters replace their own bits
 * only, and the texts and stems are chosen through the getters. Both classes must therefore be set
 * before a text or stem is asked for. Nothing is cached, so a change to a public field shows in
 * the next call.
 */
#include "store/Vokabel.h"

#include "platform/Kleinschreibung.h"

#include <algorithm>
#include <utility>

namespace Text {

std::string Trim(const std::string& S) {
    std::size_t Anfang = 0;
    std::size_t Ende = S.size();
    // The cast matters where char is signed: bytes from 128 up, as in UTF-8 umlauts, would be
    // negative there and be cut off as blanks. An all-blank text ends with Anfang == Ende and
    // gives "".
    while (Anfang < Ende && static_cast<unsigned char>(S[Anfang]) <= 32)
        ++Anfang;
    while (Ende > Anfang && static_cast<unsigned char>(S[Ende - 1]) <= 32)
        --Ende;
    return S.substr(Anfang, Ende - Anfang);
}

std::string Klein(const std::string& S) { return KleinAZ(S); }

std::string Weniger(const std::string& S, std::size_t n) {
    // The size test comes first because S.size() - n is unsigned: it would wrap for a short text,
    // and substr would return the whole of it.
    return S.size() <= n ? std::string() : S.substr(0, S.size() - n);
}

} // namespace Text

using Text::EndetMit;
using Text::Weniger;

// --- Mnemonic aids -------------------------------------------------------

void TMerkhilfe::SetText(const std::string& Wert) {
    std::string T = Text::Trim(Wert);
    // A blank value leaves the earlier text in place instead of clearing it.
    if (!T.empty()) Text = std::move(T);
}

void TMerkhilfe::SetSprache(std::int32_t Code) {
    Sprache = (Code >= SPRACHE_DEUTSCH && Code <= SPRACHE_ITALIENISCH) ? Code : SPRACHE_KEINE;
}

// --- Entry ------------------------------------------------------------------

TVokabel::TVokabel() { SetWortart(WA_UNBESTIMMT); }

TVokabel::~TVokabel() = default;

void TVokabel::AddBedeutung(const std::string& Text, const std::string& Zusatz, std::int32_t Gruppe,
                            std::int32_t Position) {
    // The parameter Text does not hide the namespace here: a name before "::" is looked up among
    // namespaces and types only.
    std::string T = Text::Trim(Text);
    std::string Z = Text::Trim(Zusatz);
    // A meaning may join an existing group or open the next one; a higher number falls back to
    // group 1. With groups up to 2, a 3 is kept and a 4 becomes 1. Numbers below 1 are stored as
    // given.
    const std::int32_t Grenze = GetMaxGruppe() + 1;
    if (Gruppe > Grenze) Gruppe = 1;
    if (T.empty()) return;
    auto B = std::make_unique<TBedeutung>();
    B->Text = std::move(T);
    B->Zusatz = std::move(Z);
    B->Gruppe = Gruppe;
    B->Position = Position;
    Bedeutungen.push_back(std::move(B));
}

std::int32_t TVokabel::GetMaxGruppe() const {
    // Starts at 1, so an entry without meanings also reports 1.
    std::int32_t Max = 1;
    for (const auto& B : Bedeutungen)
        Max = std::max(Max, B->Gruppe);
    return Max;
}

void TVokabel::SortBedeutungen() {
    // Passes over adjacent pairs until one makes no swap; equal pairs keep
    // their order.
    bool Getauscht = true;
    while (Getauscht) {
        Getauscht = false;
        // Written as i + 1 < size() because size() - 1 would wrap on an empty list.
        for (std::size_t i = 0; i + 1 < Bedeutungen.size(); ++i) {
            const TBedeutung& A = *Bedeutungen[i];
            const TBedeutung& B = *Bedeutungen[i + 1];
            // Orders by group, then by position. The comparison must stay strict: if equal pairs
            // were swapped too, Getauscht would be set in each pass and the loop would not end.
            if (B.Gruppe < A.Gruppe || (B.Gruppe == A.Gruppe && B.Position < A.Position)) {
                std::swap(Bedeutungen[i], Bedeutungen[i + 1]);
                Getauscht = true;
            }
        }
    }
}

// Clears bits 0-2 before setting them, so class and flags outside them survive. A code that is not
// listed becomes WA_UNBESTIMMT.
void TVokabel::SetWortart(std::int32_t Code) {
    Attribute &= ~0x7;
    switch (Code) {
    case WA_VERB:
    case WA_SUBSTANTIV:
    case WA_ADVERB:
    case WA_ADJEKTIV:
    case WA_PRONOMEN:
        Attribute |= Code;
        break;
    default:
        Attribute |= WA_UNBESTIMMT;
    }
}

// The codes already sit at bits 3-5 and are merged without a shift: 0x8A (noun, KD_A, plural only)
// with KD_O becomes 0x82, then 0xA2. An unknown code leaves the bits at 0, which is KD_KEINE.
void TVokabel::SetKonjDekl(std::int32_t Code) {
    Attribute &= ~0x38;
    switch (Code) {
    case KD_A:
    case KD_E:
    case KD_I:
    case KD_O:
    case KD_U:
    case KD_KONSONANTISCH:
    case KD_GEMISCHT:
        Attribute |= Code;
        break;
    default:
        break;
    }
}

// Attribute is public and can also hold 0 or 7 in these bits; the switches over the word class
// catch both in their default branch.
std::int32_t TVokabel::GetWortart() const { return Attribute & 0x7; }
std::int32_t TVokabel::GetKonjDekl() const { return Attribute & 0x38; }

bool TVokabel::IsDeponens() const { return (Attribute & ATTR_DEPONENS) != 0; }
bool TVokabel::IsPluraletantum() const { return (Attribute & ATTR_PLURALETANTUM) != 0; }
bool TVokabel::IsSingularetantum() const { return (Attribute & ATTR_SINGULARETANTUM) != 0; }
bool TVokabel::IsSemideponens() const { return (Attribute & ATTR_SEMIDEPONENS) != 0; }
bool TVokabel::IsOhnePassiv() const { return (Attribute & ATTR_OHNEPASSIV) != 0; }

void TVokabel::AddMerkhilfe(const std::string& Text, std::int32_t Sprache) {
    std::string T = Text::Trim(Text);
    if (T.empty()) return;
    if (HasMerkhilfe(T, Sprache)) return;
    auto M = std::make_unique<TMerkhilfe>();
    M->SetText(T);
    M->SetSprache(Sprache);
    Merkhilfen.push_back(std::move(M));
}

bool TVokabel::HasMerkhilfe(const std::string& Text, std::int32_t Sprache) const {
    for (const auto& M : Merkhilfen)
        if (M->Text == Text && M->Sprache == Sprache) return true;
    return false;
}

void TVokabel::AddVerweis(const std::string& Stichwort) {
    std::string T = Text::Trim(Stichwort);
    if (!T.empty()) Verweise.Add(T);
}

// --- Display texts ----------------------------------------------------------

std::string TVokabel::GetWortartText() const {
    switch (GetWortart()) {
    case WA_VERB:
        return "Verb";
    case WA_SUBSTANTIV:
        return "Substantiv";
    case WA_ADVERB:
        return "Adverb";
    case WA_ADJEKTIV:
        return "Adjektiv";
    case WA_PRONOMEN:
        return "Pronomen";
    default:
        return "Unbestimmt";
    }
}

namespace {

struct TKlassentext {
    std::int32_t KonjDekl;
    const char* Verb;
    const char* Substantiv;
    const char* Adjektiv;
};

// One row for each of the eight values that the mask 0x38 can leave, so the lookup always finds
// one.
constexpr TKlassentext KLASSENTEXTE[] = {
    {KD_A, "A-Konjugation", "A-Deklination", "O/A-Deklination"},
    {KD_E, "E-Konjugation", "E-Deklination", "Keine Deklination"},
    {KD_I, "I-Konjugation", "I-Deklination", "I-Deklination"},
    {KD_O, "Unbekannt", "O-Deklination", "O/A-Deklination"},
    {KD_U, "Unbekannt", "U-Deklination", "Keine Deklination"},
    {KD_KONSONANTISCH, "Konsonantische Konjugation", "Konsonantische Deklination", "Keine Deklination"},
    {KD_GEMISCHT, "Gemischte Konjugation", "Gemischte Deklination", "Keine Deklination"},
    {KD_KEINE, "Unbekannt", "Keine Deklination", "Keine Deklination"},
};

} // namespace

// Finds the row by inflection class, then the column by word class; word classes without a column
// give "".
std::string TVokabel::GetKonjDeklText() const {
    for (const auto& Zeile : KLASSENTEXTE) {
        if (Zeile.KonjDekl != GetKonjDekl()) continue;
        switch (GetWortart()) {
        case WA_VERB:
            return Zeile.Verb;
        case WA_SUBSTANTIV:
            return Zeile.Substantiv;
        case WA_ADJEKTIV:
            return Zeile.Adjektiv;
        default:
            return "";
        }
    }
    return "";
}

std::string TVokabel::GetFormenText() const {
    std::string T;
    switch (GetWortart()) {
    case WA_VERB:
    case WA_ADJEKTIV:
        T = Form1;
        if (!Form2.empty()) {
            // A gap before a later form is filled so that each form keeps its place: only Form3
            // "c" gives "[n/a], [n/a], c", and "a" with "c" gives "a, [n/a], c". Missing forms at
            // the end are left out.
            if (Form1.empty()) T = "[n/a]";
            T += ", " + Form2;
        }
        if (!Form3.empty()) {
            if (Form1.empty() && Form2.empty())
                T = "[n/a], [n/a]";
            else if (!Form1.empty() && Form2.empty())
                T += ", [n/a]";
            T += ", " + Form3;
        }
        return T;
    case WA_SUBSTANTIV:
        T = Form1;
        if (!Form2.empty()) {
            // The closing dot is added below, so "p" shows as "m./f.".
            const std::string G = Form2 == "p" ? "m./f" : Form2;
            if (T.empty())
                T = "[n/a], " + G + ".";
            else
                T += ", " + G + ".";
        }
        return T;
    case WA_ADVERB:
        T = Form1;
        if (!Form2.empty()) {
            if (!T.empty()) T += ", ";
            T += Form2;
        }
        return T;
    case WA_PRONOMEN:
        if (Form2 == "m") return "m.";
        if (Form2 == "f") return "f.";
        if (Form2 == "n") return "n.";
        if (Form2 == "p") return "m. + f.";
        return "kein Genus";
    default:
        return "";
    }
}

// --- Stems ------------------------------------------------------------------

std::string TVokabel::GetPraesensstamm() const {
    if (GetWortart() != WA_VERB || Form1.empty()) return "";
    // Number of letters in the ending to remove: "-o" or, for a deponent, "-or".
    const std::size_t n = IsDeponens() ? 2 : 1;
    switch (GetKonjDekl()) {
    case KD_A:
        // The a is put back because Form1 has lost it: "laudo" gives "lauda", "hortor" gives
        // "horta". In the E class it is still there: "moneo" gives "mone".
        return Weniger(Form1, n) + "a";
    case KD_E:
    case KD_I:
    case KD_KONSONANTISCH:
    case KD_GEMISCHT:
        return Weniger(Form1, n);
    default:
        return "";
    }
}

std::string TVokabel::GetPerfektstamm() const {
    if (GetWortart() != WA_VERB || IsDeponens()) return "";
    // "laudavi" gives "laudav"; an empty Form2 gives "".
    return Weniger(Form2, 1);
}

std::string TVokabel::GetSupinstamm() const {
    if (GetWortart() != WA_VERB) return "";
    // Deponents and semideponents keep their participle in Form2, other verbs use Form3.
    std::string S = (IsDeponens() || IsSemideponens()) ? Form2 : Form3;
    // " sum" has to go first, or the ending before it would not be seen: "hortatus sum" becomes
    // "hortatus", then "hortatu". A text with none of the endings is returned unchanged.
    if (EndetMit(S, " sum")) S = Weniger(S, 4);
    if (EndetMit(S, "um") || EndetMit(S, "us"))
        S = Weniger(S, 2) + "u";
    else if (EndetMit(S, "a"))
        S = Weniger(S, 1) + "u";
    return S;
}

std::string TVokabel::GetNominalstamm() const {
    const std::int32_t K = GetKonjDekl();
    if (GetWortart() == WA_ADJEKTIV) {
        if (K == KD_O) {
            if (EndetMit(Form2, "a")) return Weniger(Form2, 1);
            if (EndetMit(Form2, "is")) return Weniger(Form2, 2);
            return "";
        }
        if (K == KD_I) {
            // Three forms take the stem from the last ("acre" gives "acr"), a single form loses
            // two letters ("fortis" gives "fort"); other combinations have no stem.
            if (!Form1.empty() && !Form2.empty() && !Form3.empty()) return Weniger(Form3, 1);
            if (!Form1.empty() && Form2.empty() && Form3.empty()) return Weniger(Form1, 2);
            return "";
        }
        return "";
    }
    if (GetWortart() != WA_SUBSTANTIV || Form1.empty()) return "";
    // Form1 is read as the genitive singular here: "domini" gives "domin", "rosae" gives "ros",
    // "regis" gives "reg".
    if (!IsPluraletantum()) {
        if (K == KD_O) return Weniger(Form1, 1);
        if (K == KD_KEINE) return "";
        return Weniger(Form1, 2);
    }
    // Plural-only nouns are cut as genitive plurals, so the ending is longer: "armorum" loses 4
    // letters and gives "arm", "moenium" loses 3 and gives "moen", "maiorum" in the consonant
    // class loses 2 and gives "maior".
    switch (K) {
    case KD_A:
    case KD_E:
    case KD_O:
        return Weniger(Form1, 4);
    case KD_I:
    case KD_U:
    case KD_GEMISCHT:
        return Weniger(Form1, 3);
    case KD_KONSONANTISCH:
        return Weniger(Form1, 2);
    default:
        return "";
    }
}
