/*
 * Builds a small vocabulary on disk and reads it back through TDatenmanager. SetUp writes tables
 * with deliberately irregular rows, and the tests compare the loaded entries with what should be
 * left of them. Others check where the loaders leave the tables, since index, restriction and
 * current row belong to the shared table objects. DatenFehler starts the module again on a damaged
 * folder or with another password and looks at the message and at which tables are open.
 */
#include "store/Daten.h"
#include "tests/platform/Testtabellen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

using namespace Testtabellen;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

const std::string PASSWORT = "k3o9dtjqliqplocstvis9";

using I = std::int64_t;
using S = std::string;

// A program folder with the seven tables in Data/.
class Daten : public ::testing::Test {
protected:
    // The folder and the tables must exist before DataModuleCreate opens them. Only vokabel.adt is
    // sealed, so the password matters for that table alone.
    void SetUp() override {
        std::filesystem::create_directory(O.Pfad + "Data");
        // The columns are number, headword, three forms, class letter, word class letter and
        // flags. The blanks after amatum must be gone after reading, and the null third form of
        // entry 4 comes back as an empty string.
        ErzeugeVerschluesselt(Datei("vokabel.adt"), VOKABEL_SCHEMA,
                              {
                                  {I{1}, S("amare"), S("amo"), S("amavi"), S("amatum  "), S("a"), S("v"), I{0}},
                                  {I{2}, S("rosa"), S("rosae"), S("f"), S(""), S("a"), S("s"), I{0}},
                                  // Upper-case letters are no codes; the flags survive.
                                  {I{3}, S("Sonne"), S("x"), S(""), S(""), S("x"), S("S"), I{0x440}},
                                  {I{4}, S("leer"), nullptr, nullptr, nullptr, nullptr, nullptr, I{0x80}},
                                  {I{5}, S("amor"), S("amoris"), S("m"), S(""), S("k"), S("s"), I{0}},
                                  {I{6}, S("ipse"), S(""), S("p"), S(""), S(""), S("p"), I{0}},
                                  {I{7}, S("Amor"), S("Amoris"), S("m"), S(""), S("k"), S("s"), I{0}},
                                  // Bits of class and word class in the column are overwritten.
                                  {I{8}, S("monere"), S("moneo"), S("monui"), S("monitum"), S("e"), S("v"), I{0x13F}},
                              },
                              PASSWORT);
        Erzeuge(Datei("bedeutung.adt"), BEDEUTUNG_SCHEMA,
                {{I{10}, S("lieben")},
                 {I{11}, S("gern haben")},
                 {I{12}, S("hochschätzen")},
                 {I{13}, S("x")},
                 {I{14}, S("mögen")},
                 {I{15}, S("  ")},
                 {I{16}, S("verehren")},
                 {I{17}, S("schätzen")},
                 {I{20}, S("Rose")},
                 {I{21}, S("Blüte")},
                 {I{22}, S("Kranz")}});
        // Each row links an entry to a meaning, with group, order and note. Of the ten rows of
        // entry 1 four are dropped: the repeated gern haben, the note with a semicolon, the
        // unknown meaning 99 and the blank text. Entry 2 is stored out of order to show that
        // loading sorts.
        Erzeuge(Datei("vok_bed.adt"), VOKBED_SCHEMA,
                {
                    {I{1}, I{10}, I{1}, I{1}, S("")},
                    {I{1}, I{11}, I{1}, I{2}, S("jdn.")},
                    {I{1}, I{11}, I{1}, I{2}, S("JDN.")}, // differs only in case: dropped
                    {I{1}, I{12}, I{3}, I{3}, S("")},     // group 3 without group 2: group 1
                    {I{1}, I{13}, I{2}, I{0}, S("x;y")},  // a note with ";": dropped
                    {I{1}, I{14}, I{0}, I{0}, S("")},     // order 0 and group 0: order 1, group 1
                    {I{1}, I{99}, I{1}, I{5}, S("")},     // no such meaning
                    {I{1}, I{15}, I{1}, I{6}, S("")},     // empty meaning
                    {I{1}, I{17}, I{2}, I{200}, S("")},
                    {I{1}, I{16}, I{1}, I{1000}, S("")}, // four digits sort by their text
                    {I{2}, I{22}, I{3}, I{3}, S("")},
                    {I{2}, I{20}, I{1}, I{1}, S("")},
                    {I{2}, I{21}, I{2}, I{2}, S("poetisch")},
                });
        // Entry 1 is linked with 5 in both directions, with 7, whose headword differs from that of
        // 5 only in case, with the unknown 99, and from 2. Two names remain: amor and rosa.
        Erzeuge(Datei("vok_vok.adt"), VOKVOK_SCHEMA,
                {{I{1}, I{5}}, {I{5}, I{1}}, {I{1}, I{99}}, {I{1}, I{7}}, {I{2}, I{1}}, {I{6}, I{6}}});
        Erzeuge(Datei("merkhilfe.adt"), MERKHILFE_SCHEMA,
                {{I{1}, S("Amateur"), I{1}},
                 {I{1}, S("amateur"), I{2}},
                 {I{1}, S("Amateur"), I{1}},
                 {I{1}, S("  "), I{3}},
                 {I{1}, S("amour"), I{3}},
                 {I{2}, S("Rosette"), I{1}}});
        Erzeuge(Datei("sonderform.adt"), SONDERFORM_SCHEMA, {{I{6}, I{100}, S("ipse")}, {I{6}, I{200}, S("ipsa")}});
        Erzeuge(Datei("stamm.adt"), STAMM_SCHEMA, {{I{1}, S("am")}, {I{5}, S("am")}, {I{2}, S("ros")}});
        DM = std::make_unique<TDatenmanager>(O.Pfad, PASSWORT);
        DM->DataModuleCreate();
    }

