// The result page of one entry, made from the template "analyse.htm": marker
// comments receive the entry's headword, word class, forms and class, and the
// lines of its analyses, mnemonic aids and meanings.
#pragma once

#include "engine/Formenmanager.h"
#include "store/Vokabel.h"

#include <memory>
#include <string>
#include <vector>

namespace Ergebnisseite {

// Splits a text into lines at CR LF, CR or LF; a line break at the very end
// adds no empty line.
std::vector<std::string> Zeilen(const std::string& Text);

// The page's lines. Sorts V's meanings and changes nothing else in it.
std::vector<std::string> Baue(const std::vector<std::string>& Vorlage, TVokabel& V,
                              const std::vector<std::unique_ptr<TLatForm>>& Formen);

// Reads a template file; a missing file (or a folder of that name) gives no lines. Throws
// std::runtime_error when an existing file cannot be read.
std::vector<std::string> LeseVorlage(const std::string& Pfad);

// Writes the lines with CR LF after each, replacing the file. Throws
// std::runtime_error naming the file when it cannot be written.
void Schreibe(const std::string& Pfad, const std::vector<std::string>& Seite);

} // namespace Ergebnisseite
