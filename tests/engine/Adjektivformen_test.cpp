// Declension and comparison of adjectives and the adverbs formed from them.
#include "engine/Formenmanager.h"
#include "tests/engine/Formtest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Formtest::Form;
using Texte = std::vector<std::string>;

// The adjectives of these tests, by headword.
std::unique_ptr<TVokabel> Adjektiv(const std::string& Name) {
    // Name is the key the tests use and may differ from the headword, so one headword can appear
    // twice with different forms: "bonus" and "bonus_ohne_Form3" both build an entry for bonus,
    // the second without its neuter.
    struct Zeile {
        const char* Name;
        // Decides which endings the generator can use. The rows for vetus and arduus carry classes
        // for which the tests expect empty texts.
        std::int32_t KonjDekl;
        // For adjectives with separate gender forms, Form1 to Form3 hold the masculine, feminine
        // and neuter nominative. For felix, prudens and vetus, Form1 holds the genitive and the
        // other two stay empty.
        const char *Vokabel, *Form1, *Form2, *Form3;
    };
    // Searched from the top, so a second row with the same Name would never be reached.
    static const Zeile EINTRAEGE[] = {
        {"bonus", KD_O, "bonus", "bonus", "bona", "bonum"},
        {"bonus_ohne_Form3", KD_O, "bonus", "bonus", "bona", ""},
        {"idoneus", KD_O, "idoneus", "idoneus", "idonea", "idoneum"},
        {"benevolus", KD_O, "benevolus", "benevolus", "benevola", "benevolum"},
        {"pulcher", KD_O, "pulcher", "pulcher", "pulchra", "pulchrum"},
        {"fortis", KD_I, "fortis", "fortis", "fortis", "forte"},
        {"acer", KD_I, "acer", "acer", "acris", "acre"},
        {"felix", KD_I, "felix", "felicis", "", ""},
        {"prudens", KD_I, "prudens", "prudentis", "", ""},
        {"vetus", KD_KONSONANTISCH, "vetus", "veteris", "", ""}, // no declension stem
        {"arduus", KD_A, "arduus", "arduus", "ardua", "arduum"}, // a class without stem
    };
    // The comparison is by content, because Name is a std::string. The entry receives Z.Vokabel as
    // its headword, not the key, so labels such as "Adverb (von fortis)" follow the Vokabel
    // column.
    for (const auto& Z : EINTRAEGE)
        if (Name == Z.Name) return Formtest::Eintrag(WA_ADJEKTIV, Z.KonjDekl, Z.Vokabel, Z.Form1, Z.Form2, Z.Form3);
    // ADD_FAILURE marks the test as failed but lets the function go on. The fatal FAIL() contains
    // a plain return and would not compile in a function that returns a value.
    ADD_FAILURE() << "no test adjective " << Name;
    // The callers dereference the result without a check, so an unknown name yields an entry with
    // empty texts instead of a null pointer.
    return Formtest::Eintrag(WA_ADJEKTIV, KD_KEINE, "", "", "");
}

// The position gives the case code: slot i stands for code i + 1, stored in steps of 0x2000,
// singular before plural. "Akkusativ Sg." is slot 3, hence 0x8000, and "Genitiv Pl." is slot 6,
// hence 0xE000. Reordering the list would break the labels and FormIDs expected by the declension
// tests.
const std::array<std::string, 10> KASUS = {"Nominativ Sg.", "Genitiv Sg.", "Dativ Sg.", "Akkusativ Sg.", "Ablativ Sg.",
                                           "Nominativ Pl.", "Genitiv Pl.", "Dativ Pl.", "Akkusativ Pl.", "Ablativ Pl."};

using Generator = void (TFormenmanager::*)(const TVokabel&, std::int32_t);

// One declension call over all ten cases: FormID i = Bits + the case bits of
// slot i, label i = the case word + " " + Nachsatz.
struct Deklination {
    // Becomes the last part of the test name, so it may hold only letters, digits and underscores
    // and must be unique within its instantiation. "fortis_m" can occur under both Positiv and
    // Komparativ because the prefixes differ.
    const char* Name;
    // A key of the table in Adjektiv, not necessarily a headword.
    const char* Eintrag;
    // A member pointer, so that a row can also call one generator directly, as
    // bonus_ohne_Steigerung does with GeneriereAdjektivPositiv.
    Generator Aufruf;
    // The selector handed to the generator, with the case field left at zero to ask for all ten
    // cases. It can differ from Bits: a mask with a degree but no gender, such as 0x80000, is
    // expected to give the neuter, 0xE0000.
    std::int32_t Maske;
    // Gender and degree as they must appear in each resulting FormID: 0x20000, 0x40000 and 0x60000
    // for masculine, feminine and neuter, plus 0x80000, 0x100000 or 0x180000 for positive,
    // comparative and superlative. The feminine comparative is thus 0x140000.
    std::int32_t Bits;
    const char* Nachsatz;
    // Ten texts in the order of KASUS. A slot without a form is written as "" and not left out,
    // because the generator still delivers an entry with FormID and label for it.
    Texte Erwartet;
};

