// The whole run of the builder.
#include "store/Einstellungen.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <filesystem>
#include <stdexcept>

namespace Vokabelbau {

int Baue(const TAuftrag& A, std::ostream& Meldungen) {
    TVokabelquellen Q;
    TFehlerliste F;
    LeseOrdner(A.Vokabularordner, A.Sonderformordner, Q, F);
    TTabelleninhalt T;
    if (F.Leer()) T = Verknuepfe(Q, F, A.Staemme);
    if (!F.Leer()) {
        F.Ausgeben(Meldungen);
        return 1;
    }
    try {
        TEinstellungen E;
        if (std::filesystem::exists(A.Einstellungsdatei)) {
            E = TEinstellungen::Lesen(A.Einstellungsdatei);
        } else {
            E.Tabellenpasswort = TEinstellungen::NeuesPasswort();
            E.Webseite = STANDARD_WEBSEITE;
            const std::filesystem::path Ordner = std::filesystem::path(A.Einstellungsdatei).parent_path();
            std::error_code Fehler;
            if (!Ordner.empty()) std::filesystem::create_directories(Ordner, Fehler);
            E.Schreiben(A.Einstellungsdatei);
            Meldungen << "vokabelbau: made " << A.Einstellungsdatei << " with a new table password\n";
        }
        SchreibeTabellen(T, A.Datenordner, E.Tabellenpasswort);
    } catch (const std::exception& Fehler) {
        Meldungen << "vokabelbau: " << Fehler.what() << "; no table was changed\n";
        return 2;
    }
    Meldungen << "vokabelbau: " << T.Vokabel.size() << " entries, " << T.Bedeutung.size() << " meanings, "
              << T.Sonderform.size() << " special forms, " << T.Stamm.size() << " stems written to "
              << A.Datenordner << "\n";
    return 0;
}

} // namespace Vokabelbau
