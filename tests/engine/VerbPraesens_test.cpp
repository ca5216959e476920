// Present system: the passive and active finite generators and the imperatives.
#include "Verb_testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace verbtest;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using Sechs = std::vector<std::string>;

// One row of a text table: a generator, the verb it is run on and the six forms expected in person
// order, first to third singular and then first to third plural. Name only labels the failure
// message.
struct Faelle {
    const char* Name;
    Generator G;
    const Verb* V;
    Sechs Erwartet;
};

// Runs every row with mask 0, which selects all persons, and compares texts alone. FormIDs, labels
// and Variante do not depend on the conjugation class in these tests and are covered by
// PruefePersonen.
void PruefeTexte(const std::vector<Faelle>& Liste) {
    for (const auto& F : Liste) {
        // Many rows share a name such as "Ind Präs", so the headword is added to identify the
        // failing row.
        SCOPED_TRACE(std::string(F.Name) + " " + F.V->Kopf);
        EXPECT_THAT(Texte(Erzeuge(F.G, *F.V, 0)), ElementsAreArray(F.Erwartet));
    }
}

// Five passive generators, followed by their active twins in the same order of tense and mood. KPP
// and IAP are also used as local names in the perfect tests, where they stand for different
// generators, so rows cannot be copied between the two unchanged.
constexpr auto IPP = &TFormenmanager::GeneriereIndikativPassivPraesens;
constexpr auto IPI = &TFormenmanager::GeneriereIndikativPassivImperfekt;
constexpr auto IPF = &TFormenmanager::GeneriereIndikativPassivFutur1;
constexpr auto KPP = &TFormenmanager::GeneriereKonjunktivPassivPraesens;
constexpr auto KPI = &TFormenmanager::GeneriereKonjunktivPassivImperfekt;
constexpr auto IAP = &TFormenmanager::GeneriereIndikativAktivPraesens;
constexpr auto IAI = &TFormenmanager::GeneriereIndikativAktivImperfekt;
constexpr auto IAF = &TFormenmanager::GeneriereIndikativAktivFutur1;
constexpr auto KAP = &TFormenmanager::GeneriereKonjunktivAktivPraesens;
constexpr auto KAI = &TFormenmanager::GeneriereKonjunktivAktivImperfekt;

// Generator, base FormID (mode + tense), tense word and mood suffix of the label.
struct Paradigma {
    Generator G;
    // The FormID without voice and person. 0x48 + 0x200 + 3 = 0x24B is the third person singular
    // passive of the indicative present, and 0x48 + 0x100 + 3 = 0x14B its active counterpart.
    std::int32_t Basis;
    // The " | " marks where MitStimme inserts the voice; a new row must contain it.
    const char* Rest;
};
// Row i must describe the same tense and mood as row i of AKTIV, because the deponent test pairs
// the two tables by index. Basis is equal in both, as the voice is added by the caller.
const std::vector<Paradigma> PASSIV{
    {IPP, 0x48, "Präsens | Indikativ"},  {IPI, 0x50, "Imperfekt | Indikativ"},  {IPF, 0x58, "Futur 1 | Indikativ"},
    {KPP, 0x88, "Präsens | Konjunktiv"}, {KPI, 0x90, "Imperfekt | Konjunktiv"},
};
const std::vector<Paradigma> AKTIV{
    {IAP, 0x48, "Präsens | Indikativ"},  {IAI, 0x50, "Imperfekt | Indikativ"},  {IAF, 0x58, "Futur 1 | Indikativ"},
    {KAP, 0x88, "Präsens | Konjunktiv"}, {KAI, 0x90, "Imperfekt | Konjunktiv"},
};

// "Präsens | Indikativ" with the voice "Passiv" gives "Präsens Passiv Indikativ".
std::string MitStimme(const char* Rest, const char* Stimme) {
    // Copied into a string first because the replacement works in place.
    std::string R = Rest;
    // Three characters are replaced, including the blanks around the bar, so Stimme has to bring
    // its own: " Passiv ", not "Passiv". Without the marker, find returns npos and replace throws
    // std::out_of_range.
    return R.replace(R.find(" | "), 3, Stimme);
}