// GoogleTest finds this overload through the namespace of Deklination, so it must stay beside the
// struct. Without it, a failing case would print the raw bytes of the parameter.
void PrintTo(const Deklination& D, std::ostream* os) { *os << D.Name; }

class Adjektivdeklination : public testing::TestWithParam<Deklination> {};

// Runs once for each row of the three instantiations below. For slot 3 of bonus_f it expects
// "bonam", 0xC0000 + 0x8000 = 0xC8000 and "Akkusativ Sg. femininum".
TEST_P(Adjektivdeklination, ZehnFormenInSlotfolge) {
    const Deklination& D = GetParam();
    auto V = Adjektiv(D.Eintrag);
    TFormenmanager M;
    (M.*D.Aufruf)(*V, D.Maske);
    std::vector<Form> Erwartet;
    // The case code starts at 1, since a zero case field means that no case was chosen. The cast
    // is needed because i makes the product a std::size_t, which braces would not narrow to the
    // 32-bit FormID. KASUS is indexed without a bounds check, so a row must not list more than ten
    // texts.
    for (std::size_t i = 0; i < D.Erwartet.size(); ++i)
        Erwartet.push_back(
            {D.Erwartet[i], D.Bits + static_cast<std::int32_t>(0x2000 * (i + 1)), KASUS[i] + " " + D.Nachsatz});
    // Comparing whole vectors also checks the number and order of the forms, so an extra, missing
    // or swapped slot fails.
    EXPECT_EQ(Formtest::Formen(M), Erwartet);
}

