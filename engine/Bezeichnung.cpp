// The category and the German label of a FormID, for the forms taken from
// the special-forms table and the headword hits.
#include "engine/FormID.h"
#include "engine/Formenmanager.h"
#include "engine/Kasustabelle.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using namespace FormID;

// Label words, indexed by the field value. A trailing or leading blank is part
// of the word; an empty word, and an index past the end, contribute nothing.
constexpr std::array<std::string_view, 7> PERSON = {
    "", "1. Prs. Sg.", "2. Prs. Sg.", "3. Prs. Sg.", "1. Prs. Pl.", "2. Prs. Pl.", "3. Prs. Pl."};

constexpr std::array<std::string_view, 7> TEMPUS_FINIT = {"",         "Präsens ",         "Imperfekt ", "Futur 1 ",
                                                          "Perfekt ", "Plusquamperfekt ", "Futur 2 "};
// The voice word that follows brings its own leading blank, so these words end without one: tense
// 4 with voice 2 reads "Perfekt Passiv". Tenses 2, 5 and 6 have no word here.
constexpr std::array<std::string_view, 7> TEMPUS_INFINITIV = {"", "Präsens", "", "Futur", "Perfekt", "", ""};
constexpr std::array<std::string_view, 7> TEMPUS_PARTIZIP = {"", "Präsens ", "", "Futur ", "Perfekt ", "", ""};

// Finite forms and participle.
constexpr std::array<std::string_view, 3> GENUSVERBI_FINIT = {"", "Aktiv ", "Passiv "};
// Infinitive: a voice of 0 reads as active.
constexpr std::array<std::string_view, 3> GENUSVERBI_INFINITIV = {" Aktiv", " Aktiv", " Passiv"};

constexpr std::array<std::string_view, 3> MODUS = {"", "Indikativ", "Konjunktiv"};

// Participle and gerundive.
constexpr std::array<std::string_view, 4> GENUS_PARTIZIP = {"", "maskulinum", "femininum", "neutrum"};
// The trailing blank separates the gender from the degree word. Degree 1 has an empty word, so
// such a label ends in that blank.
constexpr std::array<std::string_view, 4> GENUS_ADJEKTIV = {"", "maskulinum ", "femininum ", "neutrum "};

constexpr std::array<std::string_view, 4> STEIGERUNG_ADJEKTIV = {"", "", "Komparativ", "Superlativ"};
constexpr std::array<std::string_view, 4> STEIGERUNG_ADVERB = {"", "", " im Komparativ", " im Superlativ"};

// Returns a view of a string literal, so the result outlives the call. A value outside 0 to N - 1
// gives an empty view instead of a read past the array.
template <std::size_t N> std::string_view Wort(const std::array<std::string_view, N>& Tabelle, std::int32_t Wert) {
    return Wert >= 0 && static_cast<std::size_t>(Wert) < N ? Tabelle[Wert] : std::string_view();
}

// The case word of KasusNumerus 1..10; any other value gives the empty word.
std::string_view Kasuswort(std::int32_t F) {
    const std::int32_t k = GetKasusNumerus(F);
    // The field counts from 1 and the table from 0: value 1 reads SLOTS[0], value 10 reads
    // SLOTS[9].
    return k >= 1 && k <= 10 ? Kasustabelle::SLOTS[k - 1].Bezeichnung : std::string_view();
}

// Works in two passes: the mood writes a label first, then a verbal noun, if one is set, replaces
// it. With neither set the result is empty.
std::string Verbbezeichnung(std::int32_t F) {
    const std::string P(Wort(PERSON, GetPersonNumerus(F)));
    const std::string K(Kasuswort(F));
    const std::int32_t Tempus = GetTempus(F);
    const std::int32_t Genus = GetGenus(F);

    std::string L;
    switch (GetModus(F)) {
    case 1:
    case 2:
        // Person 3, tense 1, voice 2 and mood 1 read "3. Prs. Sg. Präsens Passiv Indikativ".
        L = P + " ";
        L += Wort(TEMPUS_FINIT, Tempus);
        L += Wort(GENUSVERBI_FINIT, GetGenusVerbi(F));
        L += Wort(MODUS, GetModus(F));
        break;
    case 3:
        // The tense field tells the two imperatives apart; any other tense leaves the label empty.
        if (Tempus == 1) L = P + " Imperativ I";
        if (Tempus == 2) L = P + " Imperativ II";
        break;
    default:
        break;
    }

    switch (GetVerbalnomen(F)) {
    case 1:
        L = "Partizip ";
        L += Wort(TEMPUS_PARTIZIP, Tempus);
        L += Wort(GENUSVERBI_FINIT, GetGenusVerbi(F));
        L += K + " ";
        L += Wort(GENUS_PARTIZIP, Genus);
        break;
    case 2:
        L = "Infinitiv ";
        L += Wort(TEMPUS_INFINITIV, Tempus);
        L += Wort(GENUSVERBI_INFINITIV, GetGenusVerbi(F));
        break;
    case 3:
        L = "Gerundivum " + K + " ";
        L += Wort(GENUS_PARTIZIP, Genus);
        break;
    case 4:
        L = "Gerundium " + K;
        break;
    case 5:
        // The supine reuses the person field to tell its two forms apart.
        if (GetPersonNumerus(F) == 1) L = "Supinum I";
        if (GetPersonNumerus(F) == 2) L = "Supinum II";
        break;
    default:
        break;
    }
    return L;
}

} // namespace

// Verb fields are tested before the case, because a participle carries both and must count as 1. A
// case without a degree is 2, with a degree 5; 0 means that no category applies.
std::int32_t TFormenmanager::FormKategorie(std::int32_t F) {
    std::int32_t C = 0;
    if (GetPersonNumerus(F) != 0 || GetModus(F) != 0 || GetVerbalnomen(F) != 0)
        C = 1;
    else if (GetKasusNumerus(F) != 0)
        C = GetSteigerung(F) != 0 ? 5 : 2;
    // Tested last so that it overrides what the other fields gave.
    if (IstAdverb(F)) C = 5;
    return C;
}

std::string TFormenmanager::FormBezeichnung(std::int32_t F) {
    switch (FormKategorie(F)) {
    case 1:
        return Verbbezeichnung(F);
    case 2:
        return std::string(Kasuswort(F));
    case 5: {
        // Category 5 holds adverbs as well as adjectives, so adverbs leave here, before the case
        // and gender words are joined.
        if (IstAdverb(F)) return "Adverb" + std::string(Wort(STEIGERUNG_ADVERB, GetSteigerung(F)));
        std::string L(Kasuswort(F));
        L += " ";
        L += Wort(GENUS_ADJEKTIV, GetGenus(F));
        L += Wort(STEIGERUNG_ADJEKTIV, GetSteigerung(F));
        return L;
    }
    default:
        return {};
    }
}
