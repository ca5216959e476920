// The tables the builder writes: their layout, the rows of the test
// vocabulary (read directly and through the store), and a build that fails
// leaving the old tables as they were.
#include "engine/Staemme.h"
#include "platform/Tabellenverschluesselung.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"
#include "store/Programmordner.h"
#include "tests/platform/Testtabellen.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const std::string TESTORDNER = DORVALIN_TESTVOKABULAR;
// The files a build leaves in the data folder, one table each. The table is called daten in every
// one of them, so a test can run the same query over the whole list.
const char* const DATEIEN[] = {"vokabel.adt",   "bedeutung.adt",  "vok_bed.adt", "vok_vok.adt",
                               "merkhilfe.adt", "sonderform.adt", "stamm.adt"};

// Reads the settings anew at each call, so the password fits the file as it is at that moment,
// also just after a build has made it. The folder must end in a slash, because the file name is
// appended directly.
std::string Passwort(const std::string& Programmordner) {
    return TEinstellungen::Lesen(Programmordner + "dorvalin.conf").Tabellenpasswort;
}

// One table file opened read-only in memory; a sealed file is opened first.
class TTabelle {
public:
    TTabelle(const std::string& Datei, const std::string& Passwort) {
        std::vector<unsigned char> Bytes = Testtabellen::Lies(Datei);
        // The password counts for sealed files alone and is ignored for plain ones, so a caller
        // can pass it for each table without knowing which of them are sealed.
        if (Tabellenverschluesselung::IstVerschluesselt(Bytes)) {
            Bytes = Tabellenverschluesselung::Entschluesseln(Bytes, Passwort);
        }
        sqlite3_open(":memory:", &Db);
        // The buffer has to come from SQLite's own allocator: FREEONCLOSE hands it over to SQLite,
        // which frees it with its own function. Passing the vector's memory would free it twice.
        auto* Puffer = static_cast<unsigned char*>(sqlite3_malloc64(Bytes.size()));
        std::copy(Bytes.begin(), Bytes.end(), Puffer);
        // The two equal sizes are those of the database and of the buffer, so there is no room to
        // grow. READONLY makes a writing statement fail, so a query cannot alter what it is meant
        // to check.
        const int r = sqlite3_deserialize(Db, "main", Puffer, static_cast<sqlite3_int64>(Bytes.size()),
                                          static_cast<sqlite3_int64>(Bytes.size()),
                                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        if (r != SQLITE_OK) throw std::runtime_error("cannot open " + Datei);
    }
    // Closing also frees the buffer handed over in the constructor.
    ~TTabelle() { sqlite3_close(Db); }
    // A copy would hold the same connection and close it a second time.
    TTabelle(const TTabelle&) = delete;
    TTabelle& operator=(const TTabelle&) = delete;

    // The rows of a query, each as its values joined by "|".
    std::vector<std::string> Abfrage(const std::string& Sql, std::int64_t Wert = 0) const {
        sqlite3_stmt* S = nullptr;
        // A query that does not fit the table, such as one naming a column that is gone, ends the
        // test with SQLite's own message instead of giving an empty result.
        if (sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(Db));
        // Wert goes to the first parameter (?1) if the query has one. Queries without a parameter
        // leave it unused, hence the default.
        if (sqlite3_bind_parameter_count(S) > 0) sqlite3_bind_int64(S, 1, Wert);
        std::vector<std::string> Zeilen;
        while (sqlite3_step(S) == SQLITE_ROW) {
            std::string Z;
            for (int i = 0; i < sqlite3_column_count(S); ++i) {
                const auto* T = sqlite3_column_text(S, i);
                if (i > 0) Z += '|';
                // A NULL is written out as a word so that it differs from an empty text. The row
                // "6|hortari|hortor|hortatus sum||a|v|64" thus demands an empty third form, not a
                // NULL one.
                Z += T ? reinterpret_cast<const char*>(T) : "NULL";
            }
            Zeilen.push_back(Z);
        }
        sqlite3_finalize(S);
        return Zeilen;
    }

private:
    sqlite3* Db = nullptr;
};

// Reads the test vocabulary that lies ready on disk. The helpers open a table file afresh at each
// call, so the tests share no connection and can run in any order.
class Testvokabular : public ::testing::Test {
protected:
    static std::unique_ptr<TTabelle> Oeffne(const std::string& Datei) {
        return std::make_unique<TTabelle>(TESTORDNER + "Data/" + Datei, Passwort(TESTORDNER));
    }
    // Finds an entry's id by reading the whole table and comparing the headword exactly, including
    // case. The result is 0 if there is no such headword, and the last row read if several entries
    // share it, so use it for headwords that occur once.
    static std::int64_t Id(const std::string& Vokabel) {
        std::int64_t Gefunden = 0;
        for (const std::string& Z : Oeffne("vokabel.adt")->Abfrage("SELECT id, vokabel FROM daten")) {
            // For the row "1|laudare" the text after the first bar is compared; stoll then reads
            // the digits and stops at the bar, giving 1.
            if (Z.substr(Z.find('|') + 1) == Vokabel) Gefunden = std::stoll(Z);
        }
        return Gefunden;
    }
};

} // namespace