// The general entry point, which takes the degree from the mask; the same method serves the single
// cases and the adverbs further down.
constexpr Generator ADJEKTIV = &TFormenmanager::GeneriereAdjektivformen;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positiv, Adjektivdeklination, testing::Values(
    Deklination{"bonus_m", "bonus", ADJEKTIV, 0xA0000, 0xA0000, "maskulinum",
                {"bonus", "boni", "bono", "bonum", "bono", "boni", "bonorum", "bonis", "bonos", "bonis"}},
    Deklination{"bonus_f", "bonus", ADJEKTIV, 0xC0000, 0xC0000, "femininum",
                {"bona", "bonae", "bonae", "bonam", "bona", "bonae", "bonarum", "bonis", "bonas", "bonis"}},
    Deklination{"bonus_n", "bonus", ADJEKTIV, 0x80000, 0xE0000, "neutrum",
                {"bonum", "boni", "bono", "bonum", "bono", "bona", "bonorum", "bonis", "bona", "bonis"}},
    Deklination{"bonus_ohne_Form3_n", "bonus_ohne_Form3", ADJEKTIV, 0xE0000, 0xE0000, "neutrum",
                {"", "boni", "bono", "bonum", "bono", "bona", "bonorum", "bonis", "bona", "bonis"}},
    Deklination{"fortis_m", "fortis", ADJEKTIV, 0xA0000, 0xA0000, "maskulinum",
                {"fortis", "fortis", "forti", "fortem", "forti", "fortes", "fortium", "fortibus", "fortes", "fortibus"}},
    Deklination{"fortis_n", "fortis", ADJEKTIV, 0xE0000, 0xE0000, "neutrum",
                {"forte", "fortis", "forti", "forte", "forti", "fortia", "fortium", "fortibus", "fortia", "fortibus"}},
    Deklination{"felix_f", "felix", ADJEKTIV, 0xC0000, 0xC0000, "femininum",
                {"felix", "felicis", "felici", "felicem", "felici", "felices", "felicium", "felicibus", "felices", "felicibus"}},
    Deklination{"felix_n", "felix", ADJEKTIV, 0x80000, 0xE0000, "neutrum",
                {"felix", "felicis", "felici", "felix", "felici", "felicia", "felicium", "felicibus", "felicia", "felicibus"}},
    // Called directly with no degree: no Steigerung bits.
    Deklination{"bonus_ohne_Steigerung", "bonus", &TFormenmanager::GeneriereAdjektivPositiv, 0x20000, 0x20000, "maskulinum",
                {"bonus", "boni", "bono", "bonum", "bono", "boni", "bonorum", "bonis", "bonos", "bonis"}},
    Deklination{"ohne_Stamm", "vetus", ADJEKTIV, 0xA0000, 0xA0000, "maskulinum",
                {"", "", "", "", "", "", "", "", "", ""}}),
    [](const testing::TestParamInfo<Deklination>& I) { return std::string(I.param.Name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Komparativ, Adjektivdeklination, testing::Values(
    Deklination{"fortis_m", "fortis", ADJEKTIV, 0x120000, 0x120000, "maskulinum Komparativ",
                {"fortior", "fortioris", "fortiori", "fortiorem", "fortiore", "fortiores", "fortiorum", "fortioribus", "fortiores", "fortioribus"}},
    Deklination{"fortis_n", "fortis", ADJEKTIV, 0x100000, 0x160000, "neutrum Komparativ",
                {"fortius", "fortioris", "fortiori", "fortius", "fortiore", "fortiora", "fortiorum", "fortioribus", "fortiora", "fortioribus"}},
    Deklination{"benevolus_f", "benevolus", ADJEKTIV, 0x140000, 0x140000, "femininum Komparativ",
                {"benevolentior", "benevolentioris", "benevolentiori", "benevolentiorem", "benevolentiore",
                 "benevolentiores", "benevolentiorum", "benevolentioribus", "benevolentiores", "benevolentioribus"}},
    Deklination{"idoneus_m", "idoneus", ADJEKTIV, 0x120000, 0x120000, "maskulinum Komparativ",
                {"magis idoneus", "magis idonei", "magis idoneo", "magis idoneum", "magis idoneo",
                 "magis idonei", "magis idoneorum", "magis idoneis", "magis idoneos", "magis idoneis"}},
    // A class without stem: no "magis " before the empty texts.
    Deklination{"arduus_ohne_Stamm", "arduus", ADJEKTIV, 0x140000, 0x140000, "femininum Komparativ",
                {"", "", "", "", "", "", "", "", "", ""}}),
    [](const testing::TestParamInfo<Deklination>& I) { return std::string(I.param.Name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Superlativ, Adjektivdeklination, testing::Values(
    Deklination{"benevolus_m", "benevolus", ADJEKTIV, 0x1A0000, 0x1A0000, "maskulinum Superlativ",
                {"benevolentissimus", "benevolentissimi", "benevolentissimo", "benevolentissimum", "benevolentissimo",
                 "benevolentissimi", "benevolentissimorum", "benevolentissimis", "benevolentissimos", "benevolentissimis"}},
    Deklination{"pulcher_f", "pulcher", ADJEKTIV, 0x1C0000, 0x1C0000, "femininum Superlativ",
                {"pulcherrima", "pulcherrimae", "pulcherrimae", "pulcherrimam", "pulcherrima",
                 "pulcherrimae", "pulcherrimarum", "pulcherrimis", "pulcherrimas", "pulcherrimis"}},
    Deklination{"acer_n", "acer", ADJEKTIV, 0x1E0000, 0x1E0000, "neutrum Superlativ",
                {"acerrimum", "acerrimi", "acerrimo", "acerrimum", "acerrimo",
                 "acerrima", "acerrimorum", "acerrimis", "acerrima", "acerrimis"}},
    Deklination{"idoneus_f", "idoneus", ADJEKTIV, 0x1C0000, 0x1C0000, "femininum Superlativ",
                {"maxime idonea", "maxime idoneae", "maxime idoneae", "maxime idoneam", "maxime idonea",
                 "maxime idoneae", "maxime idonearum", "maxime idoneis", "maxime idoneas", "maxime idoneis"}},
    Deklination{"arduus_ohne_Stamm", "arduus", ADJEKTIV, 0x180000, 0x1E0000, "neutrum Superlativ",
                {"", "", "", "", "", "", "", "", "", ""}}),
    [](const testing::TestParamInfo<Deklination>& I) { return std::string(I.param.Name); });
// clang-format on

// Single forms picked by the case selector.
struct Einzelform {
    const char* Eintrag;
    std::int32_t Maske;
    Form Erwartet;
};

// A case field other than zero narrows the result from ten forms to one. The mask 0x1AE000 splits
// into superlative 0x180000, masculine 0x20000 and case 0xE000, the seventh slot, which gives
// "fortissimorum".
TEST(Adjektivformen, EinzelneKasus) {
    // In the last row 0x149 lies wholly below the case field, which starts at 0x2000, and must be
    // gone from the FormID that comes back.
    const Einzelform FAELLE[] = {
        {"bonus", 0xA2000, {"bonus", 0xA2000, "Nominativ Sg. maskulinum"}},
        {"felix", 0xA2000, {"felix", 0xA2000, "Nominativ Sg. maskulinum"}},
        {"felix", 0x122000, {"felicior", 0x122000, "Nominativ Sg. maskulinum Komparativ"}},
        {"benevolus", 0x162000, {"benevolentius", 0x162000, "Nominativ Sg. neutrum Komparativ"}},
        {"pulcher", 0x1A2000, {"pulcherrimus", 0x1A2000, "Nominativ Sg. maskulinum Superlativ"}},
        {"pulcher", 0x1E2000, {"pulcherrimum", 0x1E2000, "Nominativ Sg. neutrum Superlativ"}},
        {"acer", 0x1A2000, {"acerrimus", 0x1A2000, "Nominativ Sg. maskulinum Superlativ"}},
        {"fortis", 0x1AE000, {"fortissimorum", 0x1AE000, "Genitiv Pl. maskulinum Superlativ"}},
        {"bonus", 0xC8000 | 0x149, {"bonam", 0xC8000, "Akkusativ Sg. femininum"}}, // verb fields ignored
    };
    for (const auto& F : FAELLE) {
        auto V = Adjektiv(F.Eintrag);
        // A new manager for each row, so that the comparison sees the forms of this call alone.
        TFormenmanager M;
        M.GeneriereAdjektivformen(*V, F.Maske);
        // The expected form is wrapped in a vector of one, so a selector that lets a second case
        // through fails too. The mask is printed in hex to match the table.
        EXPECT_EQ(Formtest::Formen(M), std::vector<Form>{F.Erwartet}) << F.Eintrag << " 0x" << std::hex << F.Maske;
    }
}

// The expected forms are a list because their number depends on the mask: three for the adverb
// flag alone, one when a degree is added, none without either.
struct Adverbfall {
    const char* Eintrag;
    std::int32_t Maske;
    std::vector<Form> Erwartet;
};

// The flag 0x200000 without a degree asks for positive, comparative and superlative in that order.
// With a degree it selects one: 0x200000 + 0x100000 = 0x300000 gives just "fortius".
TEST(Adjektivformen, Adverbien) {
    // The adverbs do not follow every special comparison of the adjective: benevolus has
    // "benevolentior" but "benevolius", and idoneus has "magis idoneus" but "idoneius". An entry
    // without a stem, such as vetus, still yields three forms with FormID and label, their texts
    // empty.
    const Adverbfall FAELLE[] = {
        {"fortis",
         0x200000,
         {{"fortiter", 0x280000, "Adverb (von fortis)"},
          {"fortius", 0x300000, "Adverb im Komparativ (von fortis)"},
          {"fortissime", 0x380000, "Adverb im Superlativ (von fortis)"}}},
        {"benevolus",
         0x200000,
         {{"benevole", 0x280000, "Adverb (von benevolus)"},
          {"benevolius", 0x300000, "Adverb im Komparativ (von benevolus)"},
          {"benevolissime", 0x380000, "Adverb im Superlativ (von benevolus)"}}},
        {"pulcher",
         0x200000,
         {{"pulchre", 0x280000, "Adverb (von pulcher)"},
          {"pulchrius", 0x300000, "Adverb im Komparativ (von pulcher)"},
          {"pulcherrime", 0x380000, "Adverb im Superlativ (von pulcher)"}}},
        {"acer",
         0x200000,
         {{"acriter", 0x280000, "Adverb (von acer)"},
          {"acrius", 0x300000, "Adverb im Komparativ (von acer)"},
          {"acerrime", 0x380000, "Adverb im Superlativ (von acer)"}}},
        // No "uus"/"ius"/"eus" rule for the adverb.
        {"idoneus",
         0x200000,
         {{"idonee", 0x280000, "Adverb (von idoneus)"},
          {"idoneius", 0x300000, "Adverb im Komparativ (von idoneus)"},
          {"idoneissime", 0x380000, "Adverb im Superlativ (von idoneus)"}}},
        {"prudens", 0x280000, {{"prudenter", 0x280000, "Adverb (von prudens)"}}},
        {"fortis", 0x300000, {{"fortius", 0x300000, "Adverb im Komparativ (von fortis)"}}},
        // Case and gender fields do not reach the adverb.
        {"fortis", 0x3E8000, {{"fortissime", 0x380000, "Adverb im Superlativ (von fortis)"}}},
        {"vetus",
         0x200000,
         {{"", 0x280000, "Adverb (von vetus)"},
          {"", 0x300000, "Adverb im Komparativ (von vetus)"},
          {"", 0x380000, "Adverb im Superlativ (von vetus)"}}},
        // Neither AdverbFlag nor Steigerung: nothing.
        {"fortis", 0x20000, {}},
        {"fortis", 0, {}},
    };
    for (const auto& F : FAELLE) {
        auto V = Adjektiv(F.Eintrag);
        TFormenmanager M;
        M.GeneriereAdjektivformen(*V, F.Maske);
        // For the rows with an empty list this checks that nothing at all was generated, which
        // differs from the empty texts expected for vetus.
        EXPECT_EQ(Formtest::Formen(M), F.Erwartet) << F.Eintrag << " 0x" << std::hex << F.Maske;
    }
}

} // namespace
