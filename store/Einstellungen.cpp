#include "store/Einstellungen.h"

#include "store/Vokabel.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char PASSWORTZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t PASSWORTLAENGE = 21;

bool IstPasswort(const std::string& P) {
    return P.size() == PASSWORTLAENGE && P.find_first_not_of(PASSWORTZEICHEN) == std::string::npos;
}

// A settings file larger than this is no settings file.
constexpr std::size_t HOECHSTE_GROESSE = std::size_t{64} * 1024;

std::string Name(const std::string& Datei) { return "Einstellungsdatei „" + Datei + "“"; }

[[noreturn]] void Fehler(const std::string& Text) { throw std::runtime_error(Text); }

// The cause of a failed system call, in German where it is a common one.
std::string Grund(int Nummer) {
    switch (Nummer) {
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EISDIR:
        return "ein Ordner steht an ihrer Stelle";
    case ELOOP:
        return "ein Verweis steht an ihrer Stelle";
    default:
        return std::strerror(Nummer);
    }
}

[[noreturn]] void Zugriffsfehler(const std::string& Datei, const char* Zugriff, int Nummer) {
    Fehler("Die " + Name(Datei) + " lässt sich nicht " + Zugriff + ": " + Grund(Nummer) + ".");
}

// The whole file; a missing file or a failed read is an error naming its cause.
std::string LiesDatei(const std::string& Datei) {
    const int Fd = ::open(Datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0 && (errno == ENOENT || errno == ENOTDIR)) Fehler("Die " + Name(Datei) + " fehlt.");
    if (Fd < 0) Zugriffsfehler(Datei, "lesen", errno);
    std::string Inhalt;
    int Fehlernummer = 0;
    char Puffer[4096];
    for (;;) {
        const ssize_t n = ::read(Fd, Puffer, sizeof Puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fehlernummer = errno;
        if (n <= 0 || Inhalt.size() > HOECHSTE_GROESSE) break;
        Inhalt.append(Puffer, static_cast<std::size_t>(n));
    }
    ::close(Fd);
    if (Fehlernummer != 0) Zugriffsfehler(Datei, "lesen", Fehlernummer);
    if (Inhalt.size() > HOECHSTE_GROESSE) Fehler("Die " + Name(Datei) + " ist mit mehr als 64 KiB zu groß.");
    return Inhalt;
}

} // namespace

TEinstellungen TEinstellungen::Lesen(const std::string& Datei) {
    std::istringstream Ein(LiesDatei(Datei));
    TEinstellungen E;
    bool HatPasswort = false, HatWebseite = false;
    std::string Zeile;
    for (int Nummer = 1; std::getline(Ein, Zeile); ++Nummer) {
        const std::string T = Text::Trim(Zeile);
        if (T.empty() || T[0] == '#') continue;
        // No message repeats a line's value: it may be the password.
        const std::string Ort = "Zeile " + std::to_string(Nummer) + " der " + Name(Datei) + " ";
        const std::size_t Gleich = T.find('=');
        if (Gleich == std::string::npos) Fehler(Ort + "hat nicht die Form schlüssel=wert.");
        const std::string Schluessel = Text::Trim(T.substr(0, Gleich));
        const std::string Wert = Text::Trim(T.substr(Gleich + 1));
        if (Schluessel == "tabellenpasswort") {
            if (HatPasswort) Fehler(Ort + "nennt tabellenpasswort ein zweites Mal.");
            if (!IstPasswort(Wert))
                Fehler(Ort + "nennt ein tabellenpasswort, das nicht aus 21 Kleinbuchstaben und Ziffern besteht.");
            E.Tabellenpasswort = Wert;
            HatPasswort = true;
        } else if (Schluessel == "webseite") {
            if (HatWebseite) Fehler(Ort + "nennt webseite ein zweites Mal.");
            E.Webseite = Wert;
            HatWebseite = true;
        } else {
            Fehler(Ort + "nennt eine unbekannte Einstellung (bekannt sind tabellenpasswort und webseite).");
        }
    }
    if (!HatPasswort)
        Fehler("In der " + Name(Datei) + " fehlt die Zeile tabellenpasswort=… mit dem Passwort der Vokabeltabelle.");
    if (E.Webseite.empty()) E.Webseite = STANDARD_WEBSEITE;
    return E;
}

void TEinstellungen::Schreiben(const std::string& Datei) const {
    if (!IstPasswort(Tabellenpasswort))
        Fehler("Das Tabellenpasswort für die " + Name(Datei) + " besteht nicht aus 21 Kleinbuchstaben und Ziffern.");
    if (Webseite.empty() || Webseite.find_first_of("\r\n") != std::string::npos)
        Fehler("Die Adresse der Webseite für die " + Name(Datei) + " ist keine einzelne, nicht leere Zeile.");
    const std::string Inhalt = "# Settings of the program (readable by its owner only).\n"
                               "tabellenpasswort=" +
                               Tabellenpasswort + "\nwebseite=" + Webseite + "\n";
    // A symbolic link in the file's place is not followed: the password goes
    // into this file only, never into one the link points to.
    const int Fd = ::open(Datei.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd < 0) Zugriffsfehler(Datei, "schreiben", errno);
    bool Gut = ::fchmod(Fd, 0600) == 0;
    int Fehlernummer = Gut ? 0 : errno;
    for (std::size_t Geschrieben = 0; Gut && Geschrieben < Inhalt.size();) {
        const ssize_t n = ::write(Fd, Inhalt.data() + Geschrieben, Inhalt.size() - Geschrieben);
        if (n < 0 && errno == EINTR) continue;
        Gut = n > 0;
        if (Gut)
            Geschrieben += static_cast<std::size_t>(n);
        else
            Fehlernummer = n < 0 ? errno : EIO;
    }
    if (::close(Fd) != 0 && Gut) {
        Gut = false;
        Fehlernummer = errno;
    }
    if (!Gut) Zugriffsfehler(Datei, "schreiben", Fehlernummer);
}

std::string TEinstellungen::NeuesPasswort() {
    if (sodium_init() < 0)
        throw std::runtime_error("Die Zufallsquelle für ein neues Tabellenpasswort lässt sich nicht einrichten.");
    std::string P;
    for (std::size_t i = 0; i < PASSWORTLAENGE; ++i) {
        P += PASSWORTZEICHEN[randombytes_uniform(sizeof PASSWORTZEICHEN - 1)];
    }
    return P;
}
