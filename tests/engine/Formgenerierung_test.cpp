/*
 * Checks how GeneriereFormen picks generators for a word class and mask, and how stored special
 * forms then replace generated texts. Each row of Wege runs through two managers: one uses the
 * dispatch, the other calls the listed generators directly, and the results must agree in content
 * and order. The fixture Sonderformen opens a data module whose single special form belongs to ID
 * 4711, the ID that Eintrag gives to its entries. The routing tests open no tables and therefore
 * clear SonderformenAnwenden before they generate.
 */
#include "engine/Endungspruefung.h"
#include "tests/engine/Formtest.h"
#include "tests/engine/Testdaten.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Formtest::Eintrag;
using G = TFormenmanager;

// Formtest::Formen would also demand Variante 1. The infinitives for mask 0x800 include a
// shortened form with Variante 2, so this reader leaves that check out.
std::vector<Formtest::Form> Alle(const TFormenmanager& M) {
    std::vector<Formtest::Form> R;
    for (const auto& F : M.Formen)
        R.push_back({F->Form, F->FormID, F->Bezeichnung});
    return R;
}

// What the mask dispatch yields equals what the named generators yield, in
// this order, when called directly.
struct TWeg {
    std::int32_t Wortart;
    std::int32_t Flags;
    // Passed unchanged to the dispatch and to the generators, so any narrowing inside a generator
    // affects both sides alike.
    std::int32_t Maske;
    // An empty list demands that the dispatch yields nothing: Soll stays empty, and any form in
    // Ist breaks the comparison.
    std::vector<TGenerator> Generatoren;
};

// With either flag, the passive masks tried below yield nothing. A deponent's active mask 0x148
// still reaches the active generator.
const std::int32_t DEP = ATTR_DEPONENS;
const std::int32_t OP = ATTR_OHNEPASSIV;

// clang-format off
const TWeg Wege[] = {
    {WA_SUBSTANTIV, 0, 0, {&G::GeneriereSubstantivformen}},
    {WA_ADJEKTIV, 0, 0xA0000, {&G::GeneriereAdjektivformen}},
    {WA_PRONOMEN, 0, 0, {&G::GenerierePronomenformen}},
    {WA_ADVERB, 0, 0x2000, {&G::GeneriereLeereKasusformen}},
    {WA_UNBESTIMMT, 0, 0, {}},
    {WA_VERB, 0, 0, {}},
    {WA_VERB, 0, 0x148, {&G::GeneriereIndikativAktivPraesens}},
    {WA_VERB, DEP, 0x148, {&G::GeneriereIndikativAktivPraesens}},
    {WA_VERB, 0, 0x150, {&G::GeneriereIndikativAktivImperfekt}},
    {WA_VERB, 0, 0x158, {&G::GeneriereIndikativAktivFutur1}},
    {WA_VERB, 0, 0x160, {&G::GeneriereIndikativAktivPerfekt}},
    {WA_VERB, 0, 0x168, {&G::GeneriereIndikativAktivPlusquamperfekt}},
    {WA_VERB, 0, 0x170, {&G::GeneriereIndikativAktivFutur2}},
    {WA_VERB, 0, 0x140, {}},
    {WA_VERB, 0, 0x178, {}},
    {WA_VERB, 0, 0x248, {&G::GeneriereIndikativPassivPraesens}},
    {WA_VERB, DEP, 0x248, {}},
    {WA_VERB, OP, 0x248, {}},
    {WA_VERB, 0, 0x250, {&G::GeneriereIndikativPassivImperfekt}},
    {WA_VERB, 0, 0x258, {&G::GeneriereIndikativPassivFutur1}},
    {WA_VERB, 0, 0x260, {&G::GeneriereIndikativPassivPerfekt}},
    {WA_VERB, 0, 0x268, {&G::GeneriereIndikativPassivPlusquamperfekt}},
    {WA_VERB, 0, 0x270, {&G::GeneriereIndikativPassivFutur2}},
    {WA_VERB, 0, 0x048, {}},
    {WA_VERB, 0, 0x348, {}},
    {WA_VERB, 0, 0x188, {&G::GeneriereKonjunktivAktivPraesens}},
    {WA_VERB, 0, 0x190, {&G::GeneriereKonjunktivAktivImperfekt}},
    {WA_VERB, 0, 0x1A0, {&G::GeneriereKonjunktivAktivPerfekt}},
    {WA_VERB, 0, 0x1A8, {&G::GeneriereKonjunktivAktivPlusquamperfekt}},
    {WA_VERB, 0, 0x198, {}},
    {WA_VERB, 0, 0x1B0, {}},
    {WA_VERB, 0, 0x288, {&G::GeneriereKonjunktivPassivPraesens}},
    {WA_VERB, 0, 0x290, {&G::GeneriereKonjunktivPassivImperfekt}},
    {WA_VERB, 0, 0x2A0, {&G::GeneriereKonjunktivPassivPerfekt}},
    {WA_VERB, 0, 0x2A8, {&G::GeneriereKonjunktivPassivPlusquamperfekt}},
    {WA_VERB, DEP, 0x2A8, {}},
    {WA_VERB, OP, 0x290, {}},
    {WA_VERB, 0, 0xC8, {&G::GeneriereImperativ}},
    {WA_VERB, 0, 0x1C8, {&G::GeneriereImperativ}},
    {WA_VERB, 0, 0x800, {&G::GeneriereInfinitive}},
    {WA_VERB, 0, 0x948, {&G::GeneriereIndikativAktivPraesens, &G::GeneriereInfinitive}},
    {WA_VERB, 0, 0x1400, {&G::GeneriereSupinum}},
    {WA_VERB, 0, 0x1000, {&G::GeneriereGerundium}},
    {WA_VERB, 0, 0x20C00, {&G::GeneriereGerundivum}},
    {WA_VERB, 0, 0x408, {&G::GenerierePartizipPraesens}},
    {WA_VERB, 0, 0x20518, {&G::GenerierePartizipFutur}},
    {WA_VERB, 0, 0x20620, {&G::GenerierePartizipPerfekt}},
    {WA_VERB, 0, 0x410, {}},
    {WA_VERB, 0, 0x1800, {}},
    {WA_VERB, 0, 0x1C00, {}},
};
// clang-format on