// The six slots of one call: FormIDs base + voice + person, labels, Variante 1.
void PruefePersonen(const Paradigma& P, const Verb& V, std::int32_t Stimmbits, const char* Stimme) {
    SCOPED_TRACE(std::string(P.Rest) + " " + V.Kopf);
    const auto R = Erzeuge(P.G, V, 0);
    // Stimmbits is the voice the result should carry, not the one requested: the mask is 0, so the
    // generator must derive it from the verb.
    EXPECT_THAT(IDs(R), ElementsAreArray(Personen(P.Basis + Stimmbits)));
    EXPECT_THAT(Bezeichnungen(R), ElementsAreArray(Personenlabels(MitStimme(P.Rest, Stimme))));
    EXPECT_THAT(Varianten(R), Each(1));
    // Person 7 names no slot and must yield an empty list, for every paradigm and verb passed in.
    EXPECT_THAT(Erzeuge(P.G, V, 7), IsEmpty());
}

} // namespace

TEST(VerbPraesensPassiv, TexteNachKlasse) {
    // Rows of one tense differ in how the ending joins the stem. Watch forms that coincide:
    // "regeris" is second person singular in both the present and the future of regere, while
    // capere separates "caperis" from "capieris". A copied row can thus look right in one slot and
    // be wrong in the others.
    PruefeTexte({
        {"Ind Präs", IPP, &LAUDARE, {"laudor", "laudaris", "laudatur", "laudamur", "laudamini", "laudantur"}},
        {"Ind Präs", IPP, &MONERE, {"moneor", "moneris", "monetur", "monemur", "monemini", "monentur"}},
        {"Ind Präs", IPP, &AUDIRE, {"audior", "audiris", "auditur", "audimur", "audimini", "audiuntur"}},
        {"Ind Präs", IPP, &REGERE, {"regor", "regeris", "regitur", "regimur", "regimini", "reguntur"}},
        {"Ind Präs", IPP, &CAPERE, {"capior", "caperis", "capitur", "capimur", "capimini", "capiuntur"}},
        {"Ind Präs", IPP, &HORTARI, {"hortor", "hortaris", "hortatur", "hortamur", "hortamini", "hortantur"}},
        {"Ind Impf",
         IPI,
         &LAUDARE,
         {"laudabar", "laudabaris", "laudabatur", "laudabamur", "laudabamini", "laudabantur"}},
        {"Ind Impf", IPI, &MONERE, {"monebar", "monebaris", "monebatur", "monebamur", "monebamini", "monebantur"}},
        {"Ind Impf",
         IPI,
         &AUDIRE,
         {"audiebar", "audiebaris", "audiebatur", "audiebamur", "audiebamini", "audiebantur"}},
        {"Ind Impf", IPI, &REGERE, {"regebar", "regebaris", "regebatur", "regebamur", "regebamini", "regebantur"}},
        {"Ind Impf",
         IPI,
         &CAPERE,
         {"capiebar", "capiebaris", "capiebatur", "capiebamur", "capiebamini", "capiebantur"}},
        {"Ind Fut",
         IPF,
         &LAUDARE,
         {"laudabor", "laudaberis", "laudabitur", "laudabimur", "laudabimini", "laudabuntur"}},
        {"Ind Fut", IPF, &VERERI, {"verebor", "vereberis", "verebitur", "verebimur", "verebimini", "verebuntur"}},
        {"Ind Fut", IPF, &AUDIRE, {"audiar", "audieris", "audietur", "audiemur", "audiemini", "audientur"}},
        {"Ind Fut", IPF, &REGERE, {"regar", "regeris", "regetur", "regemur", "regemini", "regentur"}},
        {"Ind Fut", IPF, &CAPERE, {"capiar", "capieris", "capietur", "capiemur", "capiemini", "capientur"}},
        {"Konj Präs", KPP, &LAUDARE, {"lauder", "lauderis", "laudetur", "laudemur", "laudemini", "laudentur"}},
        {"Konj Präs", KPP, &MONERE, {"monear", "monearis", "moneatur", "moneamur", "moneamini", "moneantur"}},
        {"Konj Präs", KPP, &AUDIRE, {"audiar", "audiaris", "audiatur", "audiamur", "audiamini", "audiantur"}},
        {"Konj Präs", KPP, &REGERE, {"regar", "regaris", "regatur", "regamur", "regamini", "regantur"}},
        {"Konj Präs", KPP, &PATI, {"patiar", "patiaris", "patiatur", "patiamur", "patiamini", "patiantur"}},
        {"Konj Impf",
         KPI,
         &LAUDARE,
         {"laudarer", "laudareris", "laudaretur", "laudaremur", "laudaremini", "laudarentur"}},
        {"Konj Impf", KPI, &MONERE, {"monerer", "monereris", "moneretur", "moneremur", "moneremini", "monerentur"}},
        {"Konj Impf",
         KPI,
         &LARGIRI,
         {"largirer", "largireris", "largiretur", "largiremur", "largiremini", "largirentur"}},
        {"Konj Impf",
         KPI,
         &SEQUI,
         {"sequerer", "sequereris", "sequeretur", "sequeremur", "sequeremini", "sequerentur"}},
        {"Konj Impf", KPI, &CAPERE, {"caperer", "capereris", "caperetur", "caperemur", "caperemini", "caperentur"}},
    });
}