// Pins the layout down to the spelling and order of columns and the collation of each index. A
// change here is a change of the file format that readers of the tables meet.
TEST_F(Testvokabular, SpaltenUndIndizesJederTabelle) {
    struct TErwartet {
        const char* Datei;
        std::vector<std::string> Spalten;
        // An index over two columns gives two entries with the same name, as form_id;vokabel_id of
        // sonderform.adt does.
        std::vector<std::string> Indizes; // name|column|collation, by name
    };
    const TErwartet TABELLEN[] = {
        {"vokabel.adt",
         {"id", "vokabel", "form1", "form2", "form3", "konjdekl", "wortart", "attribute"},
         {"id|id|BINARY", "vokabel|vokabel|NOCASE"}},
        {"bedeutung.adt", {"id", "bedeutung"}, {"id|id|BINARY"}},
        {"vok_bed.adt",
         {"vokabel_id", "bedeutung_id", "gruppe", "position", "zusatz"},
         {"VOKABEL_ID|vokabel_id|BINARY"}},
        {"vok_vok.adt",
         {"VOKABEL1_ID", "VOKABEL2_ID"},
         {"VOKABEL1_ID|VOKABEL1_ID|BINARY", "VOKABEL2_ID|VOKABEL2_ID|BINARY"}},
        {"merkhilfe.adt", {"vokabel_id", "merkhilfe", "sprache"}, {"vokabel_id|vokabel_id|BINARY"}},
        {"sonderform.adt",
         {"vokabel_id", "form_id", "form"},
         {"form|form|NOCASE", "form_id;vokabel_id|form_id|BINARY", "form_id;vokabel_id|vokabel_id|BINARY"}},
        {"stamm.adt", {"vokabel_id", "stamm"}, {"stamm|stamm|NOCASE"}},
    };
    for (const TErwartet& E : TABELLEN) {
        const auto T = Oeffne(E.Datei);
        // Comparing the whole list, not just looking for daten, also catches an additional table.
        EXPECT_EQ(T->Abfrage("SELECT name FROM sqlite_schema WHERE type = 'table'"), std::vector<std::string>{"daten"});
        EXPECT_EQ(T->Abfrage("SELECT name FROM pragma_table_info('daten') ORDER BY cid"), E.Spalten) << E.Datei;
        EXPECT_EQ(T->Abfrage("SELECT il.name, ix.name, ix.coll FROM pragma_index_list('daten') AS il "
                             "JOIN pragma_index_xinfo(il.name) AS ix WHERE ix.key = 1 ORDER BY il.name, ix.seqno"),
                  E.Indizes)
            << E.Datei;
    }
}

TEST_F(Testvokabular, DieEintragstabelleIstMitDemPasswortVersiegelt) {
    const std::vector<unsigned char> Bytes = Testtabellen::Lies(TESTORDNER + "Data/vokabel.adt");
    EXPECT_TRUE(Tabellenverschluesselung::IstVerschluesselt(Bytes));
    // A wrong password has to end in an exception and must not yield unusable bytes that would
    // fail later as a broken database.
    EXPECT_THROW(Tabellenverschluesselung::Entschluesseln(Bytes, "falschespasswort12345"), std::runtime_error);
    EXPECT_FALSE(Tabellenverschluesselung::IstVerschluesselt(Testtabellen::Lies(TESTORDNER + "Data/stamm.adt")));
    const std::string P = Passwort(TESTORDNER);
    // The wrong password tried above is 21 characters long too, so it cannot have been refused for
    // its length.
    EXPECT_EQ(P.size(), 21u);
}

