/*
 * Checks how a result page is made from template lines, a vocabulary entry and the forms a search
 * found. Baue works on lines in memory, so its output is compared line by line without files; the
 * cases at the end add reading the template and writing the page. Some markers are replaced within
 * their line. Others, for the analysis, memory aids and meanings, put generated lines in front of
 * the template line, which stays in the page with its marker.
 */
#include "tests/Testordner.h"
#include "ui/Ergebnisseite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using Ergebnisseite::Baue;
using Ergebnisseite::Zeilen;

namespace {

using Zeilenliste = std::vector<std::string>;

// A fresh entry for each test, which may change it freely. The id 7 is what found forms are
// matched against. The third form, meanings and memory aids are left empty, so the output for
// missing data can be tested too.
std::unique_ptr<TVokabel> Rosa() {
    auto V = std::make_unique<TVokabel>();
    V->ID = 7;
    V->Vokabel = "rosa";
    V->Form1 = "rosae";
    V->Form2 = "f";
    V->SetWortart(WA_SUBSTANTIV);
    V->SetKonjDekl(KD_A);
    return V;
}

// Makes found forms in the order given. The number of each pair is the id of the entry the form
// belongs to, the text its description.
std::vector<std::unique_ptr<TLatForm>> Ergebnisse(std::initializer_list<std::pair<std::int32_t, const char*>> Liste) {
    std::vector<std::unique_ptr<TLatForm>> Formen;
    for (const auto& [ID, Bezeichnung] : Liste)
        Formen.push_back(TLatForm::CreateMit(ID, 0, Bezeichnung));
    return Formen;
}

const std::string GRAU_KEINE_FORMEN = "<FONT color=\"#808080\"><I>Keine Formen erkannt</I></FONT>";

} // namespace

TEST(Ergebnisseite, ZerlegtZeilenAnAllenZeilenenden) {
    // The pair of carriage return and line feed is one line end; either of them alone is one as
    // well.
    EXPECT_EQ(Zeilen("a\r\nb\rc\nd"), (Zeilenliste{"a", "b", "c", "d"}));
    // A line end after the last line does not open another, empty line, whereas an empty line in
    // the middle is kept.
    EXPECT_EQ(Zeilen("a\n"), (Zeilenliste{"a"}));
    EXPECT_EQ(Zeilen("a\n\nb\r\n"), (Zeilenliste{"a", "", "b"}));
    EXPECT_EQ(Zeilen(""), Zeilenliste{});
}

TEST(Ergebnisseite, ErsetztMarkenJedesVorkommenUndInReihenfolge) {
    auto V = Rosa();
    const auto Seite = Baue(
        {"<!-- #Vokabel --> / <!-- #Vokabel -->", "<!-- #Wortart -->, <!-- #KonjDekl -->", "<!-- #Formen -->", "ohne"},
        *V, {});
    // The third form is missing and leaves no stray comma: the two present are joined and closed
    // with a full stop. A line without a marker passes unchanged.
    EXPECT_EQ(Seite, (Zeilenliste{"rosa / rosa", "Substantiv, A-Deklination", "rosae, f.", "ohne"}));
}

TEST(Ergebnisseite, ErsatzWirdWoertlichEingesetzt) {
    auto V = Rosa();
    V->Vokabel = "<!-- #Wortart -->";
    // The headword is put in first; the word-class marker it carries is then replaced too,
    // since each marker is tested on the line as the earlier replacements left it.
    EXPECT_EQ(Baue({"<!-- #Vokabel -->"}, *V, {}), Zeilenliste{"Substantiv"});
    // These characters have a special meaning in the replacement text of regular expressions. They
    // must arrive as they are.
    V->Vokabel = "$1 \\0 &";
    EXPECT_EQ(Baue({"x<!-- #Vokabel -->y"}, *V, {}), Zeilenliste{"x$1 \\0 &y"});
}

