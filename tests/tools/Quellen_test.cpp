// The reading and linking of vocabulary sources: the main paths, the
// descriptions of special forms and every kind of malformed input.
#include "engine/FormID.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Vokabelbau;

namespace {

// The results of one run over both texts. Reading fills the sources, linking builds the tables
// from them, and both report to the same error list.
struct TLauf {
    TVokabelquellen Q;
    // Collects errors from both readers and from the linking, so a single check covers the whole
    // run.
    TFehlerliste F;
    // The tests look at these rows only after F has proved to be empty.
    TTabelleninhalt T;
};

// Reads a vocabulary text "v.txt" and a special-forms text "s.txt" and links them.
std::unique_ptr<TLauf> Lies(const std::string& Vokabular, const std::string& Sonderformen = "",
                            const TStammfunktion& Staemme = {}) {
    auto L = std::make_unique<TLauf>();
    LeseVokabeltext("v.txt", Vokabular, L->Q, L->F);
    LeseSonderformtext("s.txt", Sonderformen, L->Q, L->F);
    // Linking must wait until both texts are read, because a "siehe:" line may name an entry
    // further down and special forms refer to entries of the other text. It runs even if reading
    // found errors.
    L->T = Verknuepfe(L->Q, L->F, Staemme);
    return L;
}

// Puts one message on each line, both for failure output and for searching. It covers the stored
// messages, which can be fewer than the total.
std::string Meldungen(const TFehlerliste& F) {
    std::string S;
    for (const TFehler& E : F.Fehler())
        S += E.Meldung() + "\n";
    return S;
}

const char* const ROSA = "vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\n";

} // namespace

