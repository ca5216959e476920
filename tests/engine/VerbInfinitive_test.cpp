// Infinitives, supines and gerund.
#include "Verb_testhilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace verbtest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Member pointers, so that the one helper Erzeuge can run each of the three generators.
constexpr auto INF = &TFormenmanager::GeneriereInfinitive;
constexpr auto SUP = &TFormenmanager::GeneriereSupinum;
constexpr auto GER = &TFormenmanager::GeneriereGerundium;

// The order in which the generator appends: present, perfect, future, each active before passive.
// 0x400920 is the shortened perfect, 0x920 with 0x400000 added, and directly follows its full
// form.
const std::vector<std::int32_t> SIEBEN{0x908, 0xA08, 0x920, 0x400920, 0xA20, 0x918, 0xA18};
// The same slots for verbs whose perfect has no shortened form.
const std::vector<std::int32_t> SECHS{0x908, 0xA08, 0x920, 0xA20, 0x918, 0xA18};
// A deponent has the active slots only; the passive ones are absent, not empty.
const std::vector<std::int32_t> DEPONENS{0x908, 0x920, 0x918};

} // namespace

TEST(VerbInfinitive, AlleInfinitive) {
    struct Fall {
        const Verb* V;
        std::vector<std::string> Texte;
        // A reference, so it has to name a list that outlives the table, such as the constants
        // above.
        const std::vector<std::int32_t>& IDs;
    };
    for (const Fall& F : std::vector<Fall>{
             {&LAUDARE,
              {"laudare", "laudari", "laudavisse", "laudasse", "laudatum esse", "laudaturum esse", "laudatum iri"},
              SIEBEN},
             {&MONERE, {"monere", "moneri", "monuisse", "monitum esse", "moniturum esse", "monitum iri"}, SECHS},
             {&AUDIRE,
              {"audire", "audiri", "audivisse", "audisse", "auditum esse", "auditurum esse", "auditum iri"},
              SIEBEN},
             {&REGERE, {"regere", "regi", "rexisse", "rectum esse", "recturum esse", "rectum iri"}, SECHS},
             {&CAPERE, {"capere", "capi", "cepisse", "captum esse", "capturum esse", "captum iri"}, SECHS},
             // Without passive: the passive slots stay, without text.
             {&VENIRE, {"venire", "", "venisse", "", "venturum esse", ""}, SECHS},
             // No stems: only the headword.
             {&OHNE_STAEMME, {"esse", "", "", "", "", ""}, SECHS},
             {&HORTARI, {"hortari", "hortatum esse", "hortaturum esse"}, DEPONENS},
             {&VERERI, {"vereri", "veritum esse", "veriturum esse"}, DEPONENS},
             {&LARGIRI, {"largiri", "largitum esse", "largiturum esse"}, DEPONENS},
             {&SEQUI, {"sequi", "secutum esse", "secuturum esse"}, DEPONENS},
             {&PATI, {"pati", "passum esse", "passurum esse"}, DEPONENS},
         }) {
        SCOPED_TRACE(F.V->Kopf);
        // 0x800 names neither tense nor voice and therefore selects every infinitive.
        const auto R = Erzeuge(INF, *F.V, 0x800);
        EXPECT_THAT(Texte(R), ElementsAreArray(F.Texte));
        // Checked apart from the texts, so that a slot without text must still carry its own
        // FormID.
        EXPECT_THAT(IDs(R), ElementsAreArray(F.IDs));
    }
    const auto R = Erzeuge(INF, LAUDARE, 0x800);
    EXPECT_THAT(Bezeichnungen(R),
                ElementsAre("Infinitiv Präsens Aktiv", "Infinitiv Präsens Passiv", "Infinitiv Perfekt Aktiv",
                            "Infinitiv Perfekt Aktiv (verkürzte Form)", "Infinitiv Perfekt Passiv",
                            "Infinitiv Futur Aktiv", "Infinitiv Futur Passiv"));
    // Only "laudasse", the fourth entry, is Variante 2. It is "laudavisse" without its vi.
    EXPECT_THAT(Varianten(R), ElementsAre(1, 1, 1, 2, 1, 1, 1));
    EXPECT_EQ(R[0].VokabelID, ID);
    // The labels say active although "hortari" is passive in form. Mask 0 selects all infinitives,
    // just as 0x800 does.
    EXPECT_THAT(Bezeichnungen(Erzeuge(INF, HORTARI, 0)),
                ElementsAre("Infinitiv Präsens Aktiv", "Infinitiv Perfekt Aktiv", "Infinitiv Futur Aktiv"));
}

TEST(VerbInfinitive, AuswahlNachTempusUndStimme) {
    // The shortened form comes along although the mask lacks its bit 0x400000.
    EXPECT_THAT(Texte(Erzeuge(INF, LAUDARE, 0x920)), ElementsAre("laudavisse", "laudasse"));
    EXPECT_THAT(Texte(Erzeuge(INF, REGERE, 0x920)), ElementsAre("rexisse"));
    EXPECT_THAT(Texte(Erzeuge(INF, HORTARI, 0x920)), ElementsAre("hortatum esse"));
    // The voice bit 0x200 without a tense selects the passive in all three tenses.
    EXPECT_THAT(Texte(Erzeuge(INF, LAUDARE, 0xA00)), ElementsAre("laudari", "laudatum esse", "laudatum iri"));
    EXPECT_THAT(Texte(Erzeuge(INF, LAUDARE, 0x918)), ElementsAre("laudaturum esse"));
    EXPECT_THAT(Erzeuge(INF, LAUDARE, 0x810), IsEmpty()); // Imperfekt
    // Voice is matched as a whole field: 0x300 equals neither active 0x100 nor passive 0x200.
    EXPECT_THAT(Erzeuge(INF, LAUDARE, 0xB00), IsEmpty()); // both voice bits
    // A deponent ignores the voice: a passive mask gives the active slot.
    const auto Dep = Erzeuge(INF, HORTARI, 0xA08);
    // Stops the test before Dep[0] is read from an empty list.
    ASSERT_EQ(Dep.size(), 1u);
    EXPECT_EQ(Dep[0].Form, "hortari");
    // The FormID names the slot that was generated, 0x908, not the 0xA08 asked for.
    EXPECT_EQ(Dep[0].FormID, 0x908);
    EXPECT_EQ(Dep[0].Bezeichnung, "Infinitiv Präsens Aktiv");
    // The mask that yields nothing for "laudare" gives a deponent all three infinitives.
    EXPECT_EQ(Erzeuge(INF, HORTARI, 0xB00).size(), 3u);
}

