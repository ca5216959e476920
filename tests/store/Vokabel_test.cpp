/*
 * Checks how a vocabulary entry packs word class, inflection class and flags into one integer, how
 * it cleans the meanings, aids and links added to it, and how it derives display texts and stems
 * from its three forms. Most tables hold plain rows that Baue turns into fresh entries, so no
 * state passes between tests, and Beschreibe labels a failing row. The order inside Baue matters:
 * the whole integer is written first, then the setters replace their own bits in it. The closing
 * tests cover the string helpers for trimming, shortening, lower-casing and splitting.
 */
#include "store/Vokabel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// One table row describing an entry. The forms must not be null, since Beschreibe appends them to
// a std::string; a missing form is written as "".
struct TEintrag {
    std::int32_t Wortart;
    // The class code in its shifted position, a multiple of 8 up to 56, or 0 for no class.
    std::int32_t KonjDekl;
    // Flag bits outside the low six, because the two setters overwrite those six.
    std::int32_t Flags;
    const char* Form1;
    const char* Form2;
    const char* Form3;
};

std::unique_ptr<TVokabel> Baue(const TEintrag& E) {
    auto V = std::make_unique<TVokabel>();
    // This assignment replaces the whole integer, including the 3 a new entry starts with. After
    // the setters it would wipe out both codes.
    V->Attribute = E.Flags;
    V->SetWortart(E.Wortart);
    V->SetKonjDekl(E.KonjDekl);
    V->Form1 = E.Form1;
    V->Form2 = E.Form2;
    V->Form3 = E.Form3;
    return V;
}

std::string Beschreibe(const TEintrag& E) {
    return std::to_string(E.Wortart) + "/" + std::to_string(E.KonjDekl) + "/" + std::to_string(E.Flags) + " " +
           E.Form1 + "|" + E.Form2 + "|" + E.Form3;
}

TEST(Vokabel, NewEntryIsUndetermined) {
    TVokabel V;
    EXPECT_EQ(V.ID, 0);
    // 3 is the code for an undetermined word class, with class bits and flags all zero.
    EXPECT_EQ(V.Attribute, 3);
    EXPECT_EQ(V.GetWortart(), WA_UNBESTIMMT);
    EXPECT_EQ(V.GetWortartText(), "Unbestimmt");
    EXPECT_EQ(V.GetKonjDeklText(), "");
    EXPECT_EQ(V.GetFormenText(), "");
    // The joined text is empty only if each of the four stems is, so one comparison covers them.
    EXPECT_EQ(V.GetPraesensstamm() + V.GetPerfektstamm() + V.GetSupinstamm() + V.GetNominalstamm(), "");
    EXPECT_TRUE(V.Bedeutungen.empty() && V.Merkhilfen.empty() && V.Verweise.Count() == 0);
}

TEST(Vokabel, SettersNormaliseCodesAndKeepTheOtherBits) {
    // Bit 20 stands in for a bit the setters know nothing of; it has to survive them like the two
    // named flags.
    const std::int32_t Flags = ATTR_DEPONENS | ATTR_OHNEPASSIV | (1 << 20);
    // Pairs of input code and stored code. Anything but 1, 2, 4, 5 and 6 ends up as 3. The 9 shows
    // that masking is not enough: 9 & 7 would give 1 and turn the entry into a verb.
    const std::vector<std::pair<std::int32_t, std::int32_t>> Wortarten = {{1, 1}, {2, 2}, {4, 4}, {5, 5},  {6, 6},
                                                                          {0, 3}, {3, 3}, {7, 3}, {-1, 3}, {9, 3}};
    for (auto [Code, Erwartet] : Wortarten) {
        TVokabel V;
        // The 7 sets the whole three-bit field beforehand, so a setter that merely ORs its code in
        // would leave 7 behind.
        V.Attribute = Flags | KD_U | 7;
        V.SetWortart(Code);
        EXPECT_EQ(V.Attribute, Flags | KD_U | Erwartet) << Code;
    }
    // Only multiples of 8 from 8 to 56 are kept. 12 is not rounded down to 8, 64 lies just above
    // the field, and -8 would set all the high bits; they become 0.
    const std::vector<std::pair<std::int32_t, std::int32_t>> Klassen = {
        {8, 8}, {16, 16}, {24, 24}, {32, 32}, {40, 40}, {48, 48}, {56, 56}, {0, 0}, {12, 0}, {64, 0}, {-8, 0}};
    for (auto [Code, Erwartet] : Klassen) {
        TVokabel V;
        // 0x38 fills the three class bits, so leftovers of the old class would show in the result.
        V.Attribute = Flags | 0x38 | WA_VERB;
        V.SetKonjDekl(Code);
        EXPECT_EQ(V.Attribute, Flags | WA_VERB | Erwartet) << Code;
        EXPECT_EQ(V.GetKonjDekl(), Erwartet);
    }
}

