// The program's main block: the application, the main window, the data
// module, and the event loop.
#include "platform/gui/Anwendung.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"
#include "ui/Haupt.h"

#include <memory>

int main(int argc, char** argv) {
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    QApplication::setApplicationName(QString::fromStdString(App.Title));
    const std::string Ordner = TApplication::Programmordner();

    TEinstellungen Einstellungen;
    try {
        Einstellungen = TEinstellungen::Lesen(Ordner + EINSTELLUNGSDATEI);
    } catch (const std::exception& Fehler) {
        App.HandleException(Fehler);
    }
    if (Einstellungen.Webseite.empty()) Einstellungen.Webseite = STANDARD_WEBSEITE;

    auto Fenster = std::make_unique<TfrmHaupt>(Ordner, Einstellungen.Webseite);
    frmHaupt = Fenster.get();

    auto Daten = std::make_unique<TDatenmanager>(Ordner, Einstellungen.Tabellenpasswort);
    Datenmanager = Daten.get();
    try {
        Daten->DataModuleCreate();
    } catch (const std::exception& Fehler) {
        App.HandleException(Fehler);
    }
    Fenster->VSTVokabeln->SetImages(&imgVokabel(Ordner));

    Fenster->show();
    const int Ergebnis = App.exec();

    // The last created first: the data module, then the window.
    Daten->DataModuleDestroy();
    Datenmanager = nullptr;
    Daten.reset();
    frmHaupt = nullptr;
    Fenster.reset();
    return Ergebnis;
}
