// The stems under which the analysis finds an entry's forms: what the
// vocabulary builder stores in the stems table.
#pragma once

#include "engine/Formenmanager.h"

#include <memory>
#include <string>
#include <vector>

// The typed form as the analysis compares it: A-Z lower-cased, every
// apostrophe turned into a double quote.
std::string NormalisierteForm(const std::string& Eingabe);

// The stem that the analysis looks up for a normalised form; empty when it
// runs no stem search for it.
std::string Suchstamm(const std::string& Form);

// Every form that the ending dispatch can ask the generators for, for this
// entry (each distinct call once), without special forms; empty texts
// included.
std::vector<std::unique_ptr<TLatForm>> GenerierteFormen(const TVokabel& Vokabel);

// Every distinct stem the analysis would look up for a form that the engine's
// generators build for this entry (every mask the ending dispatch can ask
// for), and for an adverb's stored comparative and superlative; in the order
// first met.
std::vector<std::string> BerechneStaemme(const TVokabel& Vokabel);