// An ordinary verb is coded and labelled passive; a deponent active, with the
// very FormIDs and labels of the active generators.
TEST(VerbPraesensPassiv, FormIDsUndLabelsNachStimme) {
    for (const auto& P : PASSIV) {
        // Both verbs run through the same passive generators with mask 0. The verb alone decides
        // the outcome: 0x249 for the first person of laudare in the indicative present, 0x149 for
        // hortari.
        PruefePersonen(P, LAUDARE, 0x200, " Passiv ");
        PruefePersonen(P, HORTARI, 0x100, " Aktiv ");
    }
    // Full labels as literals, which keeps a mistake in MitStimme or in the table from passing
    // unnoticed on both sides of a comparison.
    EXPECT_EQ(Erzeuge(IPP, LAUDARE, 0)[0].Bezeichnung, "1. Prs. Sg. Präsens Passiv Indikativ");
    EXPECT_EQ(Erzeuge(IPP, HORTARI, 0)[5].Bezeichnung, "3. Prs. Pl. Präsens Aktiv Indikativ");
    EXPECT_EQ(Erzeuge(IPP, LAUDARE, 0)[0].VokabelID, ID);
}

TEST(VerbPraesensPassiv, AuswahlNurNachPerson) {
    // Only PersonNumerus is read: tense, mood and voice bits that disagree change nothing.
    for (const std::int32_t Maske : {0x24B, 3, 0x10B, 0x193}) {
        // The four masks share person 3 and disagree elsewhere. 0x193, for example, is subjunctive
        // 0x80, imperfect 0x10 and active 0x100, and it still returns the indicative present
        // passive.
        const auto R = Erzeuge(IPP, LAUDARE, Maske);
        ASSERT_EQ(R.size(), 1u) << Maske;
        EXPECT_EQ(R[0].Form, "laudatur");
        // The FormID is built from what the generator produces, not copied from the mask, so the
        // caller gets 0x24B even after asking with a bare 3.
        EXPECT_EQ(R[0].FormID, 0x24B);
    }
    // A deponent stays active whatever voice the mask names.
    EXPECT_EQ(Erzeuge(KPI, HORTARI, 0x205)[0].FormID, 0x195);
}

TEST(VerbPraesensPassiv, LeererStammBehaeltDieSlots) {
    for (const auto& P : PASSIV) {
        const auto R = Erzeuge(P.G, OHNE_STAEMME, 0);
        // This includes the subjunctive imperfect, whose active twin does give "essem" for the
        // same verb.
        EXPECT_THAT(Texte(R), Each(IsEmpty()));
        // A verb without stems counts as an ordinary one and is coded passive.
        EXPECT_THAT(IDs(R), ElementsAreArray(Personen(P.Basis + 0x200)));
    }
}

TEST(VerbPraesensPassiv, OhnePassivUndSemideponensWieGewoehnlich) {
    const auto Venire = Erzeuge(IPP, VENIRE, 0);
    // The full personal passive is produced for this verb too, so callers that do not want such
    // forms cannot rely on the generator to leave them out.
    EXPECT_THAT(Texte(Venire), ElementsAre("venior", "veniris", "venitur", "venimur", "venimini", "veniuntur"));
    EXPECT_THAT(IDs(Venire), ElementsAreArray(Personen(0x248)));
    const auto Audere = Erzeuge(IPP, AUDERE, 0);
    EXPECT_EQ(Audere[0].Form, "audeor");
    // The semi-deponent is coded passive in the present system, unlike in the perfect system,
    // where the compound forms of the same verb are coded active.
    EXPECT_THAT(IDs(Audere), ElementsAreArray(Personen(0x248)));
    EXPECT_EQ(Audere[0].Bezeichnung, "1. Prs. Sg. Präsens Passiv Indikativ");
}

