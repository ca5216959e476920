#include "platform/gui/Anwendung.h"

#include <QMessageBox>

std::function<void(const std::string&)> TApplication::Fehleranzeige;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* Application() { return static_cast<TApplication*>(QCoreApplication::instance()); }

std::string TApplication::Programmordner() {
    return QCoreApplication::applicationDirPath().toStdString() + "/";
}

void TApplication::HandleException(const std::exception& Fehler) {
    const std::string Text = Fehler.what();
    if (Fehleranzeige) {
        Fehleranzeige(Text);
        return;
    }
    QMessageBox::critical(activeWindow(), QString::fromStdString(Title), QString::fromUtf8(Text.c_str()));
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
