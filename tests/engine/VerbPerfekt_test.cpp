// Perfect system: compound forms in three genders and the active forms on
// the perfect stem with their shortened forms.
#include "Verb_testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace verbtest;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The perfect stem "amav" ends in "v", the condition for the shortened forms: "amavisti" also
// gives "amasti".
const Verb AMARE{"amare", "amo", "amavi", "amatum", KD_A};
// A perfect stem of one letter ("v") and a supine stem of one letter ("u").
const Verb EINBUCHSTABIG{"dare", "do", "vi", "um", KD_A};

using Texte6 = std::vector<std::string>;

// One tense and mood with its passive and active generators side by side, so that both voices
// share a row and the deponent test can compare the two directly.
struct Zeitform {
    Generator Passiv;
    Generator Aktiv;
    // Voice and person are added by the tests: 0x60 + 0x200 + 1 = 0x261 for the first person
    // singular of the passive perfect, 0x60 + 0x100 + 1 = 0x161 for the active.
    std::int32_t Basis; // mode + tense
    const char* Label;  // tense word + " " ... mood word, voice in between
    const char* Modus;
};
// The row order matters. Two tests match their expected texts to these rows by index, and others
// use row 0 as the indicative perfect, so a new row belongs at the end or needs those tables
// adjusted.
const std::vector<Zeitform> ZEITFORMEN{
    {&TFormenmanager::GeneriereIndikativPassivPerfekt, &TFormenmanager::GeneriereIndikativAktivPerfekt, 0x60,
     "Perfekt ", " Indikativ"},
    {&TFormenmanager::GeneriereIndikativPassivPlusquamperfekt, &TFormenmanager::GeneriereIndikativAktivPlusquamperfekt,
     0x68, "Plusquamperfekt ", " Indikativ"},
    {&TFormenmanager::GeneriereIndikativPassivFutur2, &TFormenmanager::GeneriereIndikativAktivFutur2, 0x70, "Futur 2 ",
     " Indikativ"},
    {&TFormenmanager::GeneriereKonjunktivPassivPerfekt, &TFormenmanager::GeneriereKonjunktivAktivPerfekt, 0xA0,
     "Perfekt ", " Konjunktiv"},
    {&TFormenmanager::GeneriereKonjunktivPassivPlusquamperfekt,
     &TFormenmanager::GeneriereKonjunktivAktivPlusquamperfekt, 0xA8, "Plusquamperfekt ", " Konjunktiv"},
};

// Puts the voice between tense and mood, then lets Personenlabels add the persons: "Perfekt " +
// "Passiv" + " Indikativ" becomes "Perfekt Passiv Indikativ". The blanks come from the table, so
// Stimme is passed without any.
std::vector<std::string> Labels(const Zeitform& Z, const char* Stimme) {
    return Personenlabels(std::string(Z.Label) + Stimme + Z.Modus);
}

// Repeats the whole sequence, not each element: 1, 2 becomes 1, 2, 1, 2, 1, 2. That matches
// results in which one gender block of six persons follows another.
template <typename T> std::vector<T> Dreimal(const std::vector<T>& V) {
    std::vector<T> R;
    for (int i = 0; i < 3; ++i)
        R.insert(R.end(), V.begin(), V.end());
    return R;
}

} // namespace