TEST(VerbPraesensAktiv, TexteNachKlasse) {
    // In the classes of audire, regere and capere the first person singular is the same in the
    // future and in the subjunctive present, for example "regam"; the second person tells them
    // apart, "reges" against "regas".
    PruefeTexte({
        {"Ind Präs", IAP, &LAUDARE, {"laudo", "laudas", "laudat", "laudamus", "laudatis", "laudant"}},
        {"Ind Präs", IAP, &MONERE, {"moneo", "mones", "monet", "monemus", "monetis", "monent"}},
        {"Ind Präs", IAP, &AUDIRE, {"audio", "audis", "audit", "audimus", "auditis", "audiunt"}},
        {"Ind Präs", IAP, &REGERE, {"rego", "regis", "regit", "regimus", "regitis", "regunt"}},
        {"Ind Präs", IAP, &CAPERE, {"capio", "capis", "capit", "capimus", "capitis", "capiunt"}},
        {"Ind Impf", IAI, &LAUDARE, {"laudabam", "laudabas", "laudabat", "laudabamus", "laudabatis", "laudabant"}},
        {"Ind Impf", IAI, &MONERE, {"monebam", "monebas", "monebat", "monebamus", "monebatis", "monebant"}},
        {"Ind Impf", IAI, &AUDIRE, {"audiebam", "audiebas", "audiebat", "audiebamus", "audiebatis", "audiebant"}},
        {"Ind Impf", IAI, &REGERE, {"regebam", "regebas", "regebat", "regebamus", "regebatis", "regebant"}},
        {"Ind Impf", IAI, &CAPERE, {"capiebam", "capiebas", "capiebat", "capiebamus", "capiebatis", "capiebant"}},
        {"Ind Fut", IAF, &LAUDARE, {"laudabo", "laudabis", "laudabit", "laudabimus", "laudabitis", "laudabunt"}},
        {"Ind Fut", IAF, &MONERE, {"monebo", "monebis", "monebit", "monebimus", "monebitis", "monebunt"}},
        {"Ind Fut", IAF, &AUDIRE, {"audiam", "audies", "audiet", "audiemus", "audietis", "audient"}},
        {"Ind Fut", IAF, &REGERE, {"regam", "reges", "reget", "regemus", "regetis", "regent"}},
        {"Ind Fut", IAF, &CAPERE, {"capiam", "capies", "capiet", "capiemus", "capietis", "capient"}},
        {"Konj Präs", KAP, &LAUDARE, {"laudem", "laudes", "laudet", "laudemus", "laudetis", "laudent"}},
        {"Konj Präs", KAP, &MONERE, {"moneam", "moneas", "moneat", "moneamus", "moneatis", "moneant"}},
        {"Konj Präs", KAP, &AUDIRE, {"audiam", "audias", "audiat", "audiamus", "audiatis", "audiant"}},
        {"Konj Präs", KAP, &REGERE, {"regam", "regas", "regat", "regamus", "regatis", "regant"}},
        {"Konj Präs", KAP, &CAPERE, {"capiam", "capias", "capiat", "capiamus", "capiatis", "capiant"}},
        {"Konj Impf", KAI, &LAUDARE, {"laudarem", "laudares", "laudaret", "laudaremus", "laudaretis", "laudarent"}},
        {"Konj Impf", KAI, &CAPERE, {"caperem", "caperes", "caperet", "caperemus", "caperetis", "caperent"}},
        // Built on the headword, without a stem: class O has no present stem.
        {"Konj Impf", KAI, &OHNE_STAEMME, {"essem", "esses", "esset", "essemus", "essetis", "essent"}},
        // Form1 as stored, without a stem test; the other persons need the stem.
        {"Ind Präs", IAP, &OHNE_STAEMME, {"sum", "", "", "", "", ""}},
    });
}