TEST(Vokabel, FlagTestsReadTheirBits) {
    using Test = bool (TVokabel::*)() const;
    // Pairs each mask with the member function that should read it, so one loop can test them all.
    const std::vector<std::pair<std::int32_t, Test>> Flaggen = {
        {ATTR_DEPONENS, &TVokabel::IsDeponens},
        {ATTR_PLURALETANTUM, &TVokabel::IsPluraletantum},
        {ATTR_SINGULARETANTUM, &TVokabel::IsSingularetantum},
        {ATTR_SEMIDEPONENS, &TVokabel::IsSemideponens},
        {ATTR_OHNEPASSIV, &TVokabel::IsOhnePassiv},
    };
    for (const auto& [Maske, Frage] : Flaggen) {
        TVokabel V;
        EXPECT_FALSE((V.*Frage)());
        // Sets the low eleven bits except the tested one, which catches a function that reads a
        // neighbouring bit.
        V.Attribute = 0x7FF & ~Maske;
        EXPECT_FALSE((V.*Frage)()) << Maske;
        // With the mask alone the word class bits are 0, so the answer must not depend on the
        // entry being a verb or noun.
        V.Attribute = Maske;
        EXPECT_TRUE((V.*Frage)()) << Maske;
    }
}

using TBedeutungen = std::vector<std::tuple<std::string, std::string, std::int32_t, std::int32_t>>;

// Copies the meanings into tuples, so that a test can compare contents and order in one step
// instead of comparing pointers.
TBedeutungen Inhalt(const TVokabel& V) {
    TBedeutungen R;
    for (const auto& B : V.Bedeutungen)
        R.emplace_back(B->Text, B->Zusatz, B->Gruppe, B->Position);
    return R;
}

TEST(Vokabel, AddBedeutungTrimsDropsEmptyAndResetsTooHighGroups) {
    TVokabel V;
    // The note "Zusatz" does not save a meaning whose text is blank after trimming.
    V.AddBedeutung(" \t ", "Zusatz", 1, 1);
    EXPECT_TRUE(V.Bedeutungen.empty());
    // An empty entry already reports 1, which is why a first meaning may go into group 2 but not
    // into group 3.
    EXPECT_EQ(V.GetMaxGruppe(), 1);

    // The rows accept a group up to one above the highest so far and reset a higher one to 1. In
    // {1, 3, 2, 3} the first 3 comes too early and becomes 1, while the second follows a 2 and
    // stays. Zero and negative groups pass unchanged.
    const struct {
        std::vector<std::int32_t> Gruppen;
        std::vector<std::int32_t> Erwartet;
    } Faelle[] = {
        {{2}, {2}},
        {{3}, {1}},
        {{0}, {0}},
        {{-4}, {-4}},
        {{1, 3}, {1, 1}},       // no group 2 before it
        {{1, 2, 3}, {1, 2, 3}}, // group 2 came first
        {{1, 3, 2, 3}, {1, 1, 2, 3}},
        {{0, -1, 3}, {0, -1, 1}},
    };
    for (const auto& F : Faelle) {
        TVokabel W;
        for (std::int32_t G : F.Gruppen)
            W.AddBedeutung("Text", "", G, 1);
        std::vector<std::int32_t> Gruppen;
        for (const auto& B : W.Bedeutungen)
            Gruppen.push_back(B->Gruppe);
        EXPECT_EQ(Gruppen, F.Erwartet) << ::testing::PrintToString(F.Gruppen);
    }

    // V is still empty here because the blank meaning was dropped, so exactly one row is expected.
    // Position 7 is stored as given, not renumbered.
    V.AddBedeutung("\n lieben\r ", "  jdn. ", 1, 7);
    EXPECT_EQ(Inhalt(V), (TBedeutungen{{"lieben", "jdn.", 1, 7}}));
}

