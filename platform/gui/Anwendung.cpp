#include "platform/gui/Anwendung.h"

#include <QLibraryInfo>
#include <QMessageBox>

#include <stdexcept>

std::function<void(const std::string&)> TApplication::Fehleranzeige;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // German whatever the system's locale; without the translations Qt's
    // texts stay English.
    if (QtTexte.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(&QtTexte);
}

TApplication* Application() { return dynamic_cast<TApplication*>(QCoreApplication::instance()); }

std::string TApplication::Programmordner() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }

void TApplication::HandleException(const std::exception& Fehler) {
    const std::string Text = Fehler.what();
    if (Fehleranzeige) {
        Fehleranzeige(Text);
        return;
    }
    QMessageBox::critical(activeWindow(), QString::fromStdString(Title), QString::fromUtf8(Text.c_str()));
}

void Ereignis(const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& Fehler) {
        if (TApplication* App = Application()) App->HandleException(Fehler);
    } catch (...) {
        if (TApplication* App = Application()) App->HandleException(std::runtime_error("Unbekannter Fehler"));
    }
}

bool TApplication::notify(QObject* Empfaenger, QEvent* Ereignis) {
    try {
        return QApplication::notify(Empfaenger, Ereignis);
    } catch (const std::exception& Fehler) {
        HandleException(Fehler);
    } catch (...) {
        HandleException(std::runtime_error("Unbekannter Fehler"));
    }
    return false;
}
