// Gerundive and participles: ten cases of the gender that the mask names.
#include "Verb_testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace verbtest;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Each constant is a pointer to a member function, so the generator can be an ordinary table
// column. The tests pass it with a verb and a mask to Erzeuge and then compare the text, FormID,
// label and Variante of the results.
constexpr auto GDV = &TFormenmanager::GeneriereGerundivum;
constexpr auto PPR = &TFormenmanager::GenerierePartizipPraesens;
constexpr auto PFU = &TFormenmanager::GenerierePartizipFutur;
constexpr auto PPF = &TFormenmanager::GenerierePartizipPerfekt;

// The order is part of the contract: entry i belongs to case number i + 1 in the mask and to slot
// i of a full paradigm. Moving an entry would break the label checks.
const std::vector<std::string> KASUS{"Nominativ Sg.", "Genitiv Sg.", "Dativ Sg.", "Akkusativ Sg.", "Ablativ Sg.",
                                     "Nominativ Pl.", "Genitiv Pl.", "Dativ Pl.", "Akkusativ Pl.", "Ablativ Pl."};

// Joins prefix, case and gender into ten labels in the order of KASUS. Only the gap before the
// gender is added here, so Vor has to bring its own trailing blank: "Gerundivum " and "maskulinum"
// give "Gerundivum Nominativ Sg. maskulinum".
std::vector<std::string> Labels(const std::string& Vor, const std::string& Genus) {
    std::vector<std::string> R;
    R.reserve(KASUS.size());
    for (const auto& K : KASUS)
        R.push_back(Vor + K + " " + Genus);
    return R;
}

// Expected FormIDs of a full paradigm: the case number sits from bit 13 upwards. Kasus(0x20C00)
// runs from 0x22C00 to 0x34C00. Bits must have an empty case field, because the number is added
// and would otherwise carry into a different case or gender.
std::vector<std::int32_t> Kasus(std::int32_t Bits) {
    std::vector<std::int32_t> R;
    for (std::int32_t k = 1; k <= 10; ++k)
        R.push_back(Bits + (k << 13));
    return R;
}

// A verb whose supine stem is the single letter "u".
const Verb EINBUCHSTABIG{"dare", "do", "dedi", "um", KD_A};
// Has a present stem but no supine, so a single verb shows which generators depend on the supine
// and which do not.
const Verb OHNE_SUPIN{"amare", "amo", "amavi", "", KD_A};

} // namespace