TEST(Vokabel, SortBedeutungenByGroupThenPositionStable) {
    TVokabel V;
    // Group 2 is accepted as the first group; starting with 3 would reset it to 1 and change what
    // is being sorted.
    V.AddBedeutung("c", "", 2, 1);
    V.AddBedeutung("a", "", 1, 2);
    V.AddBedeutung("b", "erste", 1, 1);
    // Ties with "b" on group and position, so only the order of insertion can decide between them.
    V.AddBedeutung("b2", "zweite", 1, 1);
    V.AddBedeutung("d", "", 2, 0);
    V.SortBedeutungen();
    const TBedeutungen Erwartet{
        {"b", "erste", 1, 1}, {"b2", "zweite", 1, 1}, {"a", "", 1, 2}, {"d", "", 2, 0}, {"c", "", 2, 1}};
    EXPECT_EQ(Inhalt(V), Erwartet);
    // Sorting a sorted list must leave the tie between "b" and "b2" alone as well.
    V.SortBedeutungen();
    EXPECT_EQ(Inhalt(V), Erwartet);
}

TEST(Vokabel, AddMerkhilfeDropsEmptyAndExactRepeats) {
    TVokabel V;
    V.AddMerkhilfe("Amateur", SPRACHE_DEUTSCH);
    V.AddMerkhilfe(" Amateur ", SPRACHE_DEUTSCH); // the same after trimming
    V.AddMerkhilfe("amateur", SPRACHE_DEUTSCH);   // other letter case
    V.AddMerkhilfe("Amateur", SPRACHE_FRANZOESISCH);
    V.AddMerkhilfe("   ", SPRACHE_ENGLISCH);
    // Language codes out of range, here 9 and -2, are stored as 0, and the aid itself is kept.
    V.AddMerkhilfe("amiable", 9);
    V.AddMerkhilfe("amigo", -2);
    std::vector<std::pair<std::string, std::int32_t>> Hilfen;
    for (const auto& M : V.Merkhilfen)
        Hilfen.emplace_back(M->Text, M->Sprache);
    // Seven calls leave five aids: the trimmed repeat and the blank text are dropped. A repeat
    // needs the same text and the same language, so "Amateur" appears under both 1 and 3.
    EXPECT_EQ(Hilfen, (std::vector<std::pair<std::string, std::int32_t>>{
                          {"Amateur", 1}, {"amateur", 1}, {"Amateur", 3}, {"amiable", 0}, {"amigo", 0}}));
    EXPECT_TRUE(V.HasMerkhilfe("Amateur", 3));
    EXPECT_FALSE(V.HasMerkhilfe("Amateur", 2));

    TMerkhilfe M;
    M.SetText("alt");
    // A blank text leaves the old one in place rather than clearing it.
    M.SetText("  ");
    EXPECT_EQ(M.Text, "alt");
}

TEST(Vokabel, AddVerweisKeepsOneHeadwordPerLetterCase) {
    TVokabel V;
    for (const char* H : {"rosa", " amor ", "Amor", "", "  ", "AMOR", "beatus"})
        V.AddVerweis(H);
    // The first spelling wins: " amor " is stored trimmed, then "Amor" and "AMOR" count as
    // repeats. The result is in alphabetical order although "rosa" was added first.
    EXPECT_EQ(std::vector<std::string>(V.Verweise.begin(), V.Verweise.end()),
              (std::vector<std::string>{"amor", "beatus", "rosa"}));
}