// SELECT * ties the expected rows to the column order, and the ids are part of them: a new entry
// in the test vocabulary that shifts the numbering breaks this test. ORDER BY is needed because
// the order of the names after IN does not decide the order of the rows.
TEST_F(Testvokabular, ZeilenDerEintraege) {
    const auto T = Oeffne("vokabel.adt");
    EXPECT_EQ(T->Abfrage("SELECT * FROM daten WHERE vokabel IN ('laudare', 'hortari', 'felix', 'longe', 'esse', "
                         "'hic', 'et', '-que', 'rosa') ORDER BY id"),
              (std::vector<std::string>{
                  "1|laudare|laudo|laudavi|laudatum|a|v|0",
                  "6|hortari|hortor|hortatus sum||a|v|64",
                  "11|rosa|rosae|f||a|s|0",
                  "20|felix|felicis|||i|a|0",
                  "27|longe|longius|longissime|||d|0",
                  "28|esse|sum|fui|||v|0",
                  "29|hic|||||p|0",
                  "30|et|||||x|0",
                  "31|-que|||||x|0",
              }));
}

TEST_F(Testvokabular, SonderformenUndVerweise) {
    // A row stands for one spelling with one form id, so es and estis occur twice with different
    // ids. The query has no ORDER BY; the list is in the order in which the rows come out of the
    // table.
    EXPECT_EQ(Oeffne("sonderform.adt")->Abfrage("SELECT form, form_id FROM daten WHERE vokabel_id = ?1", Id("esse")),
              (std::vector<std::string>{"sum|329", "es|330", "es|202", "est|331", "sumus|332", "estis|333", "estis|205",
                                        "sunt|334", "esse|2312"}));
    // With hic as entry 29 the expected row is "29|139264", 0x22000 being 139264. Comparing the
    // whole result also shows that no second row carries this form.
    EXPECT_EQ(Oeffne("sonderform.adt")->Abfrage("SELECT vokabel_id, form_id FROM daten WHERE form = 'hic'"),
              std::vector<std::string>{std::to_string(Id("hic")) + "|" + std::to_string(0x22000)});
    // longus and longe name each other; the pair is one row.
    const auto VokVok = Oeffne("vok_vok.adt");
    // The sum is the same whichever of the two ids stands in which column. A pair stored once in
    // each direction would therefore count 2.
    const std::string Paar = "SELECT count(*) FROM daten WHERE VOKABEL1_ID + VOKABEL2_ID = ?1";
    EXPECT_EQ(VokVok->Abfrage(Paar, Id("longus") + Id("longe")), std::vector<std::string>{"1"});
    // Six rows match the pairs that the tests on this vocabulary name: longus and longe, regere
    // and rex, esse and hic, pati and sequi, bonus and benevolus, mundare and mundus.
    EXPECT_EQ(VokVok->Abfrage("SELECT count(*) FROM daten"), std::vector<std::string>{"6"});
}