    std::string Datei(const std::string& Name) const { return O.Pfad + "Data/" + Name; }

    // The order is that in which the module opens its tables; the failure tests rely on it when
    // they expect a run of open tables followed by closed ones.
    std::vector<TAdsTable*> Tabellen() const {
        return {&DM->tblVokabel,   &DM->tblBedeutung,  &DM->tblVokBed, &DM->tblVokVok,
                &DM->tblMerkhilfe, &DM->tblSonderform, &DM->tblStamm};
    }
    // Begin and end are the same key, so only rows with that key are walked. The restriction stays
    // on afterwards, with the cursor on the first row, so that a test can see whether a loader
    // disturbs it.
    static void Scope(TAdsTable& T, const std::string& Index, const std::string& Schluessel) {
        T.SetIndexName(Index);
        T.SetScopeBegin(Schluessel);
        T.SetScopeEnd(Schluessel);
        T.SetScoped(true);
        T.First();
    }

    // Declared before DM and so destroyed after it: the module is gone before the folder with its
    // files is removed.
    TOrdner O;
    std::unique_ptr<TDatenmanager> DM;
};

using TBedeutungen = std::vector<std::tuple<std::string, std::string, std::int32_t, std::int32_t>>;

TBedeutungen Inhalt(const TVokabel& V) {
    TBedeutungen R;
    for (const auto& B : V.Bedeutungen)
        R.emplace_back(B->Text, B->Zusatz, B->Gruppe, B->Position);
    return R;
}

std::vector<std::string> Verweise(const TVokabel& V) { return {V.Verweise.begin(), V.Verweise.end()}; }

TEST_F(Daten, CreateOpensTheSevenTablesAndDestroyClosesThem) {
    for (TAdsTable* T : Tabellen())
        EXPECT_TRUE(T->Active()) << T->Name;
    EXPECT_EQ(DM->AdsConnection.ConnectPath, O.Pfad + "Data/");
    DM->DataModuleDestroy();
    for (TAdsTable* T : Tabellen())
        EXPECT_FALSE(T->Active()) << T->Name;
}

TEST_F(Daten, ReadVokabelTakesTheCurrentRowAndMapsTheLetters) {
    // Class and word class come from the letters; the low six bits of the column are replaced and
    // the higher ones kept. Entry 8 stores 0x13F: 0x100 remains, e adds 16 and v adds 1, giving
    // 0x111. An upper-case letter or a null counts as no code, so entries 3 and 4 get 3 for
    // undetermined.
    const struct {
        std::int32_t ID;
        const char* Vokabel;
        const char* Form3;
        std::int32_t Attribute;
    } Faelle[] = {
        {1, "amare", "amatum", 1 | 8},      // verb, A class
        {2, "rosa", "", 2 | 8},             // noun, A class
        {3, "Sonne", "", 3 | 0x40 | 0x400}, // undetermined, no class, flags kept
        {4, "leer", "", 3 | 0x80},
        {8, "monere", "monitum", 1 | 16 | 0x100}, // verb, E class
    };
    DM->tblVokabel.SetIndexName("id");
    for (const auto& F : Faelle) {
        ASSERT_TRUE(DM->tblVokabel.FindKey({I{F.ID}}));
        const auto V = DM->ReadVokabel();
        EXPECT_EQ(V->ID, F.ID);
        EXPECT_EQ(V->Vokabel, F.Vokabel);
        EXPECT_EQ(V->Form3, F.Form3);
        EXPECT_EQ(V->Attribute, F.Attribute) << F.Vokabel;
        EXPECT_TRUE(V->Bedeutungen.empty());
        EXPECT_EQ(DM->tblVokabel.FieldAsInteger(0), F.ID); // no table moved
    }
}

