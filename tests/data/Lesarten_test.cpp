// Readings of typed forms in the bundled vocabulary: for each form, the
// readings of one entry that must be offered and those that must not be,
// where the way an entry is written could give a reading that is no Latin.
#include "engine/Formenmanager.h"
#include "store/Daten.h"
#include "store/Programmordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A label that stands for every reading of the entry: the form must not be
// found under that entry at all.
const char* const JEDE = "*";

struct TFall {
    const char* Form;
    const char* Stichwort; // headword of the entry the readings belong to
    std::vector<std::string> Muss;
    std::vector<std::string> Nicht;
};

class Lesarten : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Programm = new TOffenerProgrammordner(OeffneProgrammordner(DORVALIN_PROGRAMMORDNER));
    }
    static void TearDownTestSuite() {
        delete Programm;
        Programm = nullptr;
    }

    // The labels (without trailing blanks) of the readings of Form whose
    // entry has the headword Stichwort.
    static std::vector<std::string> Bezeichnungen(const std::string& Form, const std::string& Stichwort) {
        TFormenmanager M;
        M.Analysiere(Form);
        std::vector<std::string> R;
        for (const auto& F : M.Formen) {
            const auto It = std::find(M.VokabelIDs.begin(), M.VokabelIDs.end(), std::to_string(F->VokabelID));
            if (It == M.VokabelIDs.end()) continue;
            if (M.Vokabeln[static_cast<std::size_t>(It - M.VokabelIDs.begin())]->Vokabel != Stichwort) continue;
            std::string B = F->Bezeichnung;
            while (!B.empty() && B.back() == ' ')
                B.pop_back();
            R.push_back(B);
        }
        return R;
    }

    static void Pruefe(const std::vector<TFall>& Faelle) {
        for (const TFall& Fall : Faelle) {
            SCOPED_TRACE(std::string(Fall.Form) + " (" + Fall.Stichwort + ")");
            const auto B = Bezeichnungen(Fall.Form, Fall.Stichwort);
            const auto Hat = [&B](const std::string& L) { return std::find(B.begin(), B.end(), L) != B.end(); };
            for (const auto& L : Fall.Muss)
                EXPECT_TRUE(Hat(L)) << "missing: " << L;
            for (const auto& L : Fall.Nicht) {
                if (L == JEDE)
                    EXPECT_TRUE(B.empty()) << "found, first as: " << B.front();
                else
                    EXPECT_FALSE(Hat(L)) << "wrongly offered: " << L;
            }
        }
    }

    static TOffenerProgrammordner* Programm;
};

TOffenerProgrammordner* Lesarten::Programm = nullptr;

// Genitive in -ius and dative in -i in all genders; no regular comparison or
// adverb, no genitive in -i, no dative in -o.
TEST_F(Lesarten, Pronominaladjektive) {
    // clang-format off
    Pruefe({
        {"unius", "unus",
         {"Genitiv Sg. maskulinum", "Genitiv Sg. femininum", "Genitiv Sg. neutrum"},
         {"Nominativ Sg. neutrum Komparativ", "Adverb im Komparativ (von unus)"}},
        {"totius", "totus",
         {"Genitiv Sg. femininum"},
         {"Akkusativ Sg. neutrum Komparativ", "Adverb im Komparativ (von totus)"}},
        {"unior", "unus", {}, {JEDE}},
        {"solior", "solus", {}, {JEDE}},
        {"solissime", "solus", {}, {JEDE}},
        {"nulli", "nullus",
         {"Dativ Sg. maskulinum", "Dativ Sg. femininum", "Nominativ Pl. maskulinum"},
         {"Genitiv Sg. maskulinum", "Genitiv Sg. neutrum"}},
        {"uni", "unus", {"Dativ Sg. neutrum", "Nominativ Pl. maskulinum"}, {"Genitiv Sg. maskulinum"}},
        {"alteri", "alter", {"Dativ Sg. femininum"}, {"Genitiv Sg. neutrum"}},
        {"nonnulli", "nonnullus", {"Nominativ Pl. maskulinum"}, {"Genitiv Sg. maskulinum"}},
        {"uno", "unus", {"Ablativ Sg. maskulinum", "Ablativ Sg. neutrum"},
         {"Dativ Sg. maskulinum", "Dativ Sg. neutrum"}},
        {"toto", "totus", {"Ablativ Sg. neutrum"}, {"Dativ Sg. maskulinum"}},
        {"alio", "alius", {"Ablativ Sg. maskulinum"}, {"Dativ Sg. neutrum"}},
        {"alii", "alius", {"Dativ Sg. maskulinum", "Nominativ Pl. maskulinum"}, {}},
        {"alterae", "alter", {"Nominativ Pl. femininum"}, {"Genitiv Sg. femininum"}},
        {"aliud", "alius", {"Nominativ Sg. neutrum", "Akkusativ Sg. neutrum"}, {}},
        {"utrius", "uter", {"Genitiv Sg. maskulinum"}, {}},
        {"neutris", "neuter", {"Ablativ Pl. femininum"}, {}},
        {"alterutri", "alteruter", {"Dativ Sg. femininum"}, {"Genitiv Sg. maskulinum"}},
        {"une", "unus", {}, {JEDE}},
    });
    // clang-format on
}