// Reads through the store what the tests above read with plain SQL, so that a mismatch between the
// builder's layout and the store's reading shows up.
TEST_F(Testvokabular, DerStoreLiestDieEintraegeMitBedeutungenMerkhilfenUndVerweisen) {
    TOffenerProgrammordner Programm = OeffneProgrammordner(TESTORDNER);
    TDatenmanager& D = Programm.Daten();

    const auto Capere = D.GetVokabel(static_cast<std::int32_t>(Id("capere")));
    EXPECT_EQ(Capere->Vokabel, "capere");
    EXPECT_EQ(Capere->GetWortart(), WA_VERB);
    EXPECT_EQ(Capere->GetKonjDekl(), KD_GEMISCHT);
    // Puts the meanings into order of group and position; the comparison below depends on that
    // order.
    Capere->SortBedeutungen();
    std::vector<std::string> Bedeutungen;
    for (const auto& B : Capere->Bedeutungen) {
        Bedeutungen.push_back(std::to_string(B->Gruppe) + "." + std::to_string(B->Position) + " " + B->Text + " | " +
                              B->Zusatz);
    }
    // Positions start again at 1 in each group. A meaning without an addition ends in the bar and
    // a blank, so an addition that was lost or given to the wrong meaning is noticed.
    EXPECT_EQ(Bedeutungen, (std::vector<std::string>{"1.1 fassen | ", "1.2 ergreifen | ", "2.1 erobern | eine Stadt",
                                                     "3.1 begreifen | mit dem Verstand"}));
    ASSERT_EQ(Capere->Merkhilfen.size(), 1u);
    EXPECT_EQ(Capere->Merkhilfen[0]->Text, "capture");
    EXPECT_EQ(Capere->Merkhilfen[0]->Sprache, SPRACHE_ENGLISCH);

    const auto Laudare = D.GetVokabel(static_cast<std::int32_t>(Id("laudare")));
    std::vector<std::pair<std::string, std::int32_t>> Merkhilfen;
    for (const auto& M : Laudare->Merkhilfen)
        Merkhilfen.emplace_back(M->Text, M->Sprache);
    // Nothing is sorted here, so the order in which the store hands out the memory aids is checked
    // along with their texts and languages.
    EXPECT_EQ(Merkhilfen,
              (std::vector<std::pair<std::string, std::int32_t>>{
                  {"Laudatio", SPRACHE_DEUTSCH}, {"laud", SPRACHE_ENGLISCH}, {"lodare", SPRACHE_ITALIENISCH}}));

    // Three pairs are looked up from both ends: the single row in vok_vok.adt must give a link in
    // each direction. The empty list of laudare shows that an entry without a row gets no links.
    const std::pair<const char*, std::vector<std::string>> VERWEISE[] = {
        {"longus", {"longe"}}, {"longe", {"longus"}}, {"regere", {"rex"}}, {"rex", {"regere"}},
        {"esse", {"hic"}},     {"hic", {"esse"}},     {"pati", {"sequi"}}, {"laudare", {}},
    };
    for (const auto& [Vokabel, Erwartet] : VERWEISE) {
        const auto V = D.GetVokabel(static_cast<std::int32_t>(Id(Vokabel)));
        EXPECT_EQ(std::vector<std::string>(V->Verweise.begin(), V->Verweise.end()), Erwartet) << Vokabel;
    }
    EXPECT_TRUE(D.GetVokabel(static_cast<std::int32_t>(Id("sequi")))->IsDeponens());
    // "weit" is a meaning of longus and of longe: one row, two links.
    EXPECT_EQ(D.GetVokabel(static_cast<std::int32_t>(Id("longe")))->Bedeutungen[0]->Text, "weit");
}

// The stems written by hand are those the entry's stem rules give (an
// adverb's stem is the one its comparison forms share).
TEST_F(Testvokabular, DieStaemmeSindDieDerAnalyse) {
    TOffenerProgrammordner Programm = OeffneProgrammordner(TESTORDNER);
    TDatenmanager& D = Programm.Daten();
    // Sets ignore order and repetition: the test compares which stems an entry has, not how often
    // or in what sequence they were written.
    std::map<std::int64_t, std::set<std::string>> Staemme;
    for (const std::string& Z : Oeffne("stamm.adt")->Abfrage("SELECT vokabel_id, stamm FROM daten")) {
        Staemme[std::stoll(Z)].insert(Z.substr(Z.find('|') + 1));
    }
    // The loop runs over the entries and not over the stem rows, so entries without a stem are
    // covered too. For them the lookup in Staemme creates an empty set, which must equal an empty
    // calculation.
    for (const std::string& Z : Oeffne("vokabel.adt")->Abfrage("SELECT id FROM daten")) {
        const auto V = D.GetVokabel(std::stoi(Z));
        const std::vector<std::string> Berechnet = BerechneStaemme(*V); // the stems the analysis looks up
        const std::set<std::string> Erwartet(Berechnet.begin(), Berechnet.end());
        EXPECT_EQ(Staemme[V->ID], Erwartet) << V->Vokabel;
    }
}

namespace {

// A program folder of its own with sources in Quellen/.
class Bau : public ::testing::Test {
protected:
    Testtabellen::TOrdner Ordner;
    Vokabelbau::TAuftrag Auftrag;
    std::ostringstream Meldungen;