TEST(GeneriereFormen, RoutesByWordClassAndMask) {
    for (const auto& W : Wege) {
        // std::hex stays in force for the rest of the message, so the word class is written before
        // it in decimal, the mask and flags after it in hex.
        SCOPED_TRACE(::testing::Message()
                     << "Wortart " << W.Wortart << ", Maske 0x" << std::hex << W.Maske << ", Flags 0x" << W.Flags);
        // The verb has all its principal parts, so an empty result comes from the routing and not
        // from a lacking stem.
        auto V = W.Wortart == WA_VERB ? Eintrag(WA_VERB, KD_A, "laudare", "laudo", "laudavi", "laudatum", W.Flags)
                                      : Eintrag(W.Wortart, KD_O, "bonus", "bonus", "bona", "bonum", W.Flags);
        TFormenmanager Ist, Soll;
        Ist.SonderformenAnwenden = false;
        Ist.GeneriereFormen(*V, W.Maske);
        // Generators append to Formen, so list order matters: for mask 0x948 the infinitives must
        // follow the six present forms.
        for (auto Gen : W.Generatoren)
            (Soll.*Gen)(*V, W.Maske);
        EXPECT_EQ(Alle(Ist), Alle(Soll));
        // Two empty lists would compare equal, so a row with generators must also produce entries.
        // A slot without text counts as one; pronouns are exempt.
        if (!W.Generatoren.empty() && W.Wortart != WA_PRONOMEN) {
            EXPECT_FALSE(Ist.Formen.empty());
        }
    }
}

TEST(GeneriereFormen, PresentActiveIndicativeOfAVerb) {
    for (std::int32_t Flags : {0, DEP}) {
        auto V = Flags ? Eintrag(WA_VERB, KD_A, "hortari", "hortor", "hortatus sum", "", Flags)
                       : Eintrag(WA_VERB, KD_A, "laudare", "laudo", "laudavi", "laudatum");
        TFormenmanager M;
        M.SonderformenAnwenden = false;
        M.GeneriereFormen(*V, 0x148);
        std::vector<std::int32_t> IDs;
        for (const auto& F : M.Formen)
            IDs.push_back(F->FormID);
        // The mask plus person slots 1 to 6: 0x148 + 1 = 0x149 up to 0x148 + 6 = 0x14E. The
        // deponent gets the same active FormIDs.
        EXPECT_EQ(IDs, (std::vector<std::int32_t>{0x149, 0x14A, 0x14B, 0x14C, 0x14D, 0x14E}));
    }
}

class Sonderformen : public ::testing::Test {
protected:
    // 0x2000 + 0x40000 = 0x42000 is the FormID of a feminine noun's nominative singular. The
    // vocabulary and stem tables stay empty, as the entry itself is built in memory.
    Testdaten::TDaten Daten{{{}, {}, {{4711, 0x2000 + 0x40000, "rosa!"}}}};
    std::unique_ptr<TVokabel> Rosa = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
};

TEST_F(Sonderformen, ReplaceTheTextOfEveryMatchingResult) {
    TFormenmanager M;
    M.GeneriereSubstantivformen(*Rosa, 0x2000); // an earlier result of the same form
    M.GeneriereFormen(*Rosa, 0);
    // One form from the direct call plus ten from the dispatch. Both index 0 and index 1 carry
    // 0x42000, so the replacement has to cover the whole list, not just the new entries.
    ASSERT_EQ(M.Formen.size(), 11u);
    EXPECT_EQ(M.Formen[0]->Form, "rosa!");
    EXPECT_EQ(M.Formen[1]->Form, "rosa!");
    EXPECT_EQ(M.Formen[1]->Bezeichnung, "Nominativ Sg.");
    EXPECT_EQ(M.Formen[2]->Form, "rosae");
    EXPECT_EQ(Daten.Modul().tblSonderform.IndexName(), "form_id;vokabel_id");
}

TEST_F(Sonderformen, NotAppliedWhenTheTableShowsNoRow) {
    TAdsTable& T = Daten.Modul().tblSonderform;
    // Scope begin and end are both "nichts", which the only row does not contain. The table then
    // shows no row and the generated text must remain.
    T.SetIndexName("form");
    T.SetScopeBegin("nichts");
    T.SetScopeEnd("nichts");
    T.SetScoped(true);
    TFormenmanager M;
    M.GeneriereFormen(*Rosa, 0);
    EXPECT_EQ(M.Formen[0]->Form, "rosa");
}

TEST_F(Sonderformen, TableUntouchedWhenSwitchedOff) {
    Daten.Modul().tblSonderform.Close(); // any use would raise an error
    TFormenmanager M;
    M.SonderformenAnwenden = false;
    EXPECT_NO_THROW(M.GeneriereFormen(*Rosa, 0));
    EXPECT_EQ(M.Formen[0]->Form, "rosa");
    M.SonderformenAnwenden = true;
    // The counterpart to the check above: with the switch on, the closed table does raise, so the
    // silence before it shows that the table was not used.
    EXPECT_THROW(M.GeneriereFormen(*Rosa, 0), EADSDatabaseError);
}

} // namespace
