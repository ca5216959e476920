// Lower-casing as the program does it everywhere: only the letters A-Z
// change; every other byte (UTF-8 sequences included) stays as it is.
#pragma once

#include <string>

inline constexpr char KleinAZ(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

inline std::string KleinAZ(std::string S) {
    for (char& c : S)
        c = KleinAZ(c);
    return S;
}