    void SetUp() override {
        // Only the vocabulary folder is made. The folder for special forms and the program folder
        // P stay absent, so the builds below have to cope with both.
        fs::create_directories(Ordner.Pfad + "Quellen/vokabular");
        // As the build runs it: a missing settings file is made.
        Auftrag = {Ordner.Pfad + "Quellen/vokabular",
                   Ordner.Pfad + "Quellen/sonderformen",
                   Ordner.Pfad + "P/Data",
                   Ordner.Pfad + "P/dorvalin.conf",
                   {},
                   true};
    }
    // Replaces the one source file. The temporary stream is closed at the end of the statement, so
    // the text is on disk before the next build reads it.
    void Quelle(const std::string& Text) { std::ofstream(Ordner.Pfad + "Quellen/vokabular/a.txt") << Text; }
    // Takes a snapshot of P, path by path with contents. Folders are entered with no bytes, so
    // comparing two snapshots also reveals a folder or file that appeared or vanished. P must
    // exist already, or the iterator throws.
    std::map<std::string, std::vector<unsigned char>> Stand() const {
        std::map<std::string, std::vector<unsigned char>> S;
        for (const auto& E : fs::recursive_directory_iterator(Ordner.Pfad + "P")) {
            S[E.path().string()] =
                E.is_regular_file() ? Testtabellen::Lies(E.path().string()) : std::vector<unsigned char>{};
        }
        return S;
    }
};

} // namespace

TEST_F(Bau, ErsterLaufMachtDieEinstellungenUndSpaeterePassenDazu) {
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\n");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    struct stat Info {};
    ASSERT_EQ(stat(Auftrag.Einstellungsdatei.c_str(), &Info), 0);
    // The file holds the table password, so nobody but its owner may read or write it. The mask
    // drops the file-type bits from st_mode.
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    const std::vector<unsigned char> Einstellungen = Testtabellen::Lies(Auftrag.Einstellungsdatei);
    EXPECT_EQ(TEinstellungen::Lesen(Auftrag.Einstellungsdatei).Webseite, STANDARD_WEBSEITE);

    // The second build meets an existing settings file. It must keep it byte for byte, since a new
    // password would no longer fit tables sealed with the old one, and the kept password must open
    // the new table.
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\nvokabel: et\nart: x -\n1: und\n");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    EXPECT_EQ(Testtabellen::Lies(Auftrag.Einstellungsdatei), Einstellungen);
    TTabelle T(Auftrag.Datenordner + "/vokabel.adt", Passwort(Ordner.Pfad + "P/"));
    EXPECT_EQ(T.Abfrage("SELECT vokabel FROM daten ORDER BY id"), (std::vector<std::string>{"rosa", "et"}));
    // Only the seven tables: no working folder is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Auftrag.Datenordner), fs::directory_iterator()), 7);
    // These are the data folder and the settings file; anything left beside them would raise the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(Ordner.Pfad + "P"), fs::directory_iterator()), 2);
}

TEST_F(Bau, EineLeereQuelleGibtLeereTabellen) {
    // Even the source folder itself is gone now. That counts as no entries and not as an error,
    // and still all table files are written, each with its table and no rows.
    fs::remove_all(Ordner.Pfad + "Quellen");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    for (const char* Datei : DATEIEN) {
        TTabelle T(Auftrag.Datenordner + "/" + Datei, Passwort(Ordner.Pfad + "P/"));
        EXPECT_EQ(T.Abfrage("SELECT count(*) FROM daten"), std::vector<std::string>{"0"}) << Datei;
    }
}

