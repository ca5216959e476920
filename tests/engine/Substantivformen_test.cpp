// Noun declension, pronoun case slots and case slots without text.
#include "engine/Formenmanager.h"
#include "tests/engine/Formtest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Formtest::Eintrag;
using Formtest::Form;
using Texte = std::vector<std::string>;

// Each FormID is the slot number times 0x2000 plus 0x40000 for the feminine: the ablative plural
// is slot 10, 0x14000 + 0x40000 = 0x54000. Slots with equal texts, such as "rosa" in nominative
// and ablative, stay separate entries.
TEST(Substantivformen, RosaAlleKasusMitFormIDUndBezeichnung) {
    auto V = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    TFormenmanager M;
    M.GeneriereSubstantivformen(*V, 0);
    EXPECT_EQ(Formtest::Formen(M), (std::vector<Form>{
                                       {"rosa", 0x42000, "Nominativ Sg."},
                                       {"rosae", 0x44000, "Genitiv Sg."},
                                       {"rosae", 0x46000, "Dativ Sg."},
                                       {"rosam", 0x48000, "Akkusativ Sg."},
                                       {"rosa", 0x4A000, "Ablativ Sg."},
                                       {"rosae", 0x4C000, "Nominativ Pl."},
                                       {"rosarum", 0x4E000, "Genitiv Pl."},
                                       {"rosis", 0x50000, "Dativ Pl."},
                                       {"rosas", 0x52000, "Akkusativ Pl."},
                                       {"rosis", 0x54000, "Ablativ Pl."},
                                   }));
}

// One noun and its expected declension. Form1 holds the genitive and Form2 the gender letter, as
// Eintrag passes them on.
struct Paradigma {
    // Also becomes part of the test name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* Name;
    std::int32_t KonjDekl;
    const char* Vokabel;
    const char* Form1;
    const char* Form2;
    // Added to every expected FormID: 0x20000 for m, 0x40000 for f, 0x60000 for n, and 0 for any
    // other letter used below.
    std::int32_t Genusbits;
    // Ten texts in slot order: nominative, genitive, dative, accusative and ablative, first
    // singular, then plural. A slot without a form is an empty string, not left out.
    Texte Erwartet;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Paradigma. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const Paradigma& P, std::ostream* os) { *os << P.Name; }

class Substantivparadigma : public testing::TestWithParam<Paradigma> {};

