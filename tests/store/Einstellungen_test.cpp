/*
 * Writes settings files into a temporary folder and reads them back through TEinstellungen. The
 * tests fix the format of the lines, the German message for each kind of mistake, and the care
 * taken with the password: the file gets mode 0600, the messages do not show the password, and
 * nothing is written through a link. Fehler turns an expected exception into its text for
 * comparison.
 */
#include "store/Einstellungen.h"
#include "tests/platform/Testtabellen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

const std::string PASSWORT = "abcdefghijklmnopqrs12";

class Einstellungen : public ::testing::Test {
protected:
    std::string Datei() const { return O.Pfad + EINSTELLUNGSDATEI; }
    void Schreibe(const std::string& Inhalt) const { std::ofstream(Datei()) << Inhalt; }
    // Gives the message of a reading that must fail. If nothing is thrown, the test is marked as
    // failed and goes on with an empty text.
    std::string Fehler() const {
        try {
            TEinstellungen::Lesen(Datei());
        } catch (const std::runtime_error& F) {
            return F.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    Testtabellen::TOrdner O;
};

TEST_F(Einstellungen, WrittenWithMode0600AndReadBack) {
    Schreibe("alt\n");
    ::chmod(Datei().c_str(), 0666); // an existing file of wider mode is narrowed
    TEinstellungen E{PASSWORT, STANDARD_WEBSEITE};
    E.Schreiben(Datei());
    struct stat Info {};
    ASSERT_EQ(::stat(Datei().c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    const TEinstellungen G = TEinstellungen::Lesen(Datei());
    EXPECT_EQ(G.Tabellenpasswort, PASSWORT);
    EXPECT_EQ(G.Webseite, STANDARD_WEBSEITE);

    ::unlink(Datei().c_str());
    // The same mode must result when the file is created anew, not only when it is overwritten.
    E.Schreiben(Datei());
    ASSERT_EQ(::stat(Datei().c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
}

TEST_F(Einstellungen, ReadsCommentsBlankLinesAndBlanksAroundValues) {
    // Blanks around key and value and the carriage return before the line end are not part of the
    // value.
    Schreibe("# Einstellungen\n\n  webseite = https://example.org/dorvalin \r\ntabellenpasswort=" + PASSWORT + "\n");
    const TEinstellungen E = TEinstellungen::Lesen(Datei());
    EXPECT_EQ(E.Tabellenpasswort, PASSWORT);
    EXPECT_EQ(E.Webseite, "https://example.org/dorvalin");
}

TEST_F(Einstellungen, WithoutAddressTheDefaultAddress) {
    // No line, an empty value and a value of blanks all mean the default; unlike the password, the
    // address may be left out.
    for (const std::string Adresse : {"", "webseite=\n", "webseite =  \n"}) {
        Schreibe(Adresse + "tabellenpasswort=" + PASSWORT + "\n");
        const TEinstellungen E = TEinstellungen::Lesen(Datei());
        EXPECT_EQ(E.Tabellenpasswort, PASSWORT) << Adresse;
        EXPECT_EQ(E.Webseite, STANDARD_WEBSEITE) << Adresse;
    }
}

TEST_F(Einstellungen, ErrorsNameTheCauseInGermanAndNeverThePassword) {
    const std::string W = "webseite=https://example.org/dorvalin\n";
    const std::string D = "der Einstellungsdatei „" + Datei() + "“ ";
    const struct {
        std::string Inhalt;
        std::string Text;
    } Faelle[] = {
        {W, "In der Einstellungsdatei „" + Datei() +
                "“ fehlt die Zeile tabellenpasswort=… mit dem Passwort der "
                "Vokabeltabelle."},
        {W + "tabellenpasswort=abcdefghijklmnopqrs1\n", "Zeile 2 " + D +
                                                            "nennt ein tabellenpasswort, das nicht aus "
                                                            "21 Kleinbuchstaben und Ziffern besteht."}, // 20 characters
        {W + "tabellenpasswort=abcdefghijklmnopqrs123\n", "Zeile 2 " + D + "nennt ein tabellenpasswort"}, // 22
        {W + "tabellenpasswort=Abcdefghijklmnopqrs12\n", "Zeile 2 " + D + "nennt ein tabellenpasswort"},  // upper case
        {W + "tabellenpasswort=abcdefghijklmnopqr-12\n", "Zeile 2 " + D + "nennt ein tabellenpasswort"},  // other sign
        {W + "tabellenpasswort=abcdefghijklmnopqrsä2\n", "Zeile 2 " + D + "nennt ein tabellenpasswort"},
        {"\n# x\nabcdefghijklmnopqrs12\n", "Zeile 3 " + D + "hat nicht die Form schlüssel=wert."},
        {W + "farbe=rot\n", "Zeile 2 " + D +
                                "nennt eine unbekannte Einstellung (bekannt sind tabellenpasswort "
                                "und webseite)."},
        {W + W + "tabellenpasswort=" + PASSWORT + "\n", "Zeile 2 " + D + "nennt webseite ein zweites Mal."},
        {"tabellenpasswort=" + PASSWORT + "\ntabellenpasswort=" + PASSWORT + "\n",
         "Zeile 2 " + D + "nennt tabellenpasswort ein zweites Mal."},
        {std::string(70000, '#'), "Die Einstellungsdatei „" + Datei() + "“ ist mit mehr als 64 KiB zu groß."},
    };
    for (const auto& F : Faelle) {
        Schreibe(F.Inhalt);
        const std::string Text = Fehler();
        EXPECT_THAT(Text, HasSubstr(F.Text)) << F.Inhalt;
        // Searches for the first 18 characters, so a message quoting the password one character
        // short or long would be noticed too.
        EXPECT_THAT(Text, ::testing::Not(HasSubstr("abcdefghijklmnopqr"))) << "the password is never shown";
    }
    // A missing file and one that cannot be read are told apart.
    ::unlink(Datei().c_str());
    EXPECT_EQ(Fehler(), "Die Einstellungsdatei „" + Datei() + "“ fehlt.");
    ASSERT_EQ(::mkdir(Datei().c_str(), 0700), 0);
    EXPECT_EQ(Fehler(), "Die Einstellungsdatei „" + Datei() +
                            "“ lässt sich nicht lesen: ein Ordner steht an "
                            "ihrer Stelle.");
}

TEST_F(Einstellungen, WritingRefusesAnInvalidPasswordAndALinkInTheFilesPlace) {
    TEinstellungen E{"kurz", STANDARD_WEBSEITE};
    EXPECT_THROW(E.Schreiben(Datei()), std::runtime_error);

    // The password never goes through a link into another file.
    const std::string Ziel = O.Pfad + "anderswo";
    std::ofstream(Ziel) << "fremd\n";
    ::chmod(Ziel.c_str(), 0644);
    // Succeeds only if the refused writing above left no file behind, since symlink does not
    // replace an existing name.
    ASSERT_EQ(::symlink(Ziel.c_str(), Datei().c_str()), 0);
    // With a valid password the link is the only reason left to refuse.
    E.Tabellenpasswort = PASSWORT;
    EXPECT_THROW(E.Schreiben(Datei()), std::runtime_error);
    // Content and mode of the target are both checked: writing through the link would change the
    // one, narrowing the mode the other.
    EXPECT_EQ(Testtabellen::Lies(Ziel), (std::vector<unsigned char>{'f', 'r', 'e', 'm', 'd', '\n'}));
    struct stat Info {};
    ASSERT_EQ(::stat(Ziel.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0644u);
}

TEST_F(Einstellungen, NewPasswordsAreValidAndDiffer) {
    std::set<std::string> Gesehen;
    for (int i = 0; i < 20; ++i) {
        const std::string P = TEinstellungen::NeuesPasswort();
        EXPECT_EQ(P.size(), 21u);
        EXPECT_EQ(P.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << P;
        // The set drops duplicates, so 20 members at the end mean 20 different passwords.
        Gesehen.insert(P);
    }
    EXPECT_EQ(Gesehen.size(), 20u);
}

} // namespace