TEST(VerbPraesensAktiv, FormIDsUndLabels) {
    // Only an ordinary verb is used, since a deponent would be answered by the passive generators
    // and is compared with them in its own test.
    for (const auto& P : AKTIV)
        PruefePersonen(P, LAUDARE, 0x100, " Aktiv ");
    EXPECT_EQ(Erzeuge(KAI, LAUDARE, 0)[4].Bezeichnung, "2. Prs. Pl. Imperfekt Aktiv Konjunktiv");
    // Mood and tense bits of the mask are not read.
    const auto R = Erzeuge(IAP, LAUDARE, 0x293);
    // The mask 0x293 names passive 0x200, subjunctive 0x80, imperfect 0x10 and person 3. Only the
    // 3 selects anything, so one result is left.
    ASSERT_EQ(R.size(), 1u);
    EXPECT_EQ(R[0].Form, "laudat");
    // 0x48 + 0x100 + 3: mood, tense and voice are those of the generator.
    EXPECT_EQ(R[0].FormID, 0x14B);
}

// A deponent is handed to the passive twin with the mask unchanged, and
// nothing else is appended.
TEST(VerbPraesensAktiv, DeponensGehtAnDenPassivenZwilling) {
    // The index ties each active generator to its passive twin. AUDERE is absent from the verb
    // list on purpose of the rule checked at the end: it is not redirected in the present system.
    for (std::size_t i = 0; i < AKTIV.size(); ++i)
        for (const Verb* V : {&HORTARI, &VERERI, &LARGIRI, &SEQUI, &PATI})
            for (const std::int32_t Maske : {0x148, 0, 2, 7}) {
                // The mask is not part of the trace, so a failure names the verb and paradigm, and
                // the printed results have to show which of the four masks was used.
                SCOPED_TRACE(std::string(V->Kopf) + " " + AKTIV[i].Rest);
                EXPECT_EQ(Erzeuge(AKTIV[i].G, *V, Maske), Erzeuge(PASSIV[i].G, *V, Maske));
            }
    // The equality above would also hold for two empty lists, so the six forms are spelled out
    // once. 0x148 has a zero person field and therefore returns all of them.
    EXPECT_THAT(Texte(Erzeuge(IAP, HORTARI, 0x148)),
                ElementsAre("hortor", "hortaris", "hortatur", "hortamur", "hortamini", "hortantur"));
    // A semi-deponent keeps its active present system.
    EXPECT_THAT(Texte(Erzeuge(IAP, AUDERE, 0)), ElementsAre("audeo", "audes", "audet", "audemus", "audetis", "audent"));
}

TEST(VerbImperativ, ImperativI) {
    struct Fall {
        const Verb* V;
        const char* Sg;
        const char* Pl;
    };
    // Two contrasts decide the endings. The consonant class and capere change the vowel, "rege"
    // but "regite". Deponents take "-re" and "-mini", so "hortare" and "hortamini" look like other
    // forms of the paradigm.
    for (const Fall& F : std::vector<Fall>{{&LAUDARE, "lauda", "laudate"},
                                           {&MONERE, "mone", "monete"},
                                           {&AUDIRE, "audi", "audite"},
                                           {&REGERE, "rege", "regite"},
                                           {&CAPERE, "cape", "capite"},
                                           {&HORTARI, "hortare", "hortamini"},
                                           {&VERERI, "verere", "veremini"},
                                           {&LARGIRI, "largire", "largimini"},
                                           {&SEQUI, "sequere", "sequimini"},
                                           {&PATI, "patere", "patimini"}}) {
        SCOPED_TRACE(F.V->Kopf);
        // The tense field chooses the imperative: 0xC8 is 0xC0 plus tense 1 (0x08). The person
        // field is empty, which asks for both persons.
        const auto R = Erzeuge(&TFormenmanager::GeneriereImperativ, *F.V, 0xC8);
        EXPECT_THAT(Texte(R), ElementsAre(F.Sg, F.Pl));
        // 0xC8 + 2 and 0xC8 + 5, the second persons singular and plural. No voice bit is set, for
        // deponents as little as for the others.
        EXPECT_THAT(IDs(R), ElementsAre(0xCA, 0xCD));
        EXPECT_THAT(Bezeichnungen(R), ElementsAre("2. Prs. Sg. Imperativ I", "2. Prs. Pl. Imperativ I"));
    }
}