TEST(Ergebnisseite, AnalysezeilenNurDerEigenenVokabelMitBezeichnung) {
    auto V = Rosa();
    // Of the four forms two remain: the one with id 8 belongs to another entry, and the third has
    // no description.
    const auto Formen = Ergebnisse({{7, "Nominativ Sg."}, {8, "fremd"}, {7, ""}, {7, "Ablativ Sg."}});
    EXPECT_EQ(Baue({"<ul><!-- #Analyse --></ul>"}, *V, Formen),
              (Zeilenliste{"<LI>Nominativ Sg.</LI>", "<LI>Ablativ Sg.</LI>", "<ul><!-- #Analyse --></ul>"}));
    // With no form left for this entry the grey note takes the place of the list, even though the
    // search did find something.
    EXPECT_EQ(Baue({"<!-- #Analyse -->"}, *V, Ergebnisse({{8, "fremd"}})),
              (Zeilenliste{GRAU_KEINE_FORMEN, "<!-- #Analyse -->"}));
}

TEST(Ergebnisseite, ErzeugendeMarkeZweimalInEinerZeileErzeugtEinmal) {
    auto V = Rosa();
    const auto Formen = Ergebnisse({{7, "Nominativ Sg."}});
    // The lines are generated once for each template line that holds the marker, not once for each
    // marker. Two such lines therefore give the block twice.
    EXPECT_EQ(Baue({"<!-- #Analyse --><!-- #Analyse -->", "<!-- #Analyse -->"}, *V, Formen),
              (Zeilenliste{"<LI>Nominativ Sg.</LI>", "<!-- #Analyse --><!-- #Analyse -->", "<LI>Nominativ Sg.</LI>",
                           "<!-- #Analyse -->"}));
}

TEST(Ergebnisseite, MehrereErzeugendeMarkenInFesterReihenfolge) {
    auto V = Rosa();
    const auto Seite = Baue({"<!-- #Bedeutungen --><!-- #Merkhilfen --><!-- #Analyse -->"}, *V, {});
    // The order is always analysis, memory aids, meanings, whatever the order in the template
    // line, which names them the other way round here. Missing meanings give an empty table and no
    // grey note.
    EXPECT_EQ(Seite, (Zeilenliste{GRAU_KEINE_FORMEN, "<FONT color=\"#808080\"><I>Keine Merkhilfen vorhanden</I></FONT>",
                                  "<TABLE border=\"0\">", "</TABLE>",
                                  "<!-- #Bedeutungen --><!-- #Merkhilfen --><!-- #Analyse -->"}));
}

TEST(Ergebnisseite, MerkhilfenMitFlaggen) {
    auto V = Rosa();
    V->AddMerkhilfe("Rose", SPRACHE_DEUTSCH);
    V->AddMerkhilfe("rosa", SPRACHE_SPANISCH);
    V->AddMerkhilfe("rosa", SPRACHE_ITALIENISCH);
    // An entry without a language keeps its picture cell, but empty, so the texts stay in one
    // column.
    V->AddMerkhilfe("ohne", SPRACHE_KEINE);
    EXPECT_EQ(Baue({"<!-- #Merkhilfen -->"}, *V, {}),
              (Zeilenliste{"<TABLE border=\"0\">", "<TR><TD><IMG src=\"deutschland.bmp\"></TD><TD>Rose</TD></TR>",
                           "<TR><TD><IMG src=\"spanien.bmp\"></TD><TD>rosa</TD></TR>",
                           "<TR><TD><IMG src=\"italien.bmp\"></TD><TD>rosa</TD></TR>",
                           "<TR><TD></TD><TD>ohne</TD></TR>", "</TABLE>", "<!-- #Merkhilfen -->"}));
}