TEST(Vokabel, WortartAndClassTexts) {
    const std::vector<std::pair<std::int32_t, const char*>> Wortarten = {
        {1, "Verb"}, {2, "Substantiv"}, {3, "Unbestimmt"}, {4, "Adverb"}, {5, "Adjektiv"}, {6, "Pronomen"}};
    for (auto [Code, Text] : Wortarten) {
        TVokabel V;
        V.SetWortart(Code);
        EXPECT_EQ(V.GetWortartText(), Text);
    }
    // One class code reads differently per word class. Code 32 is unknown for a verb, the O
    // declension for a noun and O/A for an adjective, which shares that text with code 8.
    const struct {
        std::int32_t KonjDekl;
        const char* Verb;
        const char* Substantiv;
        const char* Adjektiv;
    } Klassen[] = {
        {8, "A-Konjugation", "A-Deklination", "O/A-Deklination"},
        {16, "E-Konjugation", "E-Deklination", "Keine Deklination"},
        {24, "I-Konjugation", "I-Deklination", "I-Deklination"},
        {32, "Unbekannt", "O-Deklination", "O/A-Deklination"},
        {40, "Unbekannt", "U-Deklination", "Keine Deklination"},
        {48, "Konsonantische Konjugation", "Konsonantische Deklination", "Keine Deklination"},
        {56, "Gemischte Konjugation", "Gemischte Deklination", "Keine Deklination"},
        {0, "Unbekannt", "Keine Deklination", "Keine Deklination"},
    };
    for (const auto& K : Klassen) {
        // Adverbs, pronouns and undetermined entries give an empty text even when class bits are
        // set.
        const std::vector<std::pair<std::int32_t, const char*>> Spalten = {
            {WA_VERB, K.Verb},         {WA_SUBSTANTIV, K.Substantiv},
            {WA_ADJEKTIV, K.Adjektiv}, {WA_ADVERB, ""},
            {WA_PRONOMEN, ""},         {WA_UNBESTIMMT, ""}};
        for (auto [Wortart, Text] : Spalten) {
            EXPECT_EQ(Baue({Wortart, K.KonjDekl, 0, "", "", ""})->GetKonjDeklText(), Text)
                << Wortart << "/" << K.KonjDekl;
        }
    }
}