TEST(VerbPerfektPassiv, AchtzehnFormenInGeschlechterfolge) {
    // Mask 0 selects no person, so all six are built in each gender: slots 0 to 5 masculine, 6 to
    // 11 feminine, 12 to 17 neuter.
    const auto R = Erzeuge(&TFormenmanager::GeneriereIndikativPassivPerfekt, LAUDARE, 0);
    EXPECT_THAT(Texte(R), ElementsAre("laudatus sum", "laudatus es", "laudatus est", "laudati sumus", "laudati estis",
                                      "laudati sunt", "laudata sum", "laudata es", "laudata est", "laudatae sumus",
                                      "laudatae estis", "laudatae sunt", "laudatum sum", "laudatum es", "laudatum est",
                                      "laudata sumus", "laudata estis", "laudata sunt"));
    // Neither the FormID nor the label tells the genders apart: "laudatus sum", "laudata sum" and
    // "laudatum sum" all carry 0x261. Code that uses the FormID as a key therefore meets three
    // entries for it.
    EXPECT_THAT(IDs(R), ElementsAreArray(Dreimal(Personen(0x260))));
    EXPECT_THAT(Bezeichnungen(R), ElementsAreArray(Dreimal(Labels(ZEITFORMEN[0], "Passiv"))));
    // Variante separates the masculine main form (1) from the others, but feminine and neuter
    // share the value 2. Only their position and text distinguish those two.
    EXPECT_THAT(Varianten(R), ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
    EXPECT_EQ(R[0].VokabelID, ID);
}

TEST(VerbPerfektPassiv, EndungenJeZeitform) {
    // Masculine persons 1-6, then the feminine 1. Sg. and the neuter 3. Pl.
    const std::vector<std::pair<Texte6, std::pair<const char*, const char*>>> Erwartet{
        {{"laudatus sum", "laudatus es", "laudatus est", "laudati sumus", "laudati estis", "laudati sunt"},
         {"laudata sum", "laudata sunt"}},
        {{"laudatus eram", "laudatus eras", "laudatus erat", "laudati eramus", "laudati eratis", "laudati erant"},
         {"laudata eram", "laudata erant"}},
        {{"laudatus ero", "laudatus eris", "laudatus erit", "laudati erimus", "laudati eritis", "laudati erunt"},
         {"laudata ero", "laudata erunt"}},
        {{"laudatus sim", "laudatus sis", "laudatus sit", "laudati simus", "laudati sitis", "laudati sint"},
         {"laudata sim", "laudata sint"}},
        {{"laudatus essem", "laudatus esses", "laudatus esset", "laudati essemus", "laudati essetis", "laudati essent"},
         {"laudata essem", "laudata essent"}},
    };
    // The index pairs each row of Erwartet with the row of ZEITFORMEN at the same position.
    for (std::size_t i = 0; i < ZEITFORMEN.size(); ++i) {
        const Zeitform& Z = ZEITFORMEN[i];
        SCOPED_TRACE(std::string(Z.Label) + Z.Modus);
        const auto R = Erzeuge(Z.Passiv, LAUDARE, 0);
        // Must be an assertion that aborts: the fixed indices 6 and 17 and the iterator ranges
        // below are valid only with eighteen results.
        ASSERT_EQ(R.size(), 18u);
        const auto T = Texte(R);
        EXPECT_THAT(std::vector<std::string>(T.begin(), T.begin() + 6), ElementsAreArray(Erwartet[i].first));
        // Slot 6 opens the feminine block and slot 17 closes the neuter one. Together with the six
        // masculine forms they cover the start and end of the gender order without listing all
        // eighteen texts.
        EXPECT_EQ(T[6], Erwartet[i].second.first);
        EXPECT_EQ(T[17], Erwartet[i].second.second);
        const auto Ids = IDs(R);
        EXPECT_THAT(std::vector<std::int32_t>(Ids.begin(), Ids.begin() + 6),
                    ElementsAreArray(Personen(Z.Basis + 0x200)));
        const auto B = Bezeichnungen(R);
        // The labels are taken from the last block, slots 12 to 17. They must equal the plain six
        // person labels, since the neuter is not mentioned in them.
        EXPECT_THAT(std::vector<std::string>(B.begin() + 12, B.end()), ElementsAreArray(Labels(Z, "Passiv")));
    }
}

TEST(VerbPerfektPassiv, AuswahlStimmeUndLeereStaemme) {
    const auto KPP = &TFormenmanager::GeneriereKonjunktivPassivPerfekt;
    // Person 3 selects one slot in each gender block, so a single-person request returns three
    // results. Their FormID is 0xA0 + 0x200 + 3 = 0x2A3.
    const auto Drei = Erzeuge(KPP, LAUDARE, 3);
    EXPECT_THAT(Texte(Drei), ElementsAre("laudatus sit", "laudata sit", "laudatum sit"));
    EXPECT_THAT(IDs(Drei), Each(0x2A3));
    EXPECT_THAT(Bezeichnungen(Drei), Each(std::string("3. Prs. Sg. Perfekt Passiv Konjunktiv")));
    EXPECT_THAT(Varianten(Drei), ElementsAre(1, 2, 2));
    // Person numbers end at 6; 7 matches no slot and gives an empty list.
    EXPECT_THAT(Erzeuge(KPP, LAUDARE, 7), IsEmpty());

    // Deponent and semi-deponent: active, whatever voice the mask names.
    const auto IPQ = &TFormenmanager::GeneriereIndikativPassivPlusquamperfekt;
    // 0x201 asks for the passive, yet the deponent is coded active: 0x68 + 0x100 + 1 = 0x169
    // instead of 0x269.
    const auto Hortari = Erzeuge(IPQ, HORTARI, 0x201);
    EXPECT_THAT(Texte(Hortari), ElementsAre("hortatus eram", "hortata eram", "hortatum eram"));
    EXPECT_THAT(IDs(Hortari), Each(0x169));
    EXPECT_THAT(Bezeichnungen(Hortari), Each(std::string("1. Prs. Sg. Plusquamperfekt Aktiv Indikativ")));
    // The semi-deponent is coded active here with the same 0x169, although its present passive is
    // coded as an ordinary passive.
    const auto Audere = Erzeuge(IPQ, AUDERE, 1);
    EXPECT_THAT(Texte(Audere), ElementsAre("ausus eram", "ausa eram", "ausum eram"));
    EXPECT_THAT(IDs(Audere), Each(0x169));

    // OhnePassiv is not looked at here.
    const auto Venire = Erzeuge(&TFormenmanager::GeneriereIndikativPassivPerfekt, VENIRE, 1);
    EXPECT_THAT(Texte(Venire), ElementsAre("ventus sum", "venta sum", "ventum sum"));
    EXPECT_THAT(IDs(Venire), Each(0x261));

    // Tense and mood of the mask are not read.
    EXPECT_THAT(Texte(Erzeuge(&TFormenmanager::GeneriereIndikativPassivFutur2, LAUDARE, 0xA3)),
                ElementsAre("laudatus erit", "laudata erit", "laudatum erit"));

    // No supine, or a supine stem of one letter: every slot, no text.
    for (const Verb* V : {&OHNE_STAEMME, &EINBUCHSTABIG}) {
        // The one-letter supine stem counts as no stem for the compound forms. The perfect
        // participle generator differs: from the supine "um" it does produce "us".
        const auto R = Erzeuge(&TFormenmanager::GeneriereIndikativPassivFutur2, *V, 0);
        EXPECT_EQ(R.size(), 18u);
        EXPECT_THAT(Texte(R), Each(IsEmpty()));
        // The numbering by gender survives empty texts, so slot 6 still counts as the start of the
        // feminine block.
        EXPECT_EQ(R[6].Variante, 2);
    }
}

TEST(VerbPerfektAktiv, RegulaereUndVerkuerzteFormen) {
    struct Fall {
        // Index into ZEITFORMEN, which supplies the generator, the FormID base and the label parts
        // for the row.
        std::size_t Zeitform;
        std::vector<std::string> Texte;
    };
    for (const Fall& F : std::vector<Fall>{
             {0, {"amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt", "amasti", "amastis", "amarunt"}},
             {1,
              {"amaveram", "amaveras", "amaverat", "amaveramus", "amaveratis", "amaverant", "amaram", "amaras",
               "amarat", "amaramus", "amaratis", "amarant"}},
             {2,
              {"amavero", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint", "amaro", "amaris", "amarit",
               "amarimus", "amaritis", "amarint"}},
             {3,
              {"amaverim", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint", "amarim", "amaris",
               "amarit", "amarimus", "amaritis", "amarint"}},
             {4,
              {"amavissem", "amavisses", "amavisset", "amavissemus", "amavissetis", "amavissent", "amassem", "amasses",
               "amasset", "amassemus", "amassetis", "amassent"}},
         }) {
        const Zeitform& Z = ZEITFORMEN[F.Zeitform];
        SCOPED_TRACE(std::string(Z.Label) + Z.Modus);
        const auto R = Erzeuge(Z.Aktiv, AMARE, 0);
        // Regular forms come first, shortened ones after them. The shortened form loses the "v"
        // and the vowel after it: "amaveram" gives "amaram", "amavissem" gives "amassem". The
        // indicative perfect has them for three persons only, hence nine texts instead of twelve.
        EXPECT_THAT(Texte(R), ElementsAreArray(F.Texte));
        // Protects the split below, which steps six elements into the result.
        ASSERT_GE(R.size(), 6u);
        const std::vector<Ergebnis> Regulaer(R.begin(), R.begin() + 6);
        const std::vector<Ergebnis> Kurz(R.begin() + 6, R.end());
        EXPECT_THAT(IDs(Regulaer), ElementsAreArray(Personen(Z.Basis + 0x100)));
        EXPECT_THAT(Bezeichnungen(Regulaer), ElementsAreArray(Labels(Z, "Aktiv")));
        EXPECT_THAT(Varianten(Regulaer), Each(1));
        EXPECT_THAT(Varianten(Kurz), Each(2));
        // The indicative perfect has only three shortened forms and cannot be compared with six
        // persons in a row; its FormIDs are checked separately after the loop.
        if (Kurz.size() == 6) {
            // Shortened forms carry the extra bit 0x400000 beside the active bit, so "amaram" has
            // 0x400169 where "amaveram" has 0x169.
            EXPECT_THAT(IDs(Kurz), ElementsAreArray(Personen(Z.Basis + 0x400100)));
            EXPECT_EQ(Kurz[0].Bezeichnung, Regulaer[0].Bezeichnung + " (verkürzte Form)");
        }
    }
    const auto Perfekt = Erzeuge(&TFormenmanager::GeneriereIndikativAktivPerfekt, AMARE, 0);
    // Index 7 is the second shortened form, which belongs to person 5: 0x400000 + 0x160 + 5. The
    // position in the shortened part does not give the person here.
    EXPECT_EQ(Perfekt[7].FormID, 0x400165);
    EXPECT_EQ(Perfekt[7].Bezeichnung, "2. Prs. Pl. Perfekt Aktiv Indikativ (verkürzte Form)");
    EXPECT_THAT(IDs(Perfekt), ElementsAre(0x161, 0x162, 0x163, 0x164, 0x165, 0x166, 0x400162, 0x400165, 0x400166));
}

TEST(VerbPerfektAktiv, VerkuerzteFormenIgnorierenDiePerson) {
    const auto IAP = &TFormenmanager::GeneriereIndikativAktivPerfekt;
    // The person filters the regular forms alone. One regular form plus the three shortened ones
    // gives four results, although the mask names a single person.
    const auto Zwei = Erzeuge(IAP, AMARE, 2);
    EXPECT_THAT(Texte(Zwei), ElementsAre("amavisti", "amasti", "amastis", "amarunt"));
    EXPECT_EQ(Zwei[0].FormID, 0x162);
    // Person 7 drops all the regular forms and leaves the shortened ones, so an invalid person
    // does not give an empty list for a stem in "v".
    EXPECT_THAT(Texte(Erzeuge(IAP, AMARE, 7)), ElementsAre("amasti", "amastis", "amarunt"));
    // Tense and mood of the mask are not read.
    EXPECT_THAT(Texte(Erzeuge(IAP, AMARE, 0xAB)), ElementsAre("amavit", "amasti", "amastis", "amarunt"));
}

TEST(VerbPerfektAktiv, StammOhneV) {
    const auto IAP = &TFormenmanager::GeneriereIndikativAktivPerfekt;
    EXPECT_THAT(Texte(Erzeuge(IAP, REGERE, 0)),
                ElementsAre("rexi", "rexisti", "rexit", "reximus", "rexistis", "rexerunt"));
    // An empty stem keeps the six regular slots and adds no shortened forms.
    const auto Leer = Erzeuge(&TFormenmanager::GeneriereKonjunktivAktivPlusquamperfekt, OHNE_STAEMME, 0);
    EXPECT_THAT(Texte(Leer), ElementsAre("", "", "", "", "", ""));
    EXPECT_THAT(IDs(Leer), ElementsAreArray(Personen(0x1A8)));
    // A perfect stem that is the bare "v": the shortened forms are the bare endings.
    EXPECT_THAT(Texte(Erzeuge(IAP, EINBUCHSTABIG, 7)), ElementsAre("sti", "stis", "runt"));
}

TEST(VerbPerfektAktiv, DeponensUndSemideponensGehenAnDenZwilling) {
    for (const Zeitform& Z : ZEITFORMEN)
        for (const Verb* V : {&HORTARI, &SEQUI, &PATI, &AUDERE})
            for (const std::int32_t Maske : {0, 3, 7}) {
                // The masks stand for all persons, one person and a person that does not exist.
                // Whole results are compared, so FormIDs, labels and Variante have to agree as
                // well as the texts.
                SCOPED_TRACE(std::string(V->Kopf) + " " + Z.Label + Z.Modus);
                EXPECT_EQ(Erzeuge(Z.Aktiv, *V, Maske), Erzeuge(Z.Passiv, *V, Maske));
            }
    // Equality alone would also hold for two empty lists, so real content is pinned here. The
    // deponent gets the eighteen compound forms, coded active from 0x161, and no shortened forms
    // behind them.
    const auto R = Erzeuge(&TFormenmanager::GeneriereIndikativAktivPerfekt, HORTARI, 0);
    ASSERT_EQ(R.size(), 18u);
    EXPECT_EQ(R[0].Form, "hortatus sum");
    EXPECT_THAT(IDs(R), ElementsAreArray(Dreimal(Personen(0x160))));
    EXPECT_THAT(Bezeichnungen(R), ElementsAreArray(Dreimal(Labels(ZEITFORMEN[0], "Aktiv"))));
    EXPECT_EQ(R[6].Variante, 2);
}