// Impersonal verbs have only the third person.
TEST_F(Lesarten, UnpersoenlicheVerben) {
    const std::string PRAESENS = "3. Prs. Sg. Präsens Aktiv Indikativ";
    const std::string ERSTE = "1. Prs. Sg. Präsens Aktiv Indikativ";
    // clang-format off
    Pruefe({
        {"oportet", "oportere", {PRAESENS}, {ERSTE}},
        {"licet", "licere", {PRAESENS}, {ERSTE}},
        {"decet", "decere", {PRAESENS}, {ERSTE}},
        {"pudet", "pudere", {PRAESENS}, {ERSTE}},
        {"taedet", "taedere", {PRAESENS}, {ERSTE}},
        {"libet", "libere", {PRAESENS}, {ERSTE}},
        {"paenitet", "paenitere", {PRAESENS}, {ERSTE}},
        {"piget", "pigere", {PRAESENS}, {ERSTE}},
        {"dedecet", "dedecere", {PRAESENS}, {ERSTE}},
        {"oportebat", "oportere", {"3. Prs. Sg. Imperfekt Aktiv Indikativ"}, {}},
        {"liceat", "licere", {"3. Prs. Sg. Präsens Aktiv Konjunktiv"}, {}},
        {"decent", "decere", {"3. Prs. Pl. Präsens Aktiv Indikativ"}, {}},
        {"paenitendum", "paenitere", {"Gerundivum Nominativ Sg. neutrum"}, {}},
        {"oportuit", "oportere", {"3. Prs. Sg. Perfekt Aktiv Indikativ"}, {}},
        {"paenitens", "paenitere", {"Partizip Präsens Aktiv Nominativ Sg. maskulinum"}, {}},
        {"oportes", "oportere", {}, {JEDE}},
        {"licemus", "licere", {}, {JEDE}},
    });
    // clang-format on
}