TEST(Ergebnisseite, BedeutungenNachGruppenSortiert) {
    auto V = Rosa();
    // Added out of order on purpose: the page must go by group and then by position, giving 1.1,
    // 1.2, 1.3 and 2.1. Meanings of a group share one line, separated by commas.
    V->AddBedeutung("Blume", "", 2, 1);
    V->AddBedeutung("Rose", "", 1, 2);
    V->AddBedeutung("Rosenstrauch", "poet.", 1, 3);
    V->AddBedeutung("Rosenkranz", "", 1, 1);
    EXPECT_EQ(Baue({"<!-- #Merkhilfen -->", "<!-- #Bedeutungen -->"}, *V, {}),
              (Zeilenliste{"<FONT color=\"#808080\"><I>Keine Merkhilfen vorhanden</I></FONT>", "<!-- #Merkhilfen -->",
                           "<TABLE border=\"0\">", "<TR><TD valign=\"top\">1)</TD><TD>",
                           "Rosenkranz, Rose, Rosenstrauch <FONT color=\"#808080\"><I>(poet.)</I></FONT>", "</TD></TR>",
                           "<TR><TD valign=\"top\">2)</TD><TD>", "Blume", "</TABLE>", "<!-- #Bedeutungen -->"}));
    EXPECT_EQ(V->Bedeutungen.front()->Text, "Rosenkranz"); // the entry's meanings are sorted
}

TEST(Ergebnisseite, SchreibtMitCrLfUndFehlendeVorlageGibtLeereSeite) {
    const TTestordner Ordner;
    const std::string Vorlage = Ordner.Pfad + "analyse.htm";
    const std::string Seite = Ordner.Pfad + "tmp.htm";
    std::filesystem::remove(Vorlage);

    EXPECT_TRUE(Ergebnisseite::LeseVorlage(Vorlage).empty());
    // A folder of that name is no template file either.
    std::filesystem::create_directory(Vorlage);
    EXPECT_TRUE(Ergebnisseite::LeseVorlage(Vorlage).empty());
    std::filesystem::remove(Vorlage);
    // A page without lines is still written, as a file of zero bytes.
    Ergebnisseite::Schreibe(Seite, {});
    EXPECT_EQ(std::filesystem::file_size(Seite), 0u);

    // The template has bare line feeds and no line end after its last line. The page must have a
    // full line end after each line, the last included.
    std::ofstream(Vorlage, std::ios::binary) << "<html>\n<body>\n</body>";
    auto V = Rosa();
    Ergebnisseite::Schreibe(Seite, Baue(Ergebnisseite::LeseVorlage(Vorlage), *V, {}));
    std::ifstream Gelesen(Seite, std::ios::binary);
    // The parentheses around the first iterator keep the compiler from taking this line for a
    // function declaration.
    const std::string Inhalt((std::istreambuf_iterator<char>(Gelesen)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Inhalt, "<html>\r\n<body>\r\n</body>\r\n");
}

TEST(Ergebnisseite, LeseUndSchreibfehlerNennenDieDatei) {
    struct TFall {
        std::string Pfad;
        std::function<void(const std::string&)> Zugriff;
    };
    // Each case pairs a path with the call that must fail on it. The first cannot be written
    // because its folder does not exist.
    const TFall Faelle[] = {
        {"/nonexistent-folder/tmp.htm", [](const std::string& P) { Ergebnisseite::Schreibe(P, {"x"}); }},
        // A file that exists but whose first byte cannot be read.
        {"/proc/self/mem", [](const std::string& P) { Ergebnisseite::LeseVorlage(P); }},
    };
    for (const TFall& Fall : Faelle) {
        try {
            Fall.Zugriff(Fall.Pfad);
            // Reached only if the call threw nothing. It records the failure without stopping, so
            // the other case still runs.
            ADD_FAILURE() << Fall.Pfad << ": no error";
        } catch (const std::runtime_error& Fehler) {
            // The message must name the path in double quotes, so the user can tell which file is
            // meant.
            EXPECT_NE(std::string(Fehler.what()).find("\"" + Fall.Pfad + "\""), std::string::npos) << Fehler.what();
        }
    }
}