// Verbs and adjectives list their forms up to the last filled one, with [n/a] for gaps before it:
// "", "amavi", "" gives "[n/a], amavi". Nouns show the first form and the gender, and ignore the
// third form. Adverbs skip a missing form without a mark. Pronouns show the gender alone, and an
// upper-case "M" is not recognised.
TEST(Vokabel, FormenText) {
    const struct {
        // For nouns and pronouns Form2 holds the gender letter; "p" is written "m./f." for a noun
        // but "m. + f." for a pronoun.
        TEintrag E;
        const char* Text;
    } Faelle[] = {
        {{WA_VERB, KD_A, 0, "amo", "amavi", "amatum"}, "amo, amavi, amatum"},
        {{WA_VERB, KD_A, 0, "amo", "", "amatum"}, "amo, [n/a], amatum"},
        {{WA_VERB, KD_A, 0, "", "amavi", "amatum"}, "[n/a], amavi, amatum"},
        {{WA_VERB, KD_A, 0, "", "", "amatum"}, "[n/a], [n/a], amatum"},
        {{WA_VERB, KD_A, 0, "", "amavi", ""}, "[n/a], amavi"},
        {{WA_VERB, KD_A, 0, "amo", "", ""}, "amo"},
        {{WA_ADJEKTIV, KD_I, 0, "felix", "", ""}, "felix"},
        {{WA_ADJEKTIV, KD_O, 0, "bonus", "bona", "bonum"}, "bonus, bona, bonum"},
        {{WA_SUBSTANTIV, KD_A, 0, "rosae", "f", ""}, "rosae, f."},
        {{WA_SUBSTANTIV, KD_A, 0, "", "p", ""}, "[n/a], m./f."},
        {{WA_SUBSTANTIV, KD_A, 0, "civis", "p", ""}, "civis, m./f."},
        {{WA_SUBSTANTIV, KD_A, 0, "rosae", "", "x"}, "rosae"},
        {{WA_ADVERB, 0, 0, "longius", "longissime", ""}, "longius, longissime"},
        {{WA_ADVERB, 0, 0, "", "longissime", ""}, "longissime"},
        {{WA_ADVERB, 0, 0, "longius", "", "x"}, "longius"},
        {{WA_PRONOMEN, 0, 0, "x", "m", ""}, "m."},
        {{WA_PRONOMEN, 0, 0, "", "f", ""}, "f."},
        {{WA_PRONOMEN, 0, 0, "", "n", ""}, "n."},
        {{WA_PRONOMEN, 0, 0, "", "p", ""}, "m. + f."},
        {{WA_PRONOMEN, 0, 0, "", "", ""}, "kein Genus"},
        {{WA_PRONOMEN, 0, 0, "", "M", ""}, "kein Genus"},
        {{WA_UNBESTIMMT, 0, 0, "a", "b", "c"}, ""},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(Baue(F.E)->GetFormenText(), F.Text) << Beschreibe(F.E);
}

// The present stem drops "o", or "or" for a deponent, and the A class then adds "a": "hortor"
// becomes "hort", then "horta". Classes without a conjugation give an empty stem, as does any
// other word class.
TEST(Vokabel, Stems) {
    using Stamm = std::string (TVokabel::*)() const;
    // The perfect stem cuts one character, so "ausus sum" gives "ausus su", and a deponent has
    // none. The supine stem comes from Form3, but from Form2 for deponents and semideponents,
    // where "ausus sum" gives "ausu" even though Form3 is filled.
    const Stamm P = &TVokabel::GetPraesensstamm, Pf = &TVokabel::GetPerfektstamm, S = &TVokabel::GetSupinstamm,
                N = &TVokabel::GetNominalstamm;
    const std::int32_t DEP = ATTR_DEPONENS, SEMI = ATTR_SEMIDEPONENS, PL = ATTR_PLURALETANTUM;
    const struct {
        TEintrag E;
        Stamm Welcher;
        const char* Erwartet;
    } Faelle[] = {
        // Present stem.
        {{WA_VERB, KD_A, 0, "amo", "amavi", "amatum"}, P, "ama"},
        {{WA_VERB, KD_A, DEP, "hortor", "hortatus sum", ""}, P, "horta"},
        {{WA_VERB, KD_A, DEP, "or", "", ""}, P, "a"},
        {{WA_VERB, KD_E, 0, "moneo", "", ""}, P, "mone"},
        {{WA_VERB, KD_E, DEP, "vereor", "", ""}, P, "vere"},
        {{WA_VERB, KD_I, 0, "audio", "", ""}, P, "audi"},
        {{WA_VERB, KD_KONSONANTISCH, 0, "rego", "", ""}, P, "reg"},
        {{WA_VERB, KD_GEMISCHT, 0, "capio", "", ""}, P, "capi"},
        {{WA_VERB, KD_A, 0, "", "amavi", "amatum"}, P, ""},
        {{WA_VERB, KD_E, 0, "", "", ""}, P, ""},
        {{WA_VERB, KD_O, 0, "amo", "", ""}, P, ""},
        {{WA_VERB, KD_U, 0, "amo", "", ""}, P, ""},
        {{WA_VERB, KD_KEINE, 0, "sum", "fui", ""}, P, ""},
        {{WA_SUBSTANTIV, KD_A, 0, "amo", "", ""}, P, ""},
        // Perfect stem.
        {{WA_VERB, KD_A, 0, "amo", "amavi", "amatum"}, Pf, "amav"},
        {{WA_VERB, KD_A, DEP, "hortor", "hortatus sum", ""}, Pf, ""},
        {{WA_VERB, KD_E, SEMI, "audeo", "ausus sum", ""}, Pf, "ausus su"},
        {{WA_VERB, KD_A, 0, "amo", "", ""}, Pf, ""},
        {{WA_ADJEKTIV, KD_O, 0, "bonus", "bona", "bonum"}, Pf, ""},
        // Supine stem.
        {{WA_VERB, KD_A, 0, "amo", "amavi", "amatum"}, S, "amatu"},
        {{WA_VERB, KD_A, DEP, "hortor", "hortatus sum", ""}, S, "hortatu"},
        {{WA_VERB, KD_E, SEMI, "audeo", "ausus sum", "xyz"}, S, "ausu"},
        {{WA_VERB, KD_A, 0, "do", "dedi", "data"}, S, "datu"},
        {{WA_VERB, KD_A, 0, "do", "dedi", "datus"}, S, "datu"},
        {{WA_VERB, KD_A, 0, "do", "dedi", "datum sum"}, S, "datu"},
        {{WA_VERB, KD_A, 0, "do", "dedi", "dat"}, S, "dat"},
        {{WA_VERB, KD_A, 0, "do", "dedi", ""}, S, ""},
        {{WA_SUBSTANTIV, KD_O, 0, "lupi", "m", "amatum"}, S, ""},
        // Declension stem.
        {{WA_SUBSTANTIV, KD_A, 0, "rosae", "f", ""}, N, "ros"},
        {{WA_SUBSTANTIV, KD_O, 0, "lupi", "m", ""}, N, "lup"},
        {{WA_SUBSTANTIV, KD_KONSONANTISCH, 0, "regis", "m", ""}, N, "reg"},
        {{WA_SUBSTANTIV, KD_U, 0, "manus", "f", ""}, N, "man"},
        {{WA_SUBSTANTIV, KD_KEINE, 0, "nihil", "n", ""}, N, ""},
        {{WA_SUBSTANTIV, KD_A, 0, "", "f", ""}, N, ""},
        {{WA_SUBSTANTIV, KD_O, PL, "castrorum", "n", ""}, N, "castr"},
        {{WA_SUBSTANTIV, KD_A, PL, "divitiarum", "f", ""}, N, "diviti"},
        {{WA_SUBSTANTIV, KD_I, PL, "moenium", "n", ""}, N, "moen"},
        {{WA_SUBSTANTIV, KD_KONSONANTISCH, PL, "maiorum", "m", ""}, N, "maior"},
        {{WA_SUBSTANTIV, KD_KEINE, PL, "castrorum", "n", ""}, N, ""},
        {{WA_ADJEKTIV, KD_O, 0, "bonus", "bona", "bonum"}, N, "bon"},
        {{WA_ADJEKTIV, KD_O, 0, "x", "celeris", "y"}, N, "celer"},
        {{WA_ADJEKTIV, KD_O, 0, "bonus", "bonx", "bonum"}, N, ""},
        {{WA_ADJEKTIV, KD_I, 0, "acer", "acris", "acre"}, N, "acr"},
        {{WA_ADJEKTIV, KD_I, 0, "felicis", "", ""}, N, "felic"},
        {{WA_ADJEKTIV, KD_I, 0, "fortis", "", "forte"}, N, ""},
        {{WA_ADJEKTIV, KD_KONSONANTISCH, 0, "vetus", "veteris", "vetus"}, N, ""},
        {{WA_VERB, KD_A, 0, "amo", "amavi", "amatum"}, N, ""},
    };
    // The temporary entry lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    for (const auto& F : Faelle)
        EXPECT_EQ((Baue(F.E).get()->*F.Welcher)(), F.Erwartet) << Beschreibe(F.E);
}

TEST(Text, Helpers) {
    EXPECT_EQ(Text::Trim("\t a b \r\n"), "a b");
    // Only ASCII letters change; the bytes of the umlaut are left as they are.
    EXPECT_EQ(Text::Klein("ÄBC-xyZ"), "Äbc-xyz");
    // Removing as many characters as there are gives an empty string.
    EXPECT_EQ(Text::Weniger("amo", 3), "");
    EXPECT_EQ(Text::Weniger("amo", 1), "am");
    EXPECT_TRUE(Text::EndetMit("amatum", "um"));
    EXPECT_FALSE(Text::EndetMit("amatUM", "um"));
    // A text shorter than the ending must answer false instead of comparing before its start.
    EXPECT_FALSE(Text::EndetMit("m", "um"));
}

// The number of pieces is one more than the number of separators, so an empty text still gives one
// empty piece and "a;b;" ends with one.
TEST(Text, TeileBehaeltLeereStueckeUndDenRest) {
    const struct {
        const char* Text;
        std::vector<std::string_view> Stuecke;
    } Faelle[] = {
        {"", {""}}, {"amo", {"amo"}}, {";", {"", ""}}, {"001;17;;1", {"001", "17", "", "1"}}, {"a;b;", {"a", "b", ""}},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(Text::Teile(F.Text, ';'), F.Stuecke) << F.Text;

    // A fixed array takes the first pieces; the count is that of all of them.
    std::array<std::string_view, 2> Zwei;
    // Returns 3 for two slots, so a caller can tell that pieces were left over.
    EXPECT_EQ(Text::Teile("x|y|z", '|', Zwei), 3u);
    EXPECT_EQ(Zwei[0], "x");
    EXPECT_EQ(Zwei[1], "y");
}

} // namespace
