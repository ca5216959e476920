// The ending tables behind TFormenmanager::EndungsLaenge: one table per final
// letter, the endings grouped by their length (the blank of a two-word ending
// counts as a character).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct TEndungsgruppe {
    std::size_t Laenge;
    std::vector<std::string_view> Endungen;
};

struct TEndungstabelle {
    char Buchstabe;
    std::vector<TEndungsgruppe> Gruppen; // by increasing length
};

// The eight tables, for the final letters a, e, i, m, o, r, s and t.
const std::vector<TEndungstabelle>& Endungstabellen();
