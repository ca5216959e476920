// The program's settings, kept in the file "dorvalin.conf" beside the program:
// lines "key=value"; "#" starts a comment line.
//   tabellenpasswort  the password of the entries table (21 lowercase letters and digits)
//   webseite          the address that "Online" opens; STANDARD_WEBSEITE when
//                     the line is missing or empty
#pragma once

#include <string>

struct TEinstellungen {
    std::string Tabellenpasswort;
    std::string Webseite;

    // Reads the file; throws std::runtime_error with a German message naming
    // the file and the cause (missing, unreadable, the line that does not
    // parse, a missing or malformed password), which never repeats a value.
    static TEinstellungen Lesen(const std::string& Datei);
    // Writes the file with mode 0600 (readable by its owner only).
    void Schreiben(const std::string& Datei) const;
    // A fresh random password of 21 lowercase letters and digits.
    static std::string NeuesPasswort();
};

inline constexpr const char* EINSTELLUNGSDATEI = "dorvalin.conf";
inline constexpr const char* STANDARD_WEBSEITE = "https://www.dorvalin.example/dorvalin";