// Words without a singular, and the reflexive pronoun without a nominative:
// their headword is no nominative singular.
TEST_F(Lesarten, OhneNominativSingular) {
    // clang-format off
    Pruefe({
        {"complures", "complures", {"Nominativ Pl. maskulinum", "Akkusativ Pl. femininum"},
         {"Nominativ Sg. maskulinum", "Nominativ Sg. femininum"}},
        {"compluribus", "complures", {"Dativ Pl. neutrum"}, {}},
        {"compluris", "complures", {"Akkusativ Pl. maskulinum"}, {"Genitiv Sg. maskulinum"}},
        {"plerique", "plerique", {"Nominativ Pl. maskulinum"}, {"Nominativ Sg. maskulinum"}},
        {"plerisque", "plerique", {"Ablativ Pl. femininum"}, {}},
        {"deni", "deni", {"Nominativ Pl. maskulinum"}, {"Nominativ Sg. maskulinum"}},
        {"denum", "deni", {"Genitiv Pl. neutrum"}, {"Akkusativ Sg. maskulinum", "Nominativ Sg. neutrum"}},
        {"terni", "terni", {"Nominativ Pl. maskulinum"}, {"Nominativ Sg. maskulinum"}},
        {"duo", "duo", {"Nominativ Pl. maskulinum", "Akkusativ Pl. neutrum"}, {}},
        {"ternus", "terni", {}, {JEDE}},
        {"quaterni", "quaterni", {"Nominativ Pl. maskulinum"},
         {"Nominativ Sg. maskulinum", "Genitiv Sg. maskulinum"}},
        {"quaternum", "quaterni", {"Genitiv Pl. neutrum"}, {"Akkusativ Sg. maskulinum"}},
        {"senae", "seni", {"Nominativ Pl. femininum"}, {"Nominativ Pl."}},
        {"sui", "sui", {"Genitiv Sg.", "Genitiv Pl."}, {"Nominativ Sg."}},
        {"se", "sui", {"Akkusativ Sg.", "Ablativ Pl."}, {}},
    });
    // clang-format on
}

// ire and its compounds have the present system of ire, and the perfect in
// -iv- beside the one in -i-.
TEST_F(Lesarten, PerfektVonIreAufIv) {
    const std::string DRITTE = "3. Prs. Sg. Perfekt Aktiv Indikativ";
    const std::string PRAESENS_PL = "3. Prs. Pl. Präsens Aktiv Indikativ";
    // clang-format off
    Pruefe({
        {"ivi", "ire", {"1. Prs. Sg. Perfekt Aktiv Indikativ"}, {}},
        {"ivit", "ire", {DRITTE}, {}},
        {"iverunt", "ire", {"3. Prs. Pl. Perfekt Aktiv Indikativ"}, {}},
        {"iveram", "ire", {"1. Prs. Sg. Plusquamperfekt Aktiv Indikativ"}, {}},
        {"ivisse", "ire", {"Infinitiv Perfekt Aktiv"}, {}},
        {"iverit", "ire",
         {"3. Prs. Sg. Futur 2 Aktiv Indikativ", "3. Prs. Sg. Perfekt Aktiv Konjunktiv"}, {}},
        {"exivit", "exire", {DRITTE}, {}},
        {"redivit", "redire", {DRITTE}, {}},
        {"transivit", "transire", {DRITTE}, {}},
        {"perivit", "perire", {DRITTE}, {}},
        {"abivit", "abire", {DRITTE}, {}},
        {"abiit", "abire", {DRITTE}, {}},
        {"introivissent", "introire", {"3. Prs. Pl. Plusquamperfekt Aktiv Konjunktiv"}, {}},
        {"disperivit", "disperire", {DRITTE}, {}},
        {"coivit", "coire", {DRITTE}, {}},
        {"coeunt", "coire", {PRAESENS_PL}, {}},
        {"anteivit", "anteire", {DRITTE}, {}},
        {"praeeunt", "praeire", {PRAESENS_PL}, {}},
        {"deperit", "deperire", {"3. Prs. Sg. Präsens Aktiv Indikativ"}, {}},
        {"veneunt", "vaenire", {PRAESENS_PL}, {}},
        {"venit", "vaenire", {"3. Prs. Sg. Präsens Aktiv Indikativ"}, {DRITTE}},
        {"venivit", "vaenire", {DRITTE}, {}},
        {"circuivit", "circuire", {DRITTE}, {}},
    });
    // clang-format on
}

// One-ending adjectives with a consonant stem: genitive plural in -um and,
// where it is usual, ablative in -e beside the regular I-class forms.
TEST_F(Lesarten, EinendigeAdjektiveMitKonsonantenstamm) {
    // clang-format off
    Pruefe({
        {"divitum", "dives", {"Genitiv Pl. maskulinum", "Genitiv Pl. neutrum"}, {}},
        {"paupere", "pauper", {"Ablativ Sg. femininum"}, {}},
        {"memorum", "memor", {"Genitiv Pl. femininum"}, {}},
        {"compote", "compos", {"Ablativ Sg. maskulinum"}, {}},
        {"supplicum", "supplex", {"Genitiv Pl. maskulinum"}, {}},
    });
    // clang-format on
}

