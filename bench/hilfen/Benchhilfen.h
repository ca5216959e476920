// What the benchmarks share: the running-text forms, the vocabularies they
// measure on, and reading the process's memory.
#pragma once

#include "store/Daten.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Benchhilfen {

// The distinct running-text forms of bench/laufformen.txt, in text order.
const std::vector<std::string>& Laufformen();

// The program folder's vocabulary; while its entries table is empty (a build
// without the vocabulary), the test vocabulary of the build.
const std::string& Programmvokabular();

// A program folder (Data/ and dorvalin.conf) with a synthetic vocabulary of
// Eintraege entries, built with the vocabulary builder from the bundled
// sources: the entries as they are, then copies of them whose headwords,
// forms and special forms carry a prefix of their own ("zq", "zw", ...), as
// many as are needed. The builder runs in a child process, so that none of
// its memory stays with the caller. Each size is built once; the folders are
// removed when the program ends.
const std::string& SynthetischesVokabular(std::size_t Eintraege);

// The number of entries of the bundled vocabulary.
std::size_t Gebuendelte();

// VmRSS and VmHWM of this process, in KiB.
struct TSpeicher {
    long Resident = 0;
    long Hoechststand = 0;
};
TSpeicher Speicher();

} // namespace Benchhilfen
