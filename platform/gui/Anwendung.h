// The application object: title, the program folder, and the default handler
// that shows an exception leaving an event handler in a message box while the
// program keeps running.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>
#include <string>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    std::string Title;

    // The folder of the running program, ending in "/".
    static std::string Programmordner();

    // Shows the message of an exception (the default handler).
    void HandleException(const std::exception& Fehler);

    // Where the default handler shows a message; a message box unless set
    // otherwise (tests collect the messages instead).
    static std::function<void(const std::string&)> Fehleranzeige;

    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;

private:
    // Qt's own texts in German (context menus, buttons of message boxes).
    QTranslator QtTexte;
};

TApplication* Application();

// Runs one event handler as the class library's message loop does: an
// exception that leaves it goes to the application's default handler, and the
// program goes on. Every handler that Qt calls is run through this, so that no
// exception crosses Qt's own code.
void Ereignis(const std::function<void()>& Handler);