TEST_P(Substantivparadigma, ZehnFormenInSlotfolge) {
    const Paradigma& P = GetParam();
    auto V = Eintrag(WA_SUBSTANTIV, P.KonjDekl, P.Vokabel, P.Form1, P.Form2);
    TFormenmanager M;
    M.GeneriereSubstantivformen(*V, 0);
    // Compares the whole list, so a lacking or extra slot fails here as well as a wrong text.
    EXPECT_EQ(Formtest::Texte(M), P.Erwartet);
    const auto F = Formtest::Formen(M);
    // The index starts at 0 and the slots at 1. For "templum", i = 5 gives 0x2000 * 6 + 0x60000 =
    // 0x6C000, the nominative plural.
    for (std::size_t i = 0; i < F.size(); ++i)
        EXPECT_EQ(F[i].FormID, static_cast<std::int32_t>(0x2000 * (i + 1)) + P.Genusbits) << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Klassen, Substantivparadigma, testing::Values(
    Paradigma{"templum", KD_O, "templum", "templi", "n", 0x60000,
              {"templum", "templi", "templo", "templum", "templo", "templa", "templorum", "templis", "templa", "templis"}},
    Paradigma{"dominus", KD_O, "dominus", "domini", "m", 0x20000,
              {"dominus", "domini", "domino", "dominum", "domino", "domini", "dominorum", "dominis", "dominos", "dominis"}},
    Paradigma{"turris", KD_I, "turris", "turris", "f", 0x40000,
              {"turris", "turris", "turri", "turrim", "turri", "turres", "turrium", "turribus", "turris", "turribus"}},
    Paradigma{"mare", KD_I, "mare", "maris", "n", 0x60000,
              {"mare", "maris", "mari", "mare", "mari", "maria", "marium", "maribus", "maria", "maribus"}},
    Paradigma{"fructus", KD_U, "fructus", "fructus", "m", 0x20000,
              {"fructus", "fructus", "fructui", "fructum", "fructu", "fructus", "fructuum", "fructibus", "fructus", "fructibus"}},
    Paradigma{"cornu", KD_U, "cornu", "cornus", "n", 0x60000,
              {"cornu", "cornus", "cornu", "cornu", "cornu", "cornua", "cornuum", "cornibus", "cornua", "cornibus"}},
    Paradigma{"res", KD_E, "res", "rei", "f", 0x40000,
              {"res", "rei", "rei", "rem", "re", "res", "rerum", "rebus", "res", "rebus"}},
    Paradigma{"rex", KD_KONSONANTISCH, "rex", "regis", "m", 0x20000,
              {"rex", "regis", "regi", "regem", "rege", "reges", "regum", "regibus", "reges", "regibus"}},
    Paradigma{"corpus", KD_KONSONANTISCH, "corpus", "corporis", "n", 0x60000,
              {"corpus", "corporis", "corpori", "corpus", "corpore", "corpora", "corporum", "corporibus", "corpora", "corporibus"}},
    Paradigma{"urbs", KD_GEMISCHT, "urbs", "urbis", "f", 0x40000,
              {"urbs", "urbis", "urbi", "urbem", "urbe", "urbes", "urbium", "urbibus", "urbes", "urbibus"}},
    // Gender letters other than m, f, n: no gender bits and never the neuter branch.
    Paradigma{"civis", KD_I, "civis", "civis", "p", 0,
              {"civis", "civis", "civi", "civim", "civi", "cives", "civium", "civibus", "civis", "civibus"}},
    Paradigma{"templum_M", KD_O, "templum", "templi", "M", 0,
              {"templum", "templi", "templo", "templum", "templo", "templi", "templorum", "templis", "templos", "templis"}},
    // No stem: the two stored texts, then eight empty slots.
    Paradigma{"ohne_Stamm", KD_KEINE, "vox", "vocis", "f", 0x40000,
              {"vox", "vocis", "", "", "", "", "", "", "", ""}},
    Paradigma{"ohne_Form1", KD_A, "rosa", "", "f", 0x40000,
              {"rosa", "", "", "", "", "", "", "", "", ""}}),
    [](const testing::TestParamInfo<Paradigma>& I) { return std::string(I.param.Name); });
// clang-format on

TEST(Substantivformen, Numerusflaggen) {
    // For a noun without singular, Form1 is the genitive plural, and the stem has to come from
    // "armorum". Its forms keep their plural slots: the list starts at slot 6, 0xC000 + 0x60000 =
    // 0x6C000, and is not renumbered from 1.
    auto Plural = Eintrag(WA_SUBSTANTIV, KD_O, "arma", "armorum", "n", "", ATTR_PLURALETANTUM);
    auto Singular = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f", "", ATTR_SINGULARETANTUM);
    // Each flag removes one number, so both together leave nothing.
    auto Beide = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f", "", ATTR_PLURALETANTUM | ATTR_SINGULARETANTUM);
    TFormenmanager M;

    M.GeneriereSubstantivformen(*Plural, 0);
    EXPECT_EQ(Formtest::Formen(M), (std::vector<Form>{
                                       {"arma", 0x6C000, "Nominativ Pl."},
                                       {"armorum", 0x6E000, "Genitiv Pl."},
                                       {"armis", 0x70000, "Dativ Pl."},
                                       {"arma", 0x72000, "Akkusativ Pl."},
                                       {"armis", 0x74000, "Ablativ Pl."},
                                   }));

    // The generators append, so the list is emptied before the next entry.
    M.Leeren();
    M.GeneriereSubstantivformen(*Singular, 0);
    EXPECT_EQ(Formtest::Texte(M), (Texte{"rosa", "rosae", "rosae", "rosam", "rosa"}));

    M.Leeren();
    M.GeneriereSubstantivformen(*Beide, 0);
    EXPECT_TRUE(M.Formen.empty());

    // 0x2000 asks for the nominative singular, a slot this noun does not have. The mask does not
    // fall back to the plural.
    M.GeneriereSubstantivformen(*Plural, 0x2000);
    EXPECT_TRUE(M.Formen.empty());
}