// Old forms and by-forms that texts use beside the regular ones.
TEST_F(Lesarten, NebenformenUndAlteFormen) {
    // clang-format off
    Pruefe({
        {"siet", "esse", {"3. Prs. Sg. Präsens Aktiv Konjunktiv"}, {}},
        {"plebei", "plebs", {"Genitiv Sg."}, {}},
        {"aethera", "aether", {"Akkusativ Sg."}, {}},
        {"familias", "familia", {"Genitiv Sg."}, {}},
        {"felis", "feles", {"Nominativ Sg.", "Genitiv Sg."}, {}},
        {"octies", "octiens", {"Adverb"}, {}},
        {"quoties", "quotiens", {"Adverb"}, {}},
        {"fervit", "fervere", {"3. Prs. Sg. Präsens Aktiv Indikativ"}, {}},
        {"tergunt", "tergere", {"3. Prs. Pl. Präsens Aktiv Indikativ"}, {}},
        {"stridunt", "stridere", {"3. Prs. Pl. Präsens Aktiv Indikativ"}, {}},
        {"obsidunt", "obsidere", {"3. Prs. Pl. Präsens Aktiv Indikativ"}, {}},
        {"canuit", "canere", {"3. Prs. Sg. Perfekt Aktiv Indikativ"}, {}},
        {"seruit", "serere", {"3. Prs. Sg. Perfekt Aktiv Indikativ"}, {}},
        {"esurivit", "esurire", {"3. Prs. Sg. Perfekt Aktiv Indikativ"}, {}},
        {"moriturus", "mori", {"Partizip Futur Aktiv Nominativ Sg. maskulinum"}, {}},
        {"silvester", "silvestris", {"Nominativ Sg. maskulinum"}, {}},
        {"campester", "campestris", {"Nominativ Sg. maskulinum"}, {}},
        {"paluster", "palustris", {"Nominativ Sg. maskulinum"}, {}},
        {"terrester", "terrestris", {"Nominativ Sg. maskulinum"}, {}},
        {"puter", "putris", {"Nominativ Sg. maskulinum"}, {}},
        {"valva", "valvae", {"Nominativ Sg."}, {}},
        {"vespere", "vesper", {"Ablativ Sg."}, {}},
    });
    // clang-format on
}

// Nouns whose plural goes by another declension than their singular (vas),
// or has a sense of its own in another declension (fides, the lyre): the
// plural forms of that declension, and none that the noun does not have.
TEST_F(Lesarten, PluralEinerAnderenDeklination) {
    // clang-format off
    Pruefe({
        {"vasorum", "vas", {"Genitiv Pl."}, {}},
        {"vasis", "vas", {"Genitiv Sg.", "Dativ Pl.", "Ablativ Pl."}, {}},
        {"vasum", "vas", {}, {JEDE}},
        {"vasibus", "vas", {}, {JEDE}},
        {"fidibus", "fides", {"Dativ Pl.", "Ablativ Pl."}, {}},
        {"fidium", "fides", {"Genitiv Pl."}, {}},
    });
    // clang-format on
}

// Other spellings that editions print, each found under an entry of its own
// that refers to the usual spelling, and by-forms of another declension.
TEST_F(Lesarten, AndereSchreibungen) {
    // clang-format off
    Pruefe({
        {"pusulam", "pusula", {"Akkusativ Sg."}, {}},
        {"pustulam", "pustula", {"Akkusativ Sg."}, {}},
        {"serpullum", "serpullum", {"Nominativ Sg."}, {}},
        {"vorsipellem", "vorsipellis", {"Akkusativ Sg. maskulinum"}, {}},
        {"antevortit", "antevortere", {"3. Prs. Sg. Präsens Aktiv Indikativ"}, {}},
        {"ecfrenatus", "ecfrenare", {"Partizip Perfekt Passiv Nominativ Sg. maskulinum"}, {}},
        {"futtilis", "futtilis", {"Nominativ Sg. maskulinum"}, {}},
        {"futile", "futilis", {"Nominativ Sg. neutrum"}, {}},
        {"schemam", "schema", {"Akkusativ Sg."}, {}},
        {"schemis", "schema", {"Ablativ Pl."}, {}},
    });
    // clang-format on
}