TEST(VerbImperativ, ImperativII) {
    struct Fall {
        const Verb* V;
        std::vector<std::string> Texte;
        // Listed per row because the FormIDs are not consecutive and a deponent has one fewer.
        std::vector<std::int32_t> IDs;
    };
    // 0xD0 plus persons 2, 3, 5 and 6; there is no first person in either number.
    const std::vector<std::int32_t> Alle{0xD2, 0xD3, 0xD5, 0xD6};
    for (const Fall& F : std::vector<Fall>{
             {&LAUDARE, {"laudato", "laudato", "laudatote", "laudanto"}, Alle},
             {&MONERE, {"moneto", "moneto", "monetote", "monento"}, Alle},
             {&AUDIRE, {"audito", "audito", "auditote", "audiunto"}, Alle},
             {&REGERE, {"regito", "regito", "regitote", "regunto"}, Alle},
             {&CAPERE, {"capito", "capito", "capitote", "capiunto"}, Alle},
             // A deponent has no 2. Pl.
             {&HORTARI, {"hortator", "hortator", "hortantor"}, {0xD2, 0xD3, 0xD6}},
             {&SEQUI, {"sequitor", "sequitor", "sequuntor"}, {0xD2, 0xD3, 0xD6}},
             {&PATI, {"patitor", "patitor", "patiuntor"}, {0xD2, 0xD3, 0xD6}},
         }) {
        SCOPED_TRACE(F.V->Kopf);
        // 0xD0 is 0xC0 plus tense 2 (0x10), which leads to the second imperative.
        const auto R = Erzeuge(&TFormenmanager::GeneriereImperativ, *F.V, 0xD0);
        // Singular second and third person share their text, "laudato" twice, and both slots are
        // kept. Only the FormID and the label separate them.
        EXPECT_THAT(Texte(R), ElementsAreArray(F.Texte));
        EXPECT_THAT(IDs(R), ElementsAreArray(F.IDs));
    }
    // Called directly, the second imperative needs no tense in the mask: 0 gives all four persons,
    // whereas GeneriereImperativ returns nothing for tense 0.
    EXPECT_THAT(Bezeichnungen(Erzeuge(&TFormenmanager::GeneriereImperativ2, LAUDARE, 0)),
                ElementsAre("2. Prs. Sg. Imperativ II", "3. Prs. Sg. Imperativ II", "2. Prs. Pl. Imperativ II",
                            "3. Prs. Pl. Imperativ II"));
}

TEST(VerbImperativ, AuswahlUndTempus) {
    const auto Imp = &TFormenmanager::GeneriereImperativ;
    EXPECT_THAT(Erzeuge(Imp, LAUDARE, 0xCB), IsEmpty()); // no 3rd person in imperative I
    // 0xD5 is 0xD0 + 5, so tense 2 picks the generator and person 5 picks one of its four slots.
    EXPECT_THAT(Texte(Erzeuge(Imp, LAUDARE, 0xD5)), ElementsAre("laudatote"));
    // The missing second person plural of a deponent stays an empty list; there is no substitute
    // form and no empty slot.
    EXPECT_THAT(Erzeuge(Imp, HORTARI, 0xD5), IsEmpty());
    // The same person does exist in the first imperative of a deponent, so the gap belongs to the
    // second imperative alone.
    EXPECT_THAT(Texte(Erzeuge(Imp, HORTARI, 0xCD)), ElementsAre("hortamini"));
    // The tense is read as (mask >> 3) & 7: 0xE0 gives 4, 0xC0 gives 0, 0x08 gives 1. Values other
    // than those of the two imperatives must produce nothing rather than a default.
    EXPECT_THAT(Erzeuge(Imp, LAUDARE, 0xE0), IsEmpty());      // Tempus 4
    EXPECT_THAT(Erzeuge(Imp, LAUDARE, 0xC0), IsEmpty());      // Tempus 0
    EXPECT_THAT(Erzeuge(Imp, LAUDARE, 0x08), Not(IsEmpty())); // Modus is not read
    // The direct call rejects person 7 in the same way as the finite generators.
    EXPECT_THAT(Erzeuge(&TFormenmanager::GeneriereImperativ2, LAUDARE, 7), IsEmpty());
    // The sub-generators read only the person; an empty stem keeps the slots.
    EXPECT_THAT(Texte(Erzeuge(&TFormenmanager::GeneriereImperativ1, OHNE_STAEMME, 0x1D2)), ElementsAre(""));
}
