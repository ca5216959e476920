/*
 * Opens a folder in fixed steps, passing errors from the settings and the tables through one
 * wrapper, and hands the data module to an owner that closes it.
 */
#include "store/Programmordner.h"

#include <utility>

TOffenerProgrammordner::TOffenerProgrammordner(TEinstellungen Einstellungen, std::unique_ptr<TDatenmanager> Daten)
    : E(std::move(Einstellungen)), DM(std::move(Daten)) {
    Datenmanager = DM.get();
}

// Datenmanager stays right, since the move leaves the module at its address.
TOffenerProgrammordner::TOffenerProgrammordner(TOffenerProgrammordner&& Anderer) noexcept
    : E(std::move(Anderer.E)), DM(std::move(Anderer.DM)) {}

TOffenerProgrammordner::~TOffenerProgrammordner() {
    // A moved-from object owns nothing and must leave the global alone.
    if (!DM) return;
    DM->DataModuleDestroy();
    if (Datenmanager == DM.get()) Datenmanager = nullptr;
}

TOffenerProgrammordner OeffneProgrammordner(const std::string& Ordner, const TBeiFehler& BeiFehler,
                                            const std::function<void(const TEinstellungen&)>& VorDenTabellen) {
    const auto Versuche = [&](const std::function<void()>& Schritt) {
        if (!BeiFehler) return Schritt();
        try {
            Schritt();
        } catch (const std::exception& Fehler) {
            BeiFehler(Fehler);
        }
    };
    TEinstellungen E;
    Versuche([&] { E = TEinstellungen::Lesen(Ordner + EINSTELLUNGSDATEI); });
    if (E.Webseite.empty()) E.Webseite = STANDARD_WEBSEITE;
    if (VorDenTabellen) VorDenTabellen(E);
    TOffenerProgrammordner Offen(E, std::make_unique<TDatenmanager>(Ordner, E.Tabellenpasswort));
    // Offen already owns the module, so an error raised here still runs DataModuleDestroy and
    // clears Datenmanager.
    Versuche([&] { Offen.Daten().DataModuleCreate(); });
    return Offen;
}
