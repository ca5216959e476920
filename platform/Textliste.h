// A sorted list of texts that drops duplicates. Texts are compared by the
// user's locale without regard to letter case (ICU collation).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TSortierteTextliste {
public:
    // Adds the text at its sorted place unless an equal text is present.
    // Returns false when it was dropped as a duplicate.
    bool Add(const std::string& Text);
    void Clear() { Eintraege.clear(); }
    std::size_t Count() const { return Eintraege.size(); }
    const std::string& operator[](std::size_t i) const { return Eintraege[i]; }
    auto begin() const { return Eintraege.begin(); }
    auto end() const { return Eintraege.end(); }

    // Locale comparison without regard to case: <0, 0, >0.
    static int Vergleiche(const std::string& A, const std::string& B);

private:
    std::vector<std::string> Eintraege;
};