// A semi-deponent's perfect infinitive is active like its perfect system:
// participle + "esse" as 0x920; the passive perfect slot stays without text.
TEST(VerbInfinitive, SemideponensPerfektAktiv) {
    const auto R = Erzeuge(INF, AUDERE, 0x800);
    EXPECT_THAT(Texte(R), ElementsAre("audere", "auderi", "ausum esse", "", "ausurum esse", "ausum iri"));
    // Unlike a deponent, a semi-deponent keeps the six slots, so the empty text still stands under
    // 0xA20.
    EXPECT_THAT(IDs(R), ElementsAreArray(SECHS));
    EXPECT_EQ(R[2].Bezeichnung, "Infinitiv Perfekt Aktiv");
    EXPECT_THAT(Texte(Erzeuge(INF, AUDERE, 0x920)), ElementsAre("ausum esse"));
}

TEST(VerbSupinum, ZweiSupina) {
    const auto R = Erzeuge(SUP, LAUDARE, 0x1400);
    EXPECT_THAT(Texte(R), ElementsAre("laudatu", "laudatum"));
    // The last digit numbers the supines, and the one in -u comes first as Supinum I.
    EXPECT_THAT(IDs(R), ElementsAre(0x1401, 0x1402));
    EXPECT_THAT(Bezeichnungen(R), ElementsAre("Supinum I", "Supinum II"));
    EXPECT_THAT(Texte(Erzeuge(SUP, LAUDARE, 0x1401)), ElementsAre("laudatu"));
    // The number alone is enough; the bits 0x1400 need not be in the mask.
    EXPECT_THAT(Texte(Erzeuge(SUP, REGERE, 2)), ElementsAre("rectum"));
    // There is no supine number 3, so the mask matches neither.
    EXPECT_THAT(Erzeuge(SUP, LAUDARE, 0x1403), IsEmpty());
    EXPECT_THAT(Erzeuge(SUP, HORTARI, 0), IsEmpty()); // not even an empty slot
    // Lacking stems leave both slots without text, while the deponent above has no slots at all.
    EXPECT_THAT(Texte(Erzeuge(SUP, OHNE_STAEMME, 0)), ElementsAre("", ""));
    EXPECT_THAT(Texte(Erzeuge(SUP, AUDERE, 0)), ElementsAre("ausu", "ausum"));
}

// The nominative is the headword itself, so it has text even without stems; the other four cases
// stay empty then.
TEST(VerbGerundium, FuenfKasus) {
    struct Fall {
        const Verb* V;
        std::vector<std::string> Texte;
    };
    for (const Fall& F : std::vector<Fall>{
             {&LAUDARE, {"laudare", "laudandi", "laudando", "laudandum", "laudando"}},
             {&MONERE, {"monere", "monendi", "monendo", "monendum", "monendo"}},
             {&AUDIRE, {"audire", "audiendi", "audiendo", "audiendum", "audiendo"}},
             {&REGERE, {"regere", "regendi", "regendo", "regendum", "regendo"}},
             {&CAPERE, {"capere", "capiendi", "capiendo", "capiendum", "capiendo"}},
             {&HORTARI, {"hortari", "hortandi", "hortando", "hortandum", "hortando"}},
             {&OHNE_STAEMME, {"esse", "", "", "", ""}},
         }) {
        SCOPED_TRACE(F.V->Kopf);
        EXPECT_THAT(Texte(Erzeuge(GER, *F.V, 0x1000)), ElementsAreArray(F.Texte));
    }
    const auto R = Erzeuge(GER, LAUDARE, 0);
    // 0x1000 plus the case slot times 0x2000: the ablative is slot 5, 0xA000 + 0x1000 = 0xB000.
    EXPECT_THAT(IDs(R), ElementsAre(0x3000, 0x5000, 0x7000, 0x9000, 0xB000));
    EXPECT_THAT(Bezeichnungen(R), ElementsAre("Gerundium Nominativ Sg.", "Gerundium Genitiv Sg.", "Gerundium Dativ Sg.",
                                              "Gerundium Akkusativ Sg.", "Gerundium Ablativ Sg."));
    EXPECT_THAT(Texte(Erzeuge(GER, LAUDARE, 0x5000)), ElementsAre("laudandi"));
    // 0xC000 is slot 6, the first plural case, but the gerund has only the five singular ones.
    EXPECT_THAT(Erzeuge(GER, LAUDARE, 0xC000), IsEmpty()); // plural
    // 0x1E000 / 0x2000 = 15, beyond the ten case slots.
    EXPECT_THAT(Erzeuge(GER, LAUDARE, 0x1E000), IsEmpty());
}
