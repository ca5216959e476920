// The program's main block: the application, the main window, the data
// module, and the event loop.
#include "platform/gui/Anwendung.h"
#include "store/Programmordner.h"
#include "ui/Haupt.h"

#include <memory>

int main(int argc, char** argv) {
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    QApplication::setApplicationName(QString::fromStdString(App.Title));
    const std::string Ordner = TApplication::Programmordner();

    // The window before the data module; at the end the data module goes
    // first (the folder is declared after the window), then the window.
    std::unique_ptr<TfrmHaupt> Fenster;
    TOffenerProgrammordner Programm = OeffneProgrammordner(
        Ordner, [&App](const std::exception& Fehler) { App.HandleException(Fehler); },
        [&](const TEinstellungen& Einstellungen) {
            Fenster = std::make_unique<TfrmHaupt>(Ordner, Einstellungen.Webseite);
            frmHaupt = Fenster.get();
        });
    Fenster->VSTVokabeln->SetImages(&imgVokabel(Ordner));

    Fenster->show();
    const int Ergebnis = App.exec();
    frmHaupt = nullptr;
    return Ergebnis;
}