// Proper names of the Bible that do not decline as Latin nouns do, Greek
// forms, and the other spellings of the Vulgate's editions; a single person
// has no plural.
TEST_F(Lesarten, Eigennamen) {
    // clang-format off
    Pruefe({
        {"iesum", "Iesus", {"Akkusativ Sg."}, {}},
        {"iesu", "Iesus", {"Genitiv Sg.", "Dativ Sg.", "Ablativ Sg.", "Nominativ Sg."}, {"Akkusativ Sg."}},
        {"iesus", "Iesus", {"Nominativ Sg."}, {"Genitiv Sg."}},
        {"christi", "Christus", {"Genitiv Sg."}, {"Nominativ Pl."}},
        {"christe", "Christus", {"Nominativ Sg."}, {}},
        {"mosen", "Moyses", {"Akkusativ Sg."}, {}},
        {"moysi", "Moyses", {"Genitiv Sg.", "Dativ Sg."}, {"Akkusativ Sg."}},
        {"abraham", "Abraham", {"Nominativ Sg.", "Genitiv Sg.", "Akkusativ Sg."}, {}},
        {"abrahae", "Abraham", {"Genitiv Sg.", "Dativ Sg."}, {}},
        {"david", "David", {"Nominativ Sg.", "Genitiv Sg.", "Dativ Sg."}, {}},
        {"davidis", "David", {"Genitiv Sg."}, {}},
        {"israhel", "Israel", {"Nominativ Sg.", "Genitiv Sg."}, {}},
        {"ierusalem", "Hierusalem", {"Akkusativ Sg.", "Ablativ Sg."}, {}},
        {"hierosolymam", "Hierosolyma", {"Akkusativ Sg."}, {}},
        {"iohannes", "Iohannes", {"Nominativ Sg."}, {"Nominativ Pl.", "Akkusativ Pl."}},
        {"ioannis", "Iohannes", {"Genitiv Sg."}, {}},
        {"herodes", "Herodes", {"Nominativ Sg."}, {"Nominativ Pl."}},
        {"iudam", "Iudas", {"Akkusativ Sg."}, {}},
        {"iordanen", "Iordanis", {"Akkusativ Sg."}, {}},
        {"satan", "Satanas", {"Nominativ Sg.", "Genitiv Sg."}, {}},
        {"heliam", "Elias", {"Akkusativ Sg."}, {}},
        {"philisthiim", "Philisthaei", {"Nominativ Pl.", "Genitiv Pl."}, {}},
        {"paschae", "Pascha", {"Genitiv Sg."}, {}},
        {"pentecostes", "Pentecoste", {"Genitiv Sg."}, {}},
        {"darius", "Dareus", {"Nominativ Sg."}, {}},
        {"druides", "druida", {"Nominativ Pl.", "Akkusativ Pl."}, {}},
        {"ararim", "Arar", {"Akkusativ Sg."}, {}},
        {"marathona", "Marathon", {"Akkusativ Sg."}, {}},
        {"daphnen", "Daphne", {"Akkusativ Sg."}, {}},
        {"erinyas", "Erinys", {"Akkusativ Pl."}, {}},
        {"erinyem", "Erinys", {}, {JEDE}},
        {"allecto", "Allecto", {"Nominativ Sg.", "Akkusativ Sg."}, {"Genitiv Sg."}},
        {"lucani", "Lucanus", {"Genitiv Sg."}, {"Nominativ Pl."}},
    });
    // clang-format on
}

} // namespace