TEST(VerbPartizipien, DeklinationJeGeschlecht) {
    struct Fall {
        const char* Name;
        Generator G;
        const Verb* V;
        // The case field is zero in every row, which asks for all ten cases. The gender starts at
        // bit 17: 0x20000 masculine, 0x40000 feminine, 0x60000 neuter. The row with 0x508 names no
        // gender and still expects neuter texts.
        std::int32_t Maske;
        std::vector<std::string> Texte;
    };
    for (const Fall& F : std::vector<Fall>{
             {"Gerundivum m",
              GDV,
              &LAUDARE,
              0x20C00,
              {"laudandus", "laudandi", "laudando", "laudandum", "laudando", "laudandi", "laudandorum", "laudandis",
               "laudandos", "laudandis"}},
             {"Gerundivum f",
              GDV,
              &AUDIRE,
              0x40C00,
              {"audienda", "audiendae", "audiendae", "audiendam", "audienda", "audiendae", "audiendarum", "audiendis",
               "audiendas", "audiendis"}},
             {"Gerundivum n",
              GDV,
              &LAUDARE,
              0x60C00,
              {"laudandum", "laudandi", "laudando", "laudandum", "laudando", "laudanda", "laudandorum", "laudandis",
               "laudanda", "laudandis"}},
             {"Präsens m",
              PPR,
              &LAUDARE,
              0x20508,
              {"laudans", "laudantis", "laudanti", "laudantem", "laudante", "laudantes", "laudantium", "laudantibus",
               "laudantes", "laudantibus"}},
             {"Präsens f",
              PPR,
              &REGERE,
              0x40508,
              {"regens", "regentis", "regenti", "regentem", "regente", "regentes", "regentium", "regentibus",
               "regentes", "regentibus"}},
             {"Präsens n",
              PPR,
              &LAUDARE,
              0x508,
              {"laudans", "laudantis", "laudanti", "laudans", "laudante", "laudantia", "laudantium", "laudantibus",
               "laudantia", "laudantibus"}},
             {"Futur m",
              PFU,
              &LAUDARE,
              0x20518,
              {"laudaturus", "laudaturi", "laudaturo", "laudaturum", "laudaturo", "laudaturi", "laudaturorum",
               "laudaturis", "laudaturos", "laudaturis"}},
             {"Futur f",
              PFU,
              &LAUDARE,
              0x40518,
              {"laudatura", "laudaturae", "laudaturae", "laudaturam", "laudatura", "laudaturae", "laudaturarum",
               "laudaturis", "laudaturas", "laudaturis"}},
             {"Futur n",
              PFU,
              &LAUDARE,
              0x60518,
              {"laudaturum", "laudaturi", "laudaturo", "laudaturum", "laudaturo", "laudatura", "laudaturorum",
               "laudaturis", "laudatura", "laudaturis"}},
             {"Perfekt m",
              PPF,
              &LAUDARE,
              0x20620,
              {"laudatus", "laudati", "laudato", "laudatum", "laudato", "laudati", "laudatorum", "laudatis", "laudatos",
               "laudatis"}},
             {"Perfekt f",
              PPF,
              &LAUDARE,
              0x40620,
              {"laudata", "laudatae", "laudatae", "laudatam", "laudata", "laudatae", "laudatarum", "laudatis",
               "laudatas", "laudatis"}},
             {"Perfekt n",
              PPF,
              &LAUDARE,
              0x60620,
              {"laudatum", "laudati", "laudato", "laudatum", "laudato", "laudata", "laudatorum", "laudatis", "laudata",
               "laudatis"}},
             // The perfect participle is built whenever U is, on T even when T is empty.
             {"Perfekt m", PPF, &EINBUCHSTABIG, 0x20620, {"us", "i", "o", "um", "o", "i", "orum", "is", "os", "is"}},
         }) {
        // The headword is needed in the trace because two rows are both called "Perfekt m" and
        // differ only in the verb.
        SCOPED_TRACE(std::string(F.Name) + " " + F.V->Kopf);
        // Compares number and order as well as text, so a missing case fails here even when the
        // remaining forms are right.
        EXPECT_THAT(Texte(Erzeuge(F.G, *F.V, F.Maske)), ElementsAreArray(F.Texte));
    }
}

TEST(VerbPartizipien, NominativJeKlasse) {
    struct Fall {
        const Verb* V;
        const char* Gerundivum;
        const char* Praesens;
    };
    for (const Fall& F : std::vector<Fall>{{&LAUDARE, "laudandus", "laudans"},
                                           {&MONERE, "monendus", "monens"},
                                           {&AUDIRE, "audiendus", "audiens"},
                                           {&REGERE, "regendus", "regens"},
                                           {&CAPERE, "capiendus", "capiens"},
                                           {&HORTARI, "hortandus", "hortans"}}) {
        // 0x22000 is masculine (0x20000) plus case 1 (0x2000), so the first result is the
        // nominative singular. The bits that would name the verbal noun and tense are left out,
        // and the generator alone decides which participle comes back.
        EXPECT_EQ(Erzeuge(GDV, *F.V, 0x22000)[0].Form, F.Gerundivum);
        EXPECT_EQ(Erzeuge(PPR, *F.V, 0x22000)[0].Form, F.Praesens);
    }
    // The deponent is checked with the active voice bit 0x100 in the mask; its perfect participle
    // is formed from the supine like that of an ordinary verb.
    EXPECT_EQ(Erzeuge(PPF, HORTARI, 0x22520)[0].Form, "hortatus");
}

