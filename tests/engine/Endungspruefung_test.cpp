#include "engine/Endungspruefung.h"
#include "tests/engine/Formtest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using G = TFormenmanager;

// Readable names for the generators in failure messages.
void PrintTo(const TAufruf& A, std::ostream* os) {
    static const std::pair<TGenerator, const char*> Namen[] = {
        {&G::GeneriereFormen, "Formen"},
        {&G::GeneriereIndikativPassivPraesens, "IndPassPraes"},
        {&G::GeneriereIndikativPassivImperfekt, "IndPassImpf"},
        {&G::GeneriereIndikativPassivFutur1, "IndPassFut1"},
        {&G::GeneriereKonjunktivPassivPraesens, "KonjPassPraes"},
        {&G::GeneriereKonjunktivPassivImperfekt, "KonjPassImpf"},
        {&G::GeneriereIndikativAktivPraesens, "IndAktPraes"},
        {&G::GeneriereIndikativAktivImperfekt, "IndAktImpf"},
        {&G::GeneriereIndikativAktivFutur1, "IndAktFut1"},
        {&G::GeneriereKonjunktivAktivPraesens, "KonjAktPraes"},
        {&G::GeneriereKonjunktivAktivImperfekt, "KonjAktImpf"},
        {&G::GeneriereImperativ, "Imperativ"},
        {&G::GeneriereIndikativPassivPerfekt, "IndPassPerf"},
        {&G::GeneriereIndikativPassivPlusquamperfekt, "IndPassPlqpf"},
        {&G::GeneriereIndikativPassivFutur2, "IndPassFut2"},
        {&G::GeneriereKonjunktivPassivPerfekt, "KonjPassPerf"},
        {&G::GeneriereKonjunktivPassivPlusquamperfekt, "KonjPassPlqpf"},
        {&G::GeneriereIndikativAktivPerfekt, "IndAktPerf"},
        {&G::GeneriereIndikativAktivPlusquamperfekt, "IndAktPlqpf"},
        {&G::GeneriereIndikativAktivFutur2, "IndAktFut2"},
        {&G::GeneriereKonjunktivAktivPerfekt, "KonjAktPerf"},
        {&G::GeneriereKonjunktivAktivPlusquamperfekt, "KonjAktPlqpf"},
        {&G::GeneriereInfinitive, "Infinitive"},
        {&G::GeneriereSupinum, "Supinum"},
        {&G::GeneriereGerundium, "Gerundium"},
        {&G::GeneriereGerundivum, "Gerundivum"},
        {&G::GenerierePartizipPraesens, "PartPraes"},
        {&G::GenerierePartizipFutur, "PartFut"},
        {&G::GenerierePartizipPerfekt, "PartPerf"},
    };
    const char* Name = "?";
    for (const auto& [Gen, N] : Namen)
        if (Gen == A.Generator) Name = N;
    *os << Name << "(0x" << std::hex << A.Maske << std::dec << ")";
}