TEST(Substantivformen, MaskeWaehltEinenKasus) {
    auto V = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    TFormenmanager M;
    // Fields other than KasusNumerus play no part.
    M.GeneriereSubstantivformen(*V, 0x8000 | 0x60000 | 0x180000 | 0x149);
    // 0x8000 is slot 4. The gender in the result comes from the entry's letter f, 0x40000, and not
    // from the 0x60000 in the mask.
    EXPECT_EQ(Formtest::Formen(M), (std::vector<Form>{{"rosam", 0x48000, "Akkusativ Sg."}}));
}

// A pronoun has text only in the nominative singular, yet all ten slots are produced. The FormIDs
// carry no gender bits although the entry is marked m: 0x2000, not 0x22000.
TEST(Pronomenformen, NurDerNominativTraegtText) {
    auto V = Eintrag(WA_PRONOMEN, KD_KEINE, "ego", "", "m");
    TFormenmanager M;
    M.GenerierePronomenformen(*V, 0);
    const auto F = Formtest::Formen(M);
    // Stops the test on a wrong count, because F[0] and F[9] are read below.
    ASSERT_EQ(F.size(), 10u);
    EXPECT_EQ(F[0], (Form{"ego", 0x2000, "Nominativ Sg."}));
    for (std::size_t i = 1; i < F.size(); ++i) {
        EXPECT_EQ(F[i].Text, "");
        EXPECT_EQ(F[i].FormID, static_cast<std::int32_t>(0x2000 * (i + 1)));
    }
    EXPECT_EQ(F[9].Bezeichnung, "Ablativ Pl.");

    M.Leeren();
    M.GenerierePronomenformen(*V, 0x8000);
    // Choosing a slot without text still yields that slot, with its FormID and label.
    EXPECT_EQ(Formtest::Formen(M), (std::vector<Form>{{"", 0x8000, "Akkusativ Sg."}}));
}

TEST(LeereKasusformen, MaskeBestimmtSlotsGenusUndSteigerung) {
    auto V = Eintrag(WA_ADVERB, KD_KEINE, "bene", "melius", "optime");
    TFormenmanager M;
    // Here mask 0 yields nothing, whereas for nouns and pronouns it means all slots.
    M.GeneriereLeereKasusformen(*V, 0);
    EXPECT_TRUE(M.Formen.empty());

    // A mask without a case but with other bits set yields all ten slots, and those bits go into
    // each FormID.
    M.GeneriereLeereKasusformen(*V, 0x80000);
    const auto F = Formtest::Formen(M);
    ASSERT_EQ(F.size(), 10u);
    for (std::size_t i = 0; i < F.size(); ++i) {
        EXPECT_EQ(F[i].Text, "");
        // From 0x80000 + 0x2000 = 0x82000 for the first slot to 0x80000 + 0x14000 = 0x94000 for
        // the tenth.
        EXPECT_EQ(F[i].FormID, static_cast<std::int32_t>(0x80000 + 0x2000 * (i + 1)));
    }
    EXPECT_EQ(F[0].Bezeichnung, "Nominativ Sg.");
    EXPECT_EQ(F[9].Bezeichnung, "Ablativ Pl.");

    M.Leeren();
    M.GeneriereLeereKasusformen(*V, 0xA8000);
    // 0xA8000 is 0x80000 + 0x20000 + slot 4 (0x8000). Unlike the noun generator, this one takes
    // the gender bits over from the mask.
    EXPECT_EQ(Formtest::Formen(M), (std::vector<Form>{{"", 0xA8000, "Akkusativ Sg."}}));

    M.Leeren();
    // 0x16000 / 0x2000 = 11, one past the last slot, so nothing is produced.
    M.GeneriereLeereKasusformen(*V, 0x80000 | 0x16000); // case 11
    EXPECT_TRUE(M.Formen.empty());
}

} // namespace