TEST_F(Daten, GetVokabelOfNoEntryIsANewEmptyEntry) {
    // Zero, negative numbers and an unused number are treated alike: the result is not null and
    // has ID 0, so a caller must look at the ID to know whether the entry was found.
    for (std::int32_t ID : {0, -1, -5, 12345}) {
        const auto V = DM->GetVokabel(ID);
        ASSERT_NE(V, nullptr);
        EXPECT_EQ(V->ID, 0);
        EXPECT_EQ(V->Vokabel, "");
        EXPECT_EQ(V->GetWortart(), WA_UNBESTIMMT);
        EXPECT_TRUE(V->Bedeutungen.empty() && V->Merkhilfen.empty() && V->Verweise.Count() == 0);
    }
}

TEST_F(Daten, GetVokabelLoadsEverything) {
    const auto V = DM->GetVokabel(1);
    EXPECT_EQ(V->Vokabel, "amare");
    EXPECT_EQ(V->Form1, "amo");
    // Meanings follow their order numbers, compared as text, so 1000 stands before 200.
    // hochschätzen has group 3 at order 3, ahead of group 2 at order 200, and therefore falls back
    // to group 1; the dropped row x with group 2 does not count. mögen has its order raised from 0
    // to 1 and so shares it with lieben.
    EXPECT_EQ(Inhalt(*V), (TBedeutungen{
                              {"lieben", "", 1, 1},
                              {"mögen", "", 1, 1},
                              {"gern haben", "jdn.", 1, 2},
                              {"hochschätzen", "", 1, 3},
                              {"verehren", "", 1, 1000},
                              {"schätzen", "", 2, 200},
                          }));
    EXPECT_EQ(Verweise(*V), (std::vector<std::string>{"amor", "rosa"}));
    std::vector<std::pair<std::string, std::int32_t>> Hilfen;
    for (const auto& M : V->Merkhilfen)
        Hilfen.emplace_back(M->Text, M->Sprache);
    EXPECT_EQ(Hilfen,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Amateur", 1}, {"amateur", 2}, {"amour", 3}}));
    EXPECT_EQ(DM->tblVokabel.IndexName(), "id");
}

TEST_F(Daten, GroupThreeStaysWhenGroupTwoCameFirst) {
    EXPECT_EQ(Inhalt(*DM->GetVokabel(2)),
              (TBedeutungen{{"Rose", "", 1, 1}, {"Blüte", "poetisch", 2, 2}, {"Kranz", "", 3, 3}}));
}

TEST_F(Daten, VerweiseInBothDirectionsOnceEach) {
    // Entries 1 and 5 link to each other in two rows, yet the name appears once. Entry 7 stands
    // only in the second column and is found through it.
    EXPECT_EQ(Verweise(*DM->GetVokabel(5)), (std::vector<std::string>{"amare"}));
    EXPECT_EQ(Verweise(*DM->GetVokabel(7)), (std::vector<std::string>{"amare"}));
    EXPECT_EQ(Verweise(*DM->GetVokabel(6)), (std::vector<std::string>{"ipse"})); // linked to itself
    EXPECT_TRUE(DM->GetVokabel(3)->Verweise.Count() == 0);
}

// Meanings can be loaded in the middle of a walk, so LoadBedeutungen must not move the tables
// being walked. The key AMOR matches entries 5 and 7, as the index ignores case.
TEST_F(Daten, LoadBedeutungenLeavesTheEngineWalksUntouched) {
    // The engine walks entries by headword and stems by stem.
    Scope(DM->tblVokabel, "vokabel", "AMOR");
    Scope(DM->tblStamm, "stamm", "am");
    Scope(DM->tblSonderform, "form", "ipsa");
    DM->tblVokabel.Next();
    ASSERT_EQ(DM->tblVokabel.FieldAsInteger(0), 7);
    const auto V = DM->ReadVokabel();
    DM->tblVokabel.First();
    const auto W = DM->ReadVokabel();
    DM->LoadBedeutungen(*W);
    // Gets from entry 5 to 7 only if the load before it left cursor, index and restriction alone.
    DM->tblVokabel.Next();
    DM->LoadBedeutungen(*V);

    EXPECT_EQ(DM->tblVokabel.FieldAsInteger(0), 7);
    EXPECT_TRUE(DM->tblVokabel.Scoped());
    DM->tblVokabel.Next();
    EXPECT_TRUE(DM->tblVokabel.Eof());
    EXPECT_TRUE(DM->tblStamm.Scoped());
    EXPECT_EQ(DM->tblStamm.FieldAsInteger(0), 1);
    EXPECT_EQ(DM->tblSonderform.FieldAsString(2), "ipsa");
    for (TAdsTable* T : {&DM->tblVokBed, &DM->tblBedeutung})
        EXPECT_FALSE(T->Scoped()) << T->Name;
    EXPECT_EQ(DM->tblVokBed.IndexName(), "VOKABEL_ID");
    EXPECT_EQ(DM->tblBedeutung.IndexName(), "id");
}

// Unlike LoadBedeutungen, LoadVerweise also uses tblVokabel and ends the walk over rosa. Code that
// calls it during such a walk has to set index, restriction and position again.
TEST_F(Daten, LoadersLeaveTheirTablesOnTheIndexUnrestricted) {
    Scope(DM->tblVokabel, "vokabel", "rosa");
    TVokabel V;
    V.ID = 1;
    DM->LoadVerweise(V);
    EXPECT_EQ(DM->tblVokabel.IndexName(), "id");
    EXPECT_FALSE(DM->tblVokabel.Scoped());
    EXPECT_EQ(DM->tblVokVok.IndexName(), "VOKABEL2_ID");
    EXPECT_FALSE(DM->tblVokVok.Scoped());
    DM->LoadMerkhilfen(V);
    EXPECT_EQ(DM->tblMerkhilfe.IndexName(), "vokabel_id");
    EXPECT_FALSE(DM->tblMerkhilfe.Scoped());
}

// --- Failures at start -------------------------------------------------------

class DatenFehler : public Daten {
protected:
    // A fresh data module on the same folder; returns the message of its start.
    std::string Starte(const std::string& Passwort) {
        // Replaces the module that SetUp opened. The new one stays in place after a failed start,
        // so the tests can look at its tables. An empty result means that the start raised no
        // error.
        DM = std::make_unique<TDatenmanager>(O.Pfad, Passwort);
        try {
            DM->DataModuleCreate();
        } catch (const EADSDatabaseError& F) {
            return F.what();
        }
        return "";
    }
    std::vector<bool> Offen() const {
        std::vector<bool> R;
        for (TAdsTable* T : Tabellen())
            R.push_back(T->Active());
        return R;
    }
};

TEST_F(DatenFehler, MissingDataFolder) {
    std::filesystem::remove_all(O.Pfad + "Data");
    EXPECT_EQ(Starte(PASSWORT), "Der Datenordner „" + O.Pfad +
                                    "Data/“ fehlt.\n"
                                    "The data folder was not found: \"" +
                                    O.Pfad + "Data/\"");
    EXPECT_EQ(Offen(), std::vector<bool>(7, false));
    EXPECT_THAT([&] { DM->GetVokabel(1); }, ::testing::Throws<EADSDatabaseError>());
}

TEST_F(DatenFehler, MissingTableLeavesTheLaterTablesClosed) {
    std::filesystem::remove(Datei("vok_vok.adt"));
    EXPECT_THAT(Starte(PASSWORT), AllOf(StartsWith("Die Tabelle vok_vok.adt im Datenordner lässt sich nicht öffnen.\n"
                                                   "tblVokVok: "),
                                        HasSubstr(Datei("vok_vok.adt"))));
    // Opening stops at the fourth table and keeps the three before it open.
    EXPECT_EQ(Offen(), (std::vector<bool>{true, true, true, false, false, false, false}));
    // What was opened works; a closed table raises.
    const auto V = DM->ReadVokabel();
    EXPECT_EQ(V->Vokabel, "amare");
    DM->LoadBedeutungen(*V);
    EXPECT_EQ(V->Bedeutungen.size(), 6u);
    EXPECT_THAT([&] { DM->LoadVerweise(*V); }, ::testing::Throws<EADSDatabaseError>());
}

TEST_F(DatenFehler, RefusedOrMissingPassword) {
    // A password that does not open the table, at start and at every later use.
    EXPECT_THAT(Starte("falschfalschfalsch123"),
                AllOf(StartsWith("Die verschlüsselte Tabelle vokabel.adt lässt sich mit dem Tabellenpasswort der "
                                 "Einstellungen nicht öffnen.\ntblVokabel: "),
                      HasSubstr("wrong password")));
    // The sealed table counts as active although its password was refused, and the refusal comes
    // again when GetVokabel reads. Active alone does not tell whether a table can be read.
    EXPECT_EQ(Offen(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_THAT([&] { DM->GetVokabel(1); },
                ::testing::ThrowsMessage<EADSDatabaseError>(
                    AllOf(HasSubstr("the password given did not open it"), Not(HasSubstr("no password given")))));
    // No password at all (the settings could not be read) is said as such.
    EXPECT_EQ(Starte(""), "Für die verschlüsselte Tabelle vokabel.adt ist kein Tabellenpasswort bekannt.");
    EXPECT_EQ(Offen(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_THAT([&] { DM->GetVokabel(1); },
                ::testing::ThrowsMessage<EADSDatabaseError>(HasSubstr("no password given")));
}

} // namespace