TEST(VerbPartizipien, FormIDsUndLabels) {
    struct Fall {
        Generator G;
        std::int32_t Maske;
        // The FormID expected in the results without its case number. It differs from Maske where
        // the generator fills in or overrides something: 0x20100 gives 0x20520, keeping gender and
        // active voice while 0x400 and 0x20 are supplied by the generator.
        std::int32_t Bits;
        const char* Vor;
        const char* Genus;
    };
    for (const Fall& F : std::vector<Fall>{
             {GDV, 0x20C00, 0x20C00, "Gerundivum ", "maskulinum"},
             {PPR, 0x508, 0x60508, "Partizip Präsens Aktiv ", "neutrum"},
             {PPR, 0x60508, 0x60508, "Partizip Präsens Aktiv ", "neutrum"},
             {PFU, 0x40518, 0x40518, "Partizip Futur Aktiv ", "femininum"},
             {PPF, 0x40620, 0x40620, "Partizip Perfekt Passiv ", "femininum"},
             {PPF, 0x40520, 0x40520, "Partizip Perfekt Aktiv ", "femininum"},
             {PPF, 0x40420, 0x40620, "Partizip Perfekt Passiv ", "femininum"}, // no voice: passive
             {PPF, 0x40720, 0x40620, "Partizip Perfekt Passiv ", "femininum"}, // both bits: passive
             // Verbalnomen and Tempus of the mask are not read.
             {GDV, 0x20508, 0x20C00, "Gerundivum ", "maskulinum"},
             {PPF, 0x20100, 0x20520, "Partizip Perfekt Aktiv ", "maskulinum"},
         }) {
        // An integer is traced in decimal, so a failure in the first row shows 134144 for 0x20C00.
        // No two rows share a mask, which makes the number enough to find the row.
        SCOPED_TRACE(F.Maske);
        const auto R = Erzeuge(F.G, LAUDARE, F.Maske);
        // A mask without gender must come back with the neuter written into the FormID: 0x508
        // gives 0x62508 for the first case, not 0x2508.
        EXPECT_THAT(IDs(R), ElementsAreArray(Kasus(F.Bits)));
        EXPECT_THAT(Bezeichnungen(R), ElementsAreArray(Labels(F.Vor, F.Genus)));
        EXPECT_THAT(Varianten(R), Each(1));
    }
    // The voice changes FormID and label, never the text.
    EXPECT_EQ(Texte(Erzeuge(PPF, LAUDARE, 0x40520)), Texte(Erzeuge(PPF, LAUDARE, 0x40620)));
    // A label spelled out in full, so that a mistake in the Labels helper cannot hide behind the
    // comparisons in the loop.
    EXPECT_EQ(Erzeuge(PPR, LAUDARE, 0x508)[0].Bezeichnung, "Partizip Präsens Aktiv Nominativ Sg. neutrum");
}

TEST(VerbPartizipien, AuswahlNachKasus) {
    // 0x2A508 splits into masculine 0x20000, case 5 (0xA000) and 0x508. A case number in the mask
    // narrows the ten slots to that one.
    const auto Eins = Erzeuge(PPR, LAUDARE, 0x2A508);
    // Stops the test before the element accesses below if the selection returned nothing.
    ASSERT_EQ(Eins.size(), 1u);
    EXPECT_EQ(Eins[0].Form, "laudante");
    EXPECT_EQ(Eins[0].FormID, 0x2A508);
    EXPECT_EQ(Eins[0].Bezeichnung, "Partizip Präsens Aktiv Ablativ Sg. maskulinum");
    // Case numbers 11 to 15 still fit the four-bit field but name no case, and they must give
    // nothing rather than fall back to the full paradigm. The loop ends at 15 because 16 << 13 is
    // 0x20000, the masculine bit.
    for (std::int32_t k = 11; k <= 15; ++k)
        for (const Generator G : {GDV, PPR, PFU, PPF})
            EXPECT_THAT(Erzeuge(G, LAUDARE, k << 13), IsEmpty());
}

TEST(VerbPartizipien, LeereStaemme) {
    for (const Generator G : {PFU, PPF}) {
        // Gender only, no case, so all ten slots are requested. A missing supine empties the texts
        // but must not shorten the list.
        const auto R = Erzeuge(G, OHNE_SUPIN, 0x20000);
        EXPECT_EQ(R.size(), 10u);
        EXPECT_THAT(Texte(R), Each(IsEmpty()));
    }
    // The gerundive and the present participle do not need the supine, so the same verb yields
    // real forms here.
    EXPECT_EQ(Erzeuge(GDV, OHNE_SUPIN, 0x20000)[0].Form, "amandus");
    EXPECT_EQ(Erzeuge(PPR, OHNE_SUPIN, 0x20000)[0].Form, "amans");
    // Mask 0 names neither case nor gender. With no stem to build on, the result is still ten
    // slots with empty texts.
    const auto Leer = Erzeuge(GDV, OHNE_STAEMME, 0);
    EXPECT_EQ(Leer.size(), 10u);
    EXPECT_THAT(Texte(Leer), Each(IsEmpty()));
}