namespace {

using Formtest::Eintrag;

struct TFall {
    const char* Name;
    std::int32_t Wortart;
    std::int32_t KonjDekl;
    std::int32_t Flags;
    const char* Eingabe;
    std::vector<TAufruf> Aufrufe;
};

const std::int32_t DEP = ATTR_DEPONENS;
const std::int32_t SEMI = ATTR_SEMIDEPONENS;

const TFall Faelle[] = {
    // clang-format off
    // Verbs: one typed form per group of each final letter.
    {"a: gerundive", WA_VERB, KD_A, 0, "laudanda", {
        {&G::GeneriereGerundivum, 0x40C00}, {&G::GeneriereGerundivum, 0x60C00},
        {&G::GenerierePartizipPerfekt, 0x40620}, {&G::GenerierePartizipPerfekt, 0x60620},
        {&G::GeneriereImperativ, 0xC8}}},
    {"a: form equal to a literal", WA_VERB, KD_A, DEP, "ura", {
        {&G::GenerierePartizipFutur, 0x40518}, {&G::GenerierePartizipPerfekt, 0x40620},
        {&G::GenerierePartizipPerfekt, 0x60620}, {&G::GeneriereImperativ, 0xC8}}},
    {"e: imperative II and twice imperative I", WA_VERB, KD_A, 0, "laudatote", {
        {&G::GeneriereImperativ, 0xD0}, {&G::GeneriereImperativ, 0xC8},
        {&G::GeneriereImperativ, 0xC8}}},
    {"e: participle in ae, semi-deponent", WA_VERB, KD_KONSONANTISCH, SEMI, "ausae", {
        {&G::GenerierePartizipPerfekt, 0x40520}, {&G::GeneriereImperativ, 0xC8}}},
    {"e: infinitive in esse", WA_VERB, KD_A, 0, "laudatum esse", {
        {&G::GeneriereInfinitive, 0x920}, {&G::GeneriereInfinitive, 0x800},
        {&G::GeneriereImperativ, 0xC8}}},
    {"i: perfect in isti, twice", WA_VERB, KD_A, 0, "laudavisti", {
        {&G::GeneriereIndikativAktivPerfekt, 0x160}, {&G::GeneriereIndikativAktivPerfekt, 0x160},
        {&G::GenerierePartizipPerfekt, 0x20620}, {&G::GenerierePartizipPerfekt, 0x40620},
        {&G::GenerierePartizipPerfekt, 0x60620}, {&G::GeneriereImperativ, 0xC8},
        {&G::GeneriereInfinitive, 0x800}}},
    {"i: deponent in amini", WA_VERB, KD_A, DEP, "hortamini", {
        {&G::GeneriereKonjunktivPassivPraesens, 0x288},
        {&G::GeneriereIndikativPassivPraesens, 0x248}, {&G::GeneriereImperativ, 0xC8},
        {&G::GeneriereIndikativAktivPerfekt, 0x160}, {&G::GenerierePartizipPerfekt, 0x20520},
        {&G::GenerierePartizipPerfekt, 0x40520}, {&G::GenerierePartizipPerfekt, 0x60520},
        {&G::GeneriereImperativ, 0xC8}, {&G::GeneriereInfinitive, 0x800}}},
    {"m: am, two-word pluperfect", WA_VERB, KD_A, 0, "laudata eram", {
        {&G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
        {&G::GeneriereIndikativAktivPlusquamperfekt, 0x168},
        {&G::GeneriereIndikativAktivFutur1, 0x158}, {&G::GeneriereKonjunktivAktivPraesens, 0x188},
        {&G::GenerierePartizipPerfekt, 0x40620}}},
    {"m: am, semi-deponent gets the passive participle", WA_VERB, KD_E, SEMI, "ausam", {
        {&G::GeneriereIndikativAktivFutur1, 0x158}, {&G::GeneriereKonjunktivAktivPraesens, 0x188},
        {&G::GenerierePartizipPerfekt, 0x40620}}},
    {"m: em", WA_VERB, KD_A, 0, "laudarem", {
        {&G::GeneriereKonjunktivAktivImperfekt, 0x190},
        {&G::GeneriereKonjunktivAktivPraesens, 0x188}}},
    {"m: im", WA_VERB, KD_A, 0, "laudata sim", {
        {&G::GeneriereKonjunktivPassivPerfekt, 0x2A0}}},
    {"m: um with the supine", WA_VERB, KD_A, 0, "laudatum", {
        {&G::GenerierePartizipPerfekt, 0x20620}, {&G::GenerierePartizipPerfekt, 0x60620},
        {&G::GeneriereSupinum, 0x1400}}},
    {"m: um, semi-deponent: active participle, no supine", WA_VERB, KD_E, SEMI, "ausorum", {
        {&G::GenerierePartizipPerfekt, 0x20520}, {&G::GenerierePartizipPerfekt, 0x60520},
        {&G::GenerierePartizipPerfekt, 0x20520}, {&G::GenerierePartizipPerfekt, 0x60520}}},
    {"o: future in bo", WA_VERB, KD_A, 0, "laudabo", {
        {&G::GeneriereIndikativAktivFutur1, 0x158}, {&G::GeneriereIndikativAktivPraesens, 0x148},
        {&G::GenerierePartizipPerfekt, 0x20620}, {&G::GenerierePartizipPerfekt, 0x60620}}},
    {"r: er of the A class", WA_VERB, KD_A, 0, "laudarer", {
        {&G::GeneriereKonjunktivPassivImperfekt, 0x290},
        {&G::GeneriereKonjunktivPassivPraesens, 0x288}}},
    {"r: er of another class", WA_VERB, KD_E, 0, "monerer", {
        {&G::GeneriereKonjunktivPassivImperfekt, 0x290}}},
    {"r: tur", WA_VERB, KD_A, 0, "laudabitur", {
        {&G::GeneriereIndikativPassivFutur1, 0x258}, {&G::GeneriereIndikativPassivPraesens, 0x248}}},
    {"r: ntur", WA_VERB, KD_A, 0, "laudabantur", {
        {&G::GeneriereIndikativPassivImperfekt, 0x250},
        {&G::GeneriereIndikativPassivPraesens, 0x248},
        {&G::GeneriereKonjunktivPassivPraesens, 0x288}}},
    {"s: as, two words", WA_VERB, KD_A, 0, "laudata eras", {
        {&G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
        {&G::GeneriereKonjunktivAktivPraesens, 0x188}, {&G::GeneriereIndikativAktivPraesens, 0x148},
        {&G::GenerierePartizipPerfekt, 0x40620}}},
    {"s: es", WA_VERB, KD_A, 0, "laudares", {
        {&G::GeneriereKonjunktivAktivImperfekt, 0x190},
        {&G::GeneriereIndikativAktivFutur1, 0x158}, {&G::GeneriereKonjunktivAktivPraesens, 0x188},
        {&G::GeneriereIndikativAktivPraesens, 0x148}}},
    {"s: is, eritis without the blank", WA_VERB, KD_A, 0, "laudaveritis", {
        {&G::GeneriereIndikativAktivFutur2, 0x170}, {&G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
        {&G::GeneriereIndikativAktivPraesens, 0x148}, {&G::GenerierePartizipPerfekt, 0x20620},
        {&G::GenerierePartizipPerfekt, 0x40620}, {&G::GenerierePartizipPerfekt, 0x60620}}},
    {"s: is, two-word eris keeps the other eris rows", WA_VERB, KD_A, 0, "laudatus eris", {
        {&G::GeneriereIndikativPassivFutur2, 0x270}, {&G::GeneriereIndikativPassivPraesens, 0x248},
        {&G::GeneriereIndikativPassivFutur1, 0x258}, {&G::GeneriereKonjunktivPassivPraesens, 0x288},
        {&G::GeneriereIndikativAktivFutur2, 0x170}, {&G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
        {&G::GeneriereIndikativAktivPraesens, 0x148}, {&G::GenerierePartizipPerfekt, 0x20620},
        {&G::GenerierePartizipPerfekt, 0x40620}, {&G::GenerierePartizipPerfekt, 0x60620}}},
    {"s: us, deponent", WA_VERB, KD_A, DEP, "hortatus", {
        {&G::GenerierePartizipPerfekt, 0x20520}}},
    {"s: us, erimus in two words", WA_VERB, KD_A, 0, "laudati erimus", {
        {&G::GeneriereIndikativPassivFutur2, 0x270}, {&G::GeneriereIndikativAktivPraesens, 0x148},
        {&G::GeneriereIndikativAktivPerfekt, 0x160}, {&G::GenerierePartizipPerfekt, 0x20620}}},
    {"s: os", WA_VERB, KD_A, 0, "laudandos", {
        {&G::GeneriereGerundivum, 0x20C00}, {&G::GenerierePartizipPerfekt, 0x20620}}},
    {"s: ns", WA_VERB, KD_A, 0, "laudans", {
        {&G::GenerierePartizipPraesens, 0x20508}, {&G::GenerierePartizipPraesens, 0x40508},
        {&G::GenerierePartizipPraesens, 0x60508}}},
    {"t: at", WA_VERB, KD_A, 0, "laudabat", {
        {&G::GeneriereIndikativAktivImperfekt, 0x150}, {&G::GeneriereIndikativAktivPraesens, 0x148},
        {&G::GeneriereKonjunktivAktivPraesens, 0x188}}},
    {"t: erunt in two words", WA_VERB, KD_A, 0, "laudati erunt", {
        {&G::GeneriereIndikativPassivFutur2, 0x270}, {&G::GeneriereIndikativAktivPraesens, 0x148}}},
    {"t: est", WA_VERB, KD_A, 0, "laudatus est", {
        {&G::GeneriereIndikativPassivPerfekt, 0x260}}},
    {"u: supine", WA_VERB, KD_A, 0, "laudatu", {
        {&G::GeneriereSupinum, 0x1400}}},
    {"no list for the letter", WA_VERB, KD_A, 0, "laudax", {}},

    // Adjectives.
    {"adj a", WA_ADJEKTIV, KD_O, 0, "pulcherrima", {
        {&G::GeneriereFormen, 0xC0000}, {&G::GeneriereFormen, 0xE0000},
        {&G::GeneriereFormen, 0x160000}, {&G::GeneriereFormen, 0x1C0000},
        {&G::GeneriereFormen, 0x1E0000}}},
    {"adj e: ablative of the comparative", WA_ADJEKTIV, KD_I, 0, "fortiore", {
        {&G::GeneriereFormen, 0x12A000}, {&G::GeneriereFormen, 0x14A000},
        {&G::GeneriereFormen, 0x16A000}, {&G::GeneriereFormen, 0xE0000},
        {&G::GeneriereFormen, 0x200000}}},
    {"adj i", WA_ADJEKTIV, KD_O, 0, "boni", {
        {&G::GeneriereFormen, 0xA0000}, {&G::GeneriereFormen, 0xC0000},
        {&G::GeneriereFormen, 0xE0000}}},
    {"adj m: ium of the I class", WA_ADJEKTIV, KD_I, 0, "fortium", {
        {&G::GeneriereFormen, 0xA0000}, {&G::GeneriereFormen, 0xE0000},
        {&G::GeneriereFormen, 0xA0000}, {&G::GeneriereFormen, 0xC0000},
        {&G::GeneriereFormen, 0xE0000}}},
    {"adj m: ium of the O class", WA_ADJEKTIV, KD_O, 0, "fortium", {
        {&G::GeneriereFormen, 0xA0000}, {&G::GeneriereFormen, 0xE0000}}},
    {"adj o: only the O class", WA_ADJEKTIV, KD_I, 0, "forti o", {}},
    {"adj r: adverb in ter", WA_ADJEKTIV, KD_I, 0, "fortiter", {
        {&G::GeneriereFormen, 0x200000}}},
    {"adj s: ius", WA_ADJEKTIV, KD_I, 0, "fortius", {
        {&G::GeneriereFormen, 0x160000}, {&G::GeneriereFormen, 0x200000}}},
    {"adj s: es of the I class", WA_ADJEKTIV, KD_I, 0, "fortes", {
        {&G::GeneriereFormen, 0xA0000}, {&G::GeneriereFormen, 0xC0000},
        {&G::GeneriereFormen, 0xE0000}}},
    {"adj s: es of the O class", WA_ADJEKTIV, KD_O, 0, "bones", {}},
    {"adj t: no list", WA_ADJEKTIV, KD_O, 0, "bonat", {}},
    {"adj u: no list", WA_ADJEKTIV, KD_O, 0, "bonu", {}},

    // Other word classes.
    {"undetermined", WA_UNBESTIMMT, KD_KEINE, 0, "laudas", {}},
    {"adverb", WA_ADVERB, KD_KEINE, 0, "longius", {}},
    {"pronoun", WA_PRONOMEN, KD_KEINE, 0, "illius", {}},
    // clang-format on
};

TEST(Endungspruefung, CallsTheRowsWhoseTestsHoldInOrder) {
    for (const auto& F : Faelle) {
        SCOPED_TRACE(std::string(F.Name) + ": " + F.Eingabe);
        auto V = Eintrag(F.Wortart, F.KonjDekl, "x", "x", "x", "x", F.Flags);
        const std::string E = F.Eingabe;
        EXPECT_EQ(Endungsaufrufe(E.back(), *V, E), F.Aufrufe);
    }
}

TEST(Endungspruefung, NounGetsAllCasesOnceForEveryLetterWithAList) {
    auto V = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    for (char L : std::string("aeimorstu")) {
        const std::string E = std::string("ros") + L;
        EXPECT_EQ(Endungsaufrufe(L, *V, E), (std::vector<TAufruf>{{&G::GeneriereFormen, 0}})) << L;
    }
    EXPECT_TRUE(Endungsaufrufe('x', *V, "rosx").empty());
}

// The letter operations make the calls of the plan: a noun's cases appear once.
TEST(Endungspruefung, LetterOperationRunsTheGenerators) {
    auto V = Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    TFormenmanager M;
    M.SonderformenAnwenden = false;
    M.PruefeEndungS(*V, "rosas");
    ASSERT_EQ(M.Formen.size(), 10u);
    EXPECT_EQ(M.Formen[8]->Form, "rosas");
    EXPECT_EQ(M.Formen[8]->FormID, 0x12000 | 0x40000);
}

struct TAdverbFall {
    const char* Form1;
    const char* Form2;
    const char* Eingabe;
    std::vector<Formtest::Form> Soll;
};

TEST(PruefeAdverbSteigerung, FindsTheStoredDegrees) {
    const TAdverbFall Faelle[] = {
        {"longius", "longissime", "longius", {{"longius", 0x100000, "Komparativ des Adverbs"}}},
        {"longius", "longissime", "longissime", {{"longissime", 0x180000, "Superlativ des Adverbs"}}},
        {"idem",
         "idem",
         "idem",
         {{"idem", 0x100000, "Komparativ des Adverbs"}, {"idem", 0x180000, "Superlativ des Adverbs"}}},
        {"Magis", "", "magis", {{"Magis", 0x100000, "Komparativ des Adverbs"}}},
        {"magis", "maxime", "Magis", {}},
        {"", "", "longe", {}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Eingabe);
        auto V = Eintrag(WA_ADVERB, KD_KEINE, "longe", F.Form1, F.Form2);
        TFormenmanager M;
        M.PruefeAdverbSteigerung(*V, F.Eingabe);
        EXPECT_EQ(Formtest::Formen(M), F.Soll);
    }
}

TEST(PruefeAdverbSteigerung, OtherWordClassesGetNothing) {
    auto V = Eintrag(WA_ADJEKTIV, KD_O, "longus", "longius", "longissime");
    TFormenmanager M;
    M.PruefeAdverbSteigerung(*V, "longius");
    EXPECT_TRUE(M.Formen.empty());
}

} // namespace
