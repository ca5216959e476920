#include "store/Einstellungen.h"

#include "store/Vokabel.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char PASSWORTZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t PASSWORTLAENGE = 21;

bool IstPasswort(const std::string& P) {
    return P.size() == PASSWORTLAENGE && P.find_first_not_of(PASSWORTZEICHEN) == std::string::npos;
}

[[noreturn]] void Fehler(const std::string& Datei, const std::string& Text) {
    throw std::runtime_error("Settings file \"" + Datei + "\": " + Text);
}

} // namespace

TEinstellungen TEinstellungen::Lesen(const std::string& Datei) {
    std::ifstream Ein(Datei);
    if (!Ein) Fehler(Datei, "cannot be read");
    TEinstellungen E;
    bool HatPasswort = false, HatWebseite = false;
    std::string Zeile;
    for (int Nummer = 1; std::getline(Ein, Zeile); ++Nummer) {
        const std::string T = Text::Trim(Zeile);
        if (T.empty() || T[0] == '#') continue;
        const std::string Ort = "line " + std::to_string(Nummer) + ": ";
        const std::size_t Gleich = T.find('=');
        if (Gleich == std::string::npos) Fehler(Datei, Ort + "expected key=value");
        const std::string Schluessel = Text::Trim(T.substr(0, Gleich));
        const std::string Wert = Text::Trim(T.substr(Gleich + 1));
        if (Schluessel == "tabellenpasswort") {
            if (HatPasswort) Fehler(Datei, Ort + "tabellenpasswort is given twice");
            if (!IstPasswort(Wert)) Fehler(Datei, Ort + "tabellenpasswort must be 21 lowercase letters and digits");
            E.Tabellenpasswort = Wert;
            HatPasswort = true;
        } else if (Schluessel == "webseite") {
            if (HatWebseite) Fehler(Datei, Ort + "webseite is given twice");
            if (Wert.empty()) Fehler(Datei, Ort + "webseite is empty");
            E.Webseite = Wert;
            HatWebseite = true;
        } else {
            Fehler(Datei, Ort + "unknown key \"" + Schluessel + "\"");
        }
    }
    if (Ein.bad()) Fehler(Datei, "cannot be read");
    if (!HatPasswort) Fehler(Datei, "the key tabellenpasswort is missing");
    if (!HatWebseite) Fehler(Datei, "the key webseite is missing");
    return E;
}

void TEinstellungen::Schreiben(const std::string& Datei) const {
    if (!IstPasswort(Tabellenpasswort)) Fehler(Datei, "the table password must be 21 lowercase letters and digits");
    if (Webseite.empty() || Webseite.find_first_of("\r\n") != std::string::npos) {
        Fehler(Datei, "the web page address must be one non-empty line");
    }
    const std::string Inhalt = "# Settings of the program (readable by its owner only).\n"
                               "tabellenpasswort=" + Tabellenpasswort + "\nwebseite=" + Webseite + "\n";
    // A symbolic link in the file's place is not followed: the password goes
    // into this file only, never into one the link points to.
    const int Fd = ::open(Datei.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd < 0) Fehler(Datei, std::string("cannot be written: ") + std::strerror(errno));
    bool Gut = ::fchmod(Fd, 0600) == 0;
    int Fehlernummer = Gut ? 0 : errno;
    for (std::size_t Geschrieben = 0; Gut && Geschrieben < Inhalt.size();) {
        const ssize_t n = ::write(Fd, Inhalt.data() + Geschrieben, Inhalt.size() - Geschrieben);
        if (n < 0 && errno == EINTR) continue;
        Gut = n > 0;
        if (Gut) Geschrieben += static_cast<std::size_t>(n);
        else Fehlernummer = n < 0 ? errno : EIO;
    }
    if (::close(Fd) != 0 && Gut) {
        Gut = false;
        Fehlernummer = errno;
    }
    if (!Gut) Fehler(Datei, std::string("cannot be written: ") + std::strerror(Fehlernummer));
}

std::string TEinstellungen::NeuesPasswort() {
    if (sodium_init() < 0) throw std::runtime_error("the random number source could not be initialised");
    std::string P;
    for (std::size_t i = 0; i < PASSWORTLAENGE; ++i) {
        P += PASSWORTZEICHEN[randombytes_uniform(sizeof PASSWORTZEICHEN - 1)];
    }
    return P;
}
