// The FormIDs of the paradigm tables and the masks of the ending dispatch,
// table by table in row order, so that a test can hold them against the
// numbers they are known to have.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TTabellenwerte {
    std::string Name; // the table's name in its source file
    std::vector<std::int32_t> Werte;
};

// The FormID column of a paradigm table (rows with a member FormID).
template <typename Tabelle> TTabellenwerte Formwerte(std::string Name, const Tabelle& Zeilen) {
    TTabellenwerte T{std::move(Name), {}};
    for (const auto& Z : Zeilen)
        T.Werte.push_back(Z.FormID);
    return T;
}

// One function per source file of tables.
namespace Formtabellen {
std::vector<TTabellenwerte> PraesensAktiv();
std::vector<TTabellenwerte> PraesensPassiv();
std::vector<TTabellenwerte> PerfektAktiv();
std::vector<TTabellenwerte> PerfektPassiv();
std::vector<TTabellenwerte> Infinitive();
std::vector<TTabellenwerte> Partizipien();
std::vector<TTabellenwerte> Endungspruefung(); // the masks, "Verb a", "Adjektiv a", ...
} // namespace Formtabellen
