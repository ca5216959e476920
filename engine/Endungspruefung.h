// The ending dispatch as data: for an entry reached through a stem and the
// typed form, which generators are asked for which forms, in call order.
#pragma once

#include "engine/Formenmanager.h"

#include <cstdint>
#include <string_view>
#include <vector>

using TGenerator = void (TFormenmanager::*)(const TVokabel&, std::int32_t);

struct TAufruf {
    TGenerator Generator;
    std::int32_t Maske;
    bool operator==(const TAufruf&) const = default;
};

// The calls that the letter operation of the final letter Letzter makes for
// this entry and typed form, in their order (none for a letter without one).
std::vector<TAufruf> Endungsaufrufe(char Letzter, const TVokabel& Vokabel, std::string_view Eingabe);

// Every call that the letter operation of Letzter can make for this entry,
// whatever the typed form ends in: the rows whose entry test holds.
std::vector<TAufruf> AlleEndungsaufrufe(char Letzter, const TVokabel& Vokabel);