TEST(Vokabelquellen, EinEintragMitAllenZeilenArten) {
    // The text mixes layouts that must not matter: a byte order mark, a comment, indentation, a
    // double space, an empty line and one line ending in \r\n. The # also ends the hex escape
    // before it, since it is not a hex digit.
    const auto L = Lies("\xEF\xBB\xBF# comment\n"
                        "vokabel: hortari\n"
                        "  art: v a\n"
                        "formen: hortor | hortatus sum | -\n"
                        "merkmale: deponens  ohnepassiv\n"
                        "\n"
                        "1: ermuntern\n"
                        "2: antreiben | zu etwas\n"
                        "1: auffordern\r\n"
                        "de: Hortativ\n"
                        "es: exhortar\n"
                        "siehe: rosa [s]\n"
                        "stamm: horta | hortatu\n" +
                        std::string(ROSA));
    // A fatal check, because the rows read below by index may not exist after an error.
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    ASSERT_EQ(L->Q.Eintraege.size(), 2u);
    const TQuellEintrag& E = *L->Q.Eintraege[0];
    EXPECT_EQ(E.Ort.Zeile, 2);
    EXPECT_EQ(E.Vokabel, "hortari");
    EXPECT_EQ(E.Wortart, "v");
    EXPECT_EQ(E.KonjDekl, "a");
    // A "-" in the "formen:" line marks a missing form and is stored as an empty string.
    EXPECT_EQ(E.Formen, (std::array<std::string, 3>{"hortor", "hortatus sum", ""}));
    EXPECT_EQ(E.Attribute, ATTR_DEPONENS | ATTR_OHNEPASSIV);
    EXPECT_EQ(E.Staemme, (std::vector<std::string>{"horta", "hortatu"}));

    const TVokabelZeile& Z = L->T.Vokabel[0];
    EXPECT_EQ(Z.ID, 1);
    EXPECT_EQ(Z.Wortart, "v");
    EXPECT_EQ(Z.KonjDekl, "a");
    // These are just the two flags from the "merkmale:" line. Word class and inflection class stay
    // in their own letter columns and are not packed in here.
    EXPECT_EQ(Z.Attribute, 0x440);
    // IDs start at 1 and follow the order of the source.
    EXPECT_EQ(L->T.Vokabel[1].ID, 2);

    // Meanings: positions count within each group in source order.
    ASSERT_EQ(L->T.VokBed.size(), 4u);
    // Pairs of group and position. "auffordern" gets position 2 in group 1 although a group 2 line
    // stands between, and the last pair belongs to "rosa", where counting starts again.
    const std::int32_t Gruppen[][2] = {{1, 1}, {2, 1}, {1, 2}, {1, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(L->T.VokBed[i].Gruppe, Gruppen[i][0]) << i;
        EXPECT_EQ(L->T.VokBed[i].Position, Gruppen[i][1]) << i;
    }
    EXPECT_EQ(L->T.VokBed[1].Zusatz, "zu etwas");
    EXPECT_EQ(L->T.VokBed[3].VokabelID, 2);

    ASSERT_EQ(L->T.Merkhilfe.size(), 2u);
    EXPECT_EQ(L->T.Merkhilfe[0].Sprache, SPRACHE_DEUTSCH);
    EXPECT_EQ(L->T.Merkhilfe[1].Sprache, SPRACHE_SPANISCH);
    ASSERT_EQ(L->T.VokVok.size(), 1u);
    EXPECT_EQ(L->T.VokVok[0].Vokabel1ID, 1);
    EXPECT_EQ(L->T.VokVok[0].Vokabel2ID, 2);
    // With no stem function given, the rows come from the "stamm:" line; "rosa" has none and adds
    // nothing.
    EXPECT_EQ(L->T.Stamm.size(), 2u);
}

TEST(Vokabelquellen, GleicheBedeutungenTeilenEineZeileUndIdsHabenGleichVieleZiffern) {
    // "und" occurs in both entries. The headword "-que" shows that a leading hyphen is not
    // mistaken for the "-" that marks a missing value.
    const auto L = Lies("vokabel: et\nart: x -\n1: und\n2: auch\nvokabel: -que\nart: x -\n1: und\n");
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    ASSERT_EQ(L->T.Bedeutung.size(), 2u);
    // Shared meanings still need one link row per use, hence three links to two meanings.
    ASSERT_EQ(L->T.VokBed.size(), 3u);
    EXPECT_EQ(L->T.VokBed[0].BedeutungID, L->T.VokBed[2].BedeutungID);
    EXPECT_LT(L->T.Bedeutung[0].ID, L->T.Bedeutung[1].ID);
    // With equal digit counts the IDs sort the same way as text and as numbers.
    EXPECT_EQ(std::to_string(L->T.Bedeutung[0].ID).size(), std::to_string(L->T.Bedeutung[1].ID).size());
    // The source letter "-" becomes an empty string in the table row.
    EXPECT_EQ(L->T.Vokabel[0].KonjDekl, "");
    EXPECT_EQ(L->T.Vokabel[0].Wortart, "x");
}

TEST(Vokabelquellen, VerweiseWerdenEinmalGespeichertUndDieWortartUnterscheidet) {
    // Both entries share a headword, so each link needs its letter in brackets to name one of
    // them. The first link points forward to an entry not yet read.
    const auto L = Lies("vokabel: liber\nart: s o\nformen: libri | m\nsiehe: liber [a]\n"
                        "vokabel: liber\nart: a o\nformen: liber | libera | liberum\nsiehe: liber [s]\n"
                        "siehe: liber [s]\n");
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    // Three "siehe:" lines, one in each direction and one repeated, collapse into a single row
    // with the smaller ID first.
    ASSERT_EQ(L->T.VokVok.size(), 1u);
    EXPECT_EQ(L->T.VokVok[0].Vokabel1ID, 1);
    EXPECT_EQ(L->T.VokVok[0].Vokabel2ID, 2);
}

TEST(Vokabelquellen, Sonderformen) {
    // The heading "rosa" needs no letter because it names one entry. An empty line between blocks
    // is allowed.
    const auto L = Lies(std::string(ROSA) + "vokabel: hic\nart: p -\n1: dieser\n",
                        "vokabel: rosa\nrosai: Gen Sg\n\nvokabel: hic [p]\nhuius: Gen Sg m, Gen Sg n\n");
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    // Descriptions separated by commas become separate rows, so "huius" gives two and the total is
    // three.
    ASSERT_EQ(L->T.Sonderform.size(), 3u);
    EXPECT_EQ(L->T.Sonderform[0].VokabelID, 1);
    EXPECT_EQ(L->T.Sonderform[0].Form, "rosai");
    EXPECT_EQ(L->T.Sonderform[0].FormID, FormID::GEN_SG); // the gender comes from the entry at analysis
    EXPECT_EQ(L->T.Sonderform[1].VokabelID, 2);
    // A pronoun entry without a gender of its own lets the description name one, which is added to
    // the bits for case and number.
    EXPECT_EQ(L->T.Sonderform[1].FormID, FormID::GEN_SG | FormID::MASKULINUM);
    EXPECT_EQ(L->T.Sonderform[2].FormID, FormID::GEN_SG | FormID::NEUTRUM);
}

TEST(Vokabelquellen, BeschreibungenAlsFormID) {
    // Word order is free, and "Fut" means the same as "Fut1". Persons count on from singular to
    // plural, so 1Pl is 4 and 2Pl is 5. Parts combine as bits: "Adv" is 0x200000 and "Komp" adds
    // 0x100000, giving 0x300000, and the same bit appears in 0x122000 for "Nom Sg m Komp".
    const std::pair<const char*, std::int32_t> FAELLE[] = {
        {"1Sg Praes Ind Akt", 0x149},
        {"Akt Ind Praes 1Sg", 0x149},
        {"2Sg Imp2", 0xD2},
        {"2Sg Imp1", 0xCA},
        {"Inf Praes Akt", 0x908},
        {"Sup1", 0x1401},
        {"Sup2", 0x1402},
        {"Nom Sg", 0x2000},
        {"Pl Nom", 0xC000},
        {"Abl Pl", FormID::ABL_PL},
        {"Nom Sg m Pos", 0xA2000},
        {"Nom Sg m Komp", 0x122000},
        {"Adv Komp", 0x300000},
        {"Adv", 0x200000},
        {"2Sg Perf Ind Akt kurz", 0x400162},
        {"3Pl Fut Ind Pass", 0x25E},
        {"3Pl Fut1 Ind Pass", 0x25E},
        {"Gen Sg Gerund", 0x5000},
        {"Dat Sg m Gerundiv", 0x26C00},
        {"Nom Sg m Part Perf Pass", 0x22620},
        {"1Pl Plqpf Konj Pass",
         FormID::PersonNumerus(4) | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV | FormID::PASSIV},
        {"3Sg Fut2 Ind Akt", FormID::PersonNumerus(3) | FormID::FUTUR2 | FormID::INDIKATIV | FormID::AKTIV},
        {"Dat Pl f Superl", FormID::DAT_PL | FormID::FEMININUM | FormID::SUPERLATIV},
        {"Akk Sg", FormID::AKK_SG},
        {"Impf Konj 2Pl Akt", FormID::PersonNumerus(5) | FormID::IMPERFEKT | FormID::KONJUNKTIV | FormID::AKTIV},
    };
    for (const auto& [Text, Erwartet] : FAELLE) {
        // Starts at a value that no row expects, so a result that was not written is noticed.
        std::int32_t F = -1;
        bool Genus = false;
        std::string Fehler;
        // Stops the test on failure, since the outputs would mean nothing then; the error text
        // tells which word was refused.
        ASSERT_TRUE(Beschreibung(Text, F, Genus, Fehler)) << Text << ": " << Fehler;
        EXPECT_EQ(F, Erwartet) << Text;
        // Genus reports whether the description named a gender. Deriving the answer from the
        // gender bits of the expected value saves a third column in the table.
        EXPECT_EQ(Genus, (Erwartet & FormID::M_GENUS) != 0) << Text;
    }
}

// With a stem function the "stamm:" line is ignored, so "falsch" must not turn up in the rows.
TEST(Vokabelquellen, EineStammfunktionErsetztDieStammzeilen) {
    const auto L = Lies("vokabel: laudare\nart: v a\nformen: laudo | laudavi | laudatum\nstamm: falsch\n", "",
                        [](const TVokabel& V) {
                            // The function gets an entry whose letters "v a" are already turned
                            // into codes. EXPECT is needed here because ASSERT returns without a
                            // value, which a lambda returning a vector cannot do.
                            EXPECT_EQ(V.GetWortart(), WA_VERB);
                            EXPECT_EQ(V.GetKonjDekl(), KD_A);
                            // Returns five stems on purpose: the declension stem of a verb is
                            // empty and "lauda" comes twice.
                            return std::vector<std::string>{V.GetPraesensstamm(), V.GetPerfektstamm(),
                                                            V.GetSupinstamm(), V.GetNominalstamm(), "lauda"};
                        });
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    std::vector<std::string> Staemme;
    for (const TStammZeile& S : L->T.Stamm)
        Staemme.push_back(S.Stamm);
    // Empty and repeated stems are dropped and the order of first appearance is kept, so five
    // become three.
    EXPECT_EQ(Staemme, (std::vector<std::string>{"lauda", "laudav", "laudatu"}));
}

// Every malformed input: vocabulary text, special-forms text, the one
// expected message (file:line and what is wrong).
struct TFehlerfall {
    // Labels the case in failure output and has no effect on the run.
    const char* Name;
    std::string Vokabular;
    // Empty for cases whose fault lies in the vocabulary text.
    std::string Sonderformen;
    // Searched for as a part of the output, so it may stop before the end of a long message.
    std::string Meldung;
};

// Each input holds one fault and must give exactly one error, so follow-up errors have to be held
// back. An unknown letter in "art:" must not also count as a missing "art:" line, and a block for
// an unknown headword must not complain about each of its forms.
TEST(Vokabelquellen, FehlerhafteQuellenMitDateiUndZeile) {
    // One byte over the limit of 100 for a headword. The other length cases work the same way,
    // with 41 bytes against 40 for a form and 76 against 75 for a special form.
    const std::string Lang(101, 'a');
    // The expected line is where the cause stands. A missing "art:" line is reported at the
    // headword, as there is no line of its own to name, and a duplicate is reported at the second
    // entry while naming the first. After a gap in the meaning groups, two lines with group 3 give
    // one error, at the first of them.
    const std::vector<TFehlerfall> FAELLE = {
        {"unknown word-class letter", "vokabel: a\nart: q -\n", "", "v.txt:2: unknown word-class letter \"q\""},
        {"unknown class letter", "vokabel: a\nart: v z\n", "", "v.txt:2: unknown class letter \"z\""},
        {"art with one letter", "vokabel: a\nart: v\n", "",
         "v.txt:2: \"art:\" needs a word-class letter and a class letter"},
        {"no art line", "vokabel: a\n1: x\n", "", "v.txt:1: the entry \"a\" has no \"art:\" line"},
        {"second art line", "vokabel: a\nart: x -\nart: x -\n", "", "v.txt:3: a second \"art:\" line"},
        {"second formen line", "vokabel: a\nart: x -\nformen: b\nformen: c\n", "",
         "v.txt:4: a second \"formen:\" line"},
        {"bad flag", "vokabel: a\nart: v a\nmerkmale: deponens passiv\n", "", "v.txt:3: unknown flag \"passiv\""},
        {"duplicate entry", std::string(ROSA) + ROSA, "",
         "v.txt:5: duplicate entry \"rosa\": same headword, word class and forms as v.txt:1"},
        {"dangling link", "vokabel: a\nart: x -\nsiehe: nix\n", "", "v.txt:3: no entry has the headword \"nix\""},
        {"dangling link by class", std::string(ROSA) + "siehe: rosa [v]\n", "",
         "v.txt:5: no entry has the headword \"rosa [v]\""},
        {"ambiguous link", "vokabel: a\nart: x -\nvokabel: a\nart: d -\nvokabel: b\nart: x -\nsiehe: a\n", "",
         "v.txt:7: the headword \"a\" names 2 entries"},
        {"bad letter in link", "vokabel: a\nart: x -\nsiehe: a [q]\n", "", "v.txt:3: unknown word-class letter \"q\""},
        {"semicolon in note", "vokabel: a\nart: x -\n1: und | a;b\n", "", "v.txt:3: the note \"a;b\" contains \";\""},
        {"semicolon in meaning", "vokabel: a\nart: x -\n1: und;oder\n", "",
         "v.txt:3: the meaning \"und;oder\" contains \";\""},
        {"semicolon in aid", "vokabel: a\nart: x -\nde: x;y\n", "", "v.txt:3: the aid \"x;y\" contains \";\""},
        {"semicolon in headword", "vokabel: a;b\nart: x -\n", "", "v.txt:1: the headword \"a;b\" contains \";\""},
        {"less-than in meaning", "vokabel: a\nart: x -\n1: a<b\n", "", "v.txt:3: the meaning \"a<b\" contains \"<\""},
        {"greater-than in note", "vokabel: a\nart: x -\n1: und | a>b\n", "",
         "v.txt:3: the note \"a>b\" contains \">\""},
        {"ampersand in aid", "vokabel: a\nart: x -\nen: a&b\n", "", "v.txt:3: the aid \"a&b\" contains \"&\""},
        {"markup in headword", "vokabel: <b>a\nart: x -\n", "", "v.txt:1: the headword \"<b>a\" contains \"<\""},
        {"ampersand in form", "vokabel: a\nart: a o\nformen: a | b&c\n", "", "v.txt:3: form 2 \"b&c\" contains \"&\""},
        {"empty meaning", "vokabel: a\nart: x -\n1: | nur Zusatz\n", "", "v.txt:3: the meaning is empty"},
        {"empty meaning line", "vokabel: a\nart: x -\n2:\n", "", "v.txt:3: the meaning is empty"},
        {"two notes", "vokabel: a\nart: x -\n1: und | b | c\n", "", "v.txt:3: a meaning takes at most one \"|\""},
        {"group after a gap", "vokabel: a\nart: x -\n1: und\n3: oder\n3: auch\n", "",
         "v.txt:4: meaning group 3 without group 2 in the entry \"a\""},
        {"group 0", "vokabel: a\nart: x -\n0: und\n", "", "v.txt:3: meaning group 0"},
        {"empty aid", "vokabel: a\nart: x -\nen:\n", "", "v.txt:3: the aid is empty"},
        {"empty headword", "vokabel:\nart: x -\n", "", "v.txt:1: the headword is empty"},
        {"headword too long", "vokabel: " + Lang + "\nart: x -\n", "",
         "v.txt:1: the headword \"" + Lang + "\" is longer than 100 bytes"},
        {"form too long", "vokabel: a\nart: a o\nformen: a | " + std::string(41, 'b') + "\n", "",
         "v.txt:3: form 2 \"" + std::string(41, 'b') + "\" is longer than 40 bytes"},
        {"four forms", "vokabel: a\nart: a o\nformen: a | b | c | d\n", "", "v.txt:3: more than three forms"},
        {"invalid UTF-8", "vokabel: a\nart: x -\n1: \xC3\x28\n", "", "v.txt:3: invalid UTF-8"},
        {"overlong UTF-8", "vokabel: a\nart: x -\n1: \xC0\xAF\n", "", "v.txt:3: invalid UTF-8"},
        {"cut UTF-8", "vokabel: a\nart: x -\n1: \xE2\x82\n", "", "v.txt:3: invalid UTF-8"},
        {"no colon", "vokabel: a\nart: x -\nund\n", "", "v.txt:3: expected \"key: value\""},
        {"line before entry", "1: und\nvokabel: a\nart: x -\n", "", "v.txt:1: line outside an entry"},
        {"unknown line", "vokabel: a\nart: x -\nla: x\n", "", "v.txt:3: unknown line \"la:\""},
        {"empty stem", "vokabel: a\nart: x -\nstamm: a | \n", "", "v.txt:3: the stem is empty"},
        {"special forms of an unknown headword", ROSA, "vokabel: rosam\nrosam: Akk Sg\nrosas: Akk Pl, Nom Pl\n",
         "s.txt:1: no entry has the headword \"rosam\""},
        {"block with a bad letter", ROSA, "vokabel: rosa [q]\nrosai: Gen Sg\n",
         "s.txt:1: unknown word-class letter \"q\""},
        {"special form outside a block", ROSA, "rosam: Akk Sg\n", "s.txt:1: special form outside a block"},
        {"unknown description word", ROSA, "vokabel: rosa\nrosai: Gen Singular\n",
         "s.txt:2: unknown word \"Singular\" in the description \"Gen Singular\""},
        {"two words for one field", ROSA, "vokabel: rosa\nrosai: Gen Dat Sg\n", "s.txt:2: \"Dat\" fills a field"},
        {"two tenses", "vokabel: esse\nart: v -\n", "vokabel: esse\nes: 2Sg Praes Imp1\n",
         "s.txt:2: \"Imp1\" fills a field"},
        {"case without number", ROSA, "vokabel: rosa\nrosai: Gen\n", "s.txt:2: the description \"Gen\" needs both"},
        {"number without case", ROSA, "vokabel: rosa\nrosai: Sg\n", "s.txt:2: the description \"Sg\" needs both"},
        {"empty description", ROSA, "vokabel: rosa\nrosai: Gen Sg,\n", "s.txt:2: an empty description"},
        {"gender on a noun with gender", ROSA, "vokabel: rosa\nrosai: Gen Sg f\n",
         "s.txt:2: the form \"rosai\" names a gender, but its entry \"rosa\" has the gender \"f\""},
        {"gender on a pronoun with gender p", "vokabel: qui\nart: p -\nformen: - | p\n",
         "vokabel: qui\ncuius: Gen Sg m\n", "s.txt:2: the form \"cuius\" names a gender"},
        {"special form too long", ROSA, "vokabel: rosa\n" + std::string(76, 'r') + ": Gen Sg\n",
         "s.txt:2: the special form \"" + std::string(76, 'r') + "\" is longer than 75 bytes"},
        {"special form twice", ROSA, "vokabel: rosa\nrosai: Gen Sg\nrosai: Gen Sg\n",
         "s.txt:3: the special form \"rosai\" with this description is listed twice"},
        {"ambiguous special form", "vokabel: a\nart: x -\nvokabel: a\nart: d -\n", "vokabel: a\nb: Adv\nc: Adv\n",
         "s.txt:1: the headword \"a\" names 2 entries"},
    };
    for (const TFehlerfall& Fall : FAELLE) {
        const auto L = Lies(Fall.Vokabular, Fall.Sonderformen);
        // Checks the total rather than the stored list, so errors beyond the storage limit would
        // count too. EXPECT lets the remaining cases run after a failure.
        EXPECT_EQ(L->F.Gesamt(), 1u) << Fall.Name << "\n" << Meldungen(L->F);
        // Searches the joined messages, so the check gives a readable failure even if the list is
        // empty.
        EXPECT_NE(Meldungen(L->F).find(Fall.Meldung), std::string::npos)
            << Fall.Name << ": expected \"" << Fall.Meldung << "\", got\n"
            << Meldungen(L->F);
    }
}

TEST(Vokabelquellen, AlleFehlerEinesLaufsBisZurGrenze) {
    // Two faults are found while reading and one while linking. They must appear together in one
    // run, in line order, and the faulty entry "a" must not stop "b" from being checked.
    const auto L = Lies("vokabel: a\nart: q -\nmerkmale: x\nvokabel: b\nart: x -\nsiehe: c\n");
    EXPECT_EQ(Meldungen(L->F),
              "v.txt:2: unknown word-class letter \"q\" (v s a d p x)\n"
              "v.txt:3: unknown flag \"x\" (deponens semideponens pluraletantum singularetantum ohnepassiv)\n"
              "v.txt:6: no entry has the headword \"c\"\n");

    // Builds 150 entries with one bad letter each, enough to pass the limit on stored messages.
    std::string Viele;
    for (int i = 0; i < 150; ++i)
        Viele += "vokabel: a" + std::to_string(i) + "\nart: q -\n";
    const auto M = Lies(Viele);
    // The total keeps counting past the limit, while the list stops growing at GRENZE.
    EXPECT_EQ(M->F.Gesamt(), 150u);
    EXPECT_EQ(M->F.Fehler().size(), TFehlerliste::GRENZE);
    std::ostringstream Aus;
    M->F.Ausgeben(Aus);
    // 150 errors with 50 left out means that 100 messages are printed before the summary.
    EXPECT_NE(Aus.str().find("... and 50 more errors\n150 errors"), std::string::npos) << Aus.str();
}

TEST(Vokabelquellen, QuellenlisteFuerPruefwerkzeuge) {
    const auto L = Lies("vokabel: hortari\n"
                        "art: v a\n"
                        "\n"
                        "formen: hortor | hortatus sum | -\n"
                        "merkmale: ohnepassiv deponens\n"
                        "1: ermuntern\n"
                        "vokabel: et\n"
                        "art: x -\n"
                        "1: und\n",
                        "vokabel: hortari [v]\n"
                        "hortarier: Inf Praes Akt, Inf Praes  Pass\n");
    ASSERT_TRUE(L->F.Leer()) << Meldungen(L->F);
    std::ostringstream Aus;
    // Works from the sources, not from the linked tables, so the class "-" and the wording of the
    // descriptions are still there.
    SchreibeQuellenliste(L->Q, Aus);
    // Fields are separated by tabs, and empty ones keep their place, so an entry line has twelve.
    // After the headword and letters come the line of "art:", the three forms, the line of
    // "formen:" and the flags. "et" has no "formen:" line and shows 0 there. Flags appear in a
    // fixed order, whatever the source says. Each description gets its own line, with its inner
    // double space kept.
    EXPECT_EQ(Aus.str(), "eintrag\tv.txt\t1\thortari\tv\ta\t2\thortor\thortatus sum\t\t4\tdeponens ohnepassiv\n"
                         "eintrag\tv.txt\t7\tet\tx\t-\t8\t\t\t\t0\t\n"
                         "sonderform\ts.txt\t2\thortari\tv\thortarier\tInf Praes Akt\n"
                         "sonderform\ts.txt\t2\thortari\tv\thortarier\tInf Praes  Pass\n");
}