// Runs through the ways a build can fail and compares snapshots of P around each. The return value
// tells the kinds apart: 1 for errors in the sources, 2 for trouble with the settings or the data
// folder. The steps build on each other, so their order matters.
TEST_F(Bau, EinFehlschlagLaesstDieAltenTabellenStehen) {
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\n");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    const auto Vorher = Stand();
    // Seven tables, the data folder and the settings file make nine.
    ASSERT_EQ(Vorher.size(), 9u);

    // The class letter y is on the sixth line of this text, as the message has to say: four lines
    // for rosa, then the headword et, then its art line.
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\nvokabel: et\nart: y -\nsiehe: nichts\n");
    Meldungen.str("");
    EXPECT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 1);
    EXPECT_NE(Meldungen.str().find("a.txt:6: unknown word-class letter \"y\""), std::string::npos) << Meldungen.str();
    EXPECT_NE(Meldungen.str().find("no table was written"), std::string::npos) << Meldungen.str();
    EXPECT_EQ(Stand(), Vorher);

    // A source entry that cannot be read is an error of the sources.
    fs::create_symlink("schleife.txt", Ordner.Pfad + "Quellen/vokabular/schleife.txt");
    // The link just made points to itself, so opening it fails whatever rights the user has. The
    // faulty a.txt is still there and would give 1 on its own; it is the message that proves the
    // link was reported. Its line is 0 because no line was read.
    Meldungen.str("");
    EXPECT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 1);
    EXPECT_NE(Meldungen.str().find("schleife.txt:0: cannot be read"), std::string::npos) << Meldungen.str();
    EXPECT_EQ(Stand(), Vorher);
    // Without this the link would go on causing a source error in the steps below, which expect
    // other failures.
    fs::remove(Ordner.Pfad + "Quellen/vokabular/schleife.txt");

    // A broken settings file stops the build before any table is touched.
    Quelle("vokabel: et\nart: x -\n");
    std::ofstream(Auftrag.Einstellungsdatei) << "tabellenpasswort\n";
    // Taken after the settings were spoilt, so the build may neither repair that file nor make a
    // new one in its place.
    const auto MitKaputtenEinstellungen = Stand();
    EXPECT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 2);
    EXPECT_EQ(Stand(), MitKaputtenEinstellungen);

    // A data folder that holds anything but tables is not replaced (and so
    // not removed): a stray file, or the program folder named by mistake.
    Testtabellen::Schreibe(Auftrag.Einstellungsdatei, Vorher.at(Auftrag.Einstellungsdatei));
    // The settings were restored just before, so the build gets past them and reaches the check of
    // the data folder.
    std::ofstream(Auftrag.Datenordner + "/notizen.txt") << "bleibt\n";
    for (const std::string& Daten : {Auftrag.Datenordner, Ordner.Pfad + "P"}) {
        // Works on a copy in which the data folder alone differs, so the refusal can have no other
        // cause.
        Vokabelbau::TAuftrag Falsch = Auftrag;
        Falsch.Datenordner = Daten;
        const auto Davor = Stand();
        Meldungen.str("");
        EXPECT_EQ(Vokabelbau::Baue(Falsch, Meldungen), 2) << Daten;
        EXPECT_NE(Meldungen.str().find("which is no table; the folder is not replaced"), std::string::npos)
            << Meldungen.str();
        EXPECT_EQ(Stand(), Davor) << Daten;
    }
}

TEST_F(Bau, EinFehlenderEinstellungspfadIstEinFehlerAusserAufAuftrag) {
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\n");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    const auto Vorher = Stand();

    // A mistyped settings path: no new password, no table replaced.
    Quelle("vokabel: et\nart: x -\n1: und\n");
    // The same folders as in the build above, but the settings file ends in .cnf, and the option
    // that permits making it is missing.
    const std::vector<std::string> Vertippt = {
        "--vokabular", Auftrag.Vokabularordner, "--sonderformen",  Auftrag.Sonderformordner,
        "--daten",     Auftrag.Datenordner,     "--einstellungen", Ordner.Pfad + "P/dorvalin.cnf"};
    std::ostringstream Ausgabe;
    Meldungen.str("");
    EXPECT_EQ(Vokabelbau::Aufruf(Vertippt, {}, Ausgabe, Meldungen), 2);
    EXPECT_THAT(Meldungen.str(), AllOf(HasSubstr(Ordner.Pfad + "P/dorvalin.cnf does not exist"),
                                       HasSubstr("--einstellungen-anlegen"), HasSubstr("no table was changed")));
    // The snapshot covers the whole of P, so this also shows that no file was made under the
    // mistyped name.
    EXPECT_EQ(Stand(), Vorher);

    // Asked for, the file is made and the tables are built with its password.
    auto Mit = Vertippt;
    Mit.push_back("--einstellungen-anlegen");
    Meldungen.str("");
    EXPECT_EQ(Vokabelbau::Aufruf(Mit, {}, Ausgabe, Meldungen), 0) << Meldungen.str();
    // The new file has a password of its own and did not take over the one in the existing
    // settings.
    EXPECT_NE(TEinstellungen::Lesen(Ordner.Pfad + "P/dorvalin.cnf").Tabellenpasswort,
              TEinstellungen::Lesen(Auftrag.Einstellungsdatei).Tabellenpasswort);

    // --help prints the usage and builds nothing.
    EXPECT_EQ(Vokabelbau::Aufruf({"--help"}, {}, Ausgabe, Meldungen), 0);
    // Ausgabe was not cleared after the earlier calls, so the text must start with the usage even
    // counting anything they wrote there.
    EXPECT_THAT(Ausgabe.str(),
                AllOf(StartsWith("usage: vokabelbau --vokabular DIR"), HasSubstr("--einstellungen-anlegen")));
    // An option that lacks its value is an error of the call.
    EXPECT_EQ(Vokabelbau::Aufruf({"--daten"}, {}, Ausgabe, Meldungen), 2);
}

