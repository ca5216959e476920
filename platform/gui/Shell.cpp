#include "platform/gui/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstring>

std::intptr_t ShellExecuteA(HWND, const char* lpOperation, const char* lpFile, const char*, const char*, int) {
    constexpr std::intptr_t FEHLER_DATEI = 2;
    constexpr std::intptr_t FEHLER_VERB = 31;
    if (!lpOperation || std::strcmp(lpOperation, "open") != 0) return FEHLER_VERB;
    if (!lpFile) return FEHLER_DATEI;
    const QUrl Adresse(QString::fromUtf8(lpFile), QUrl::StrictMode);
    if (!Adresse.isValid() || (Adresse.scheme() != "http" && Adresse.scheme() != "https")) return FEHLER_DATEI;
    return QDesktopServices::openUrl(Adresse) ? 42 : FEHLER_DATEI;
}