TEST_F(Bau, DieQuellenlisteLiestNurDieQuellen) {
    Quelle("vokabel: rosa\nart: s a\nformen: rosae | f\n1: Rose\n");
    // No data folder and no settings are named: the list needs the sources alone. The dash sends
    // it to the output stream.
    const std::vector<std::string> Liste = {
        "--vokabular", Auftrag.Vokabularordner, "--sonderformen", Auftrag.Sonderformordner, "--quellenliste", "-"};
    std::ostringstream Ausgabe;
    ASSERT_EQ(Vokabelbau::Aufruf(Liste, {}, Ausgabe, Meldungen), 0) << Meldungen.str();
    // Fields are separated by tabs and empty ones keep their place, such as the missing third form
    // and the last field. The line thus has twelve fields. The meaning Rose is not among them.
    EXPECT_EQ(Ausgabe.str(), "eintrag\t" + Auftrag.Vokabularordner + "/a.txt\t1\trosa\ts\ta\t2\trosae\tf\t\t3\t\n");
    // SetUp does not make P, so its absence proves that neither tables nor settings were written.
    EXPECT_FALSE(fs::exists(Ordner.Pfad + "P"));

    // Errors of the sources go to the messages, and no list is written.
    Quelle("vokabel: rosa\nart: q a\n");
    Ausgabe.str("");
    EXPECT_EQ(Vokabelbau::Aufruf(Liste, {}, Ausgabe, Meldungen), 1);
    EXPECT_THAT(Meldungen.str(), HasSubstr("a.txt:2: unknown word-class letter \"q\""));
    EXPECT_EQ(Ausgabe.str(), "");
}

// A meaning shared with an earlier entry has the smaller id; the store, which
// takes an entry's meanings by position and then by id, must still see the
// groups as written.
TEST_F(Bau, GeteilteBedeutungenLassenDieGruppenStehen) {
    // Entry a creates its rows for drei and zwei before there is one for eins. If b used those
    // two, its meanings at position 1 would be read as drei, zwei, eins, and the groups would come
    // out in the wrong order.
    Quelle("vokabel: a\nart: x -\n1: drei\n1: zwei\n"
           "vokabel: b\nart: x -\n1: eins\n2: zwei\n3: drei\n3: vier\n"
           "vokabel: c\nart: x -\n1: zwei\n2: eins\n");
    ASSERT_EQ(Vokabelbau::Baue(Auftrag, Meldungen), 0) << Meldungen.str();
    TOffenerProgrammordner Programm = OeffneProgrammordner(Ordner.Pfad + "P/");
    TDatenmanager& D = Programm.Daten();
    const std::pair<std::int32_t, std::vector<std::string>> FAELLE[] = {
        {1, {"1.1 drei", "1.2 zwei"}},
        {2, {"1.1 eins", "2.1 zwei", "3.1 drei", "3.2 vier"}},
        {3, {"1.1 zwei", "2.1 eins"}},
    };
    // The ids 1, 2 and 3 follow the order of the entries in the source.
    for (const auto& [Id, Erwartet] : FAELLE) {
        const auto V = D.GetVokabel(Id);
        V->SortBedeutungen();
        std::vector<std::string> Gelesen;
        for (const auto& B : V->Bedeutungen) {
            Gelesen.push_back(std::to_string(B->Gruppe) + "." + std::to_string(B->Position) + " " + B->Text);
        }
        EXPECT_EQ(Gelesen, Erwartet) << V->Vokabel;
    }
    // Entry c shares both rows; only b needed rows of its own.
    TTabelle T(Auftrag.Datenordner + "/bedeutung.adt", "");
    // Two rows from a and four from b make six, although there are only four different texts: zwei
    // and drei exist twice.
    EXPECT_EQ(T.Abfrage("SELECT count(*) FROM daten"), std::vector<std::string>{"6"});
}
