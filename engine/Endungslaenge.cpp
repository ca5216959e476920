// Ending lengths: how many characters the analysis cuts from the end of a
// typed form to get the stem it looks up.
#include "engine/Endungstabellen.h"
#include "engine/Formenmanager.h"

#include <cassert>

namespace {

// Finds the table by a linear search over the final letters. The reference points into the static
// vector of Endungstabellen and therefore stays valid for the rest of the run.
const TEndungstabelle& Tabelle(char Buchstabe) {
    for (const auto& T : Endungstabellen())
        if (T.Buchstabe == Buchstabe) return T;
    // With NDEBUG defined the assert disappears and the first table, the one for 'a', is returned.
    // A new caller therefore needs a letter that has its own entry in Endungstabellen; 'u' has
    // none.
    assert(false && "every caller names a letter that has a table");
    return Endungstabellen().front();
}

// The greatest length n of the table for which a listed ending of n characters
// ends the form and leaves at least two characters in front of it; else 1.
std::int32_t Auswerten(const TEndungstabelle& T, const std::string& Form) {
    // The starting value stands when no listed ending fits: the final letter alone is then the
    // ending.
    std::int32_t Ergebnis = 1;
    const std::string_view F(Form);
    // Groups must be listed by rising length, because a later hit overwrites an earlier one. For
    // "laudabamini" the lengths 4 ("mini"), 5 ("amini") and 7 ("abamini") hit in turn, and 7
    // remains, which leaves "laud".
    for (const auto& G : T.Gruppen) {
        // Demands at least Laenge + 2 characters, and so also keeps the subtraction in the next
        // step from wrapping below zero. "dies" has 4 characters: "es" passes (4 > 3) and gives 2,
        // while "ies" is skipped (4 <= 4) because only "d" would be left.
        if (F.size() <= G.Laenge + 1) continue;
        const std::string_view Ende = F.substr(F.size() - G.Laenge);
        for (auto E : G.Endungen)
            if (E == Ende) {
                // The break ends the search in this group only; the longer groups are still tried.
                Ergebnis = static_cast<std::int32_t>(G.Laenge);
                break;
            }
    }
    return Ergebnis;
}

} // namespace

// Built once, on the first call, and shared by reference afterwards. An ending must have exactly
// the length of its group, because Auswerten compares it with a cut of that many characters; in a
// wrong group it could not match. Endings with a blank serve forms of two words: "amatus sum"
// first hits "um" (2), then "us sum" (6), so the cut leaves "amat". Adding a longer ending can
// change the result for forms that a shorter one already covered.
const std::vector<TEndungstabelle>& Endungstabellen() {
    // clang-format off
    static const std::vector<TEndungstabelle> Tabellen = {
        {'a', { // 14 endings
            {2, {"ia"}},
            {3, {"ura", "nda"}},
            {4, {"iora", "ntia", "enda"}},
            {5, {"ienda", "entia"}},
            {6, {"issima", "illima", "errima", "ientia"}},
            {7, {"entiora"}},
            {9, {"entissima"}},
        }},
        {'e', { // 25 endings
            {2, {"te", "ae", "re"}},
            {3, {"nte", "ite", "ere", "sse"}},
            {4, {"tote", "iore", "ndae", "rime", "isse", "urae", "ente"}},
            {5, {"endae", "itote", "iente", "rimae"}},
            {6, {"iendae", "issime"}},
            {7, {"um esse", "issimae", "entiore"}},
            {9, {"urum esse"}},
            {10, {"entissimae"}},
        }},
        {'i', { // 34 endings
            {2, {"ri"}},
            {3, {"nti", "ndi", "uri", "ari", "eri", "iri", "sti"}},
            {4, {"isti", "mini", "iori", "enti", "endi", "rimi"}},
            {5, {"amini", "emini", "imini", "iendi", "ienti"}},
            {6, {"issimi", "illimi", "iemini", "iamini", "um iri"}},
            {7, {"ebamini", "abamini", "aremini", "eremini", "iremini", "abimini", "ebimini",
                 "entiori"}},
            {8, {"iebamini"}},
            {9, {"entissimi"}},
        }},
        {'m', { // 69 endings
            {2, {"am", "em", "im", "um"}},
            {3, {"rem", "uum", "ium", "iam"}},
            {4, {"abam", "ebam", "eram", "uram", "ndam", "ntem", "erim", "arum", "orum", "erum",
                 "urum", "ndum", "erem", "arem"}},
            {5, {"iorem", "issem", "iorum", "ntium", "a sim", "a sum", "endum", "entem", "endam",
                 "iebam", "rimum", "rimam"}},
            {6, {"urarum", "ndarum", "urorum", "ndorum", "entium", "ientem", "us sim", "um sim",
                 "us sum", "um sum", "a eram", "iendum", "iendam"}},
            {7, {"ientium", "us eram", "um eram", "a essem", "endorum", "endarum", "issimum",
                 "issimam", "rimorum", "rimarum"}},
            {8, {"us essem", "um essem", "iendorum", "iendarum", "entiorem", "entiorum"}},
            {9, {"issimorum", "issimarum"}},
            {10, {"entissimum", "entissimam"}},
            {12, {"entissimorum", "entissimarum"}},
        }},
        {'o', { // 20 endings
            {2, {"eo", "io", "bo", "to", "ro"}},
            {3, {"ero", "uro", "ndo", "ito", "nto"}},
            {4, {"endo", "rimo", "unto"}},
            {5, {"iendo", "iunto", "a ero"}},
            {6, {"us ero", "um ero", "issimo"}},
            {9, {"entissimo"}},
        }},
        {'r', { // 63 endings
            {2, {"er", "or", "ar"}},
            {3, {"tor", "bar", "ior", "iar"}},
            {4, {"arer", "erer", "irer", "iter", "nter", "abor", "ebor", "abar", "atur", "etur",
                 "itur", "amur", "emur", "imur", "itor", "ntor", "ebar"}},
            {5, {"antur", "entur", "untur", "untor", "ietur", "iamur", "iatur", "iebar", "iemur"}},
            {6, {"abatur", "ebatur", "aretur", "eretur", "iretur", "abitur", "ebitur", "abamur",
                 "ebamur", "aremur", "eremur", "iremur", "abimur", "ebimur", "bantur", "iuntor",
                 "iuntur", "iantur", "ientur", "entior"}},
            {7, {"abantur", "ebantur", "arentur", "erentur", "irentur", "abuntur", "ebuntur",
                 "iebatur", "iebamur"}},
            {8, {"iebantur"}},
        }},
        {'s', { // 168 endings
            {2, {"as", "es", "is", "us", "os"}},
            {3, {"eas", "ias", "ies", "bis", "ius", "ans", "ens"}},
            {4, {"abas", "ebas", "eras", "ndas", "uras", "ares", "eres", "ires", "ntes", "eris",
                 "aris", "iris", "atis", "stis", "etis", "itis", "ntis", "ndis", "uris", "amus",
                 "emus", "imus", "ebus", "ibus", "ndus", "urus", "ndos", "uros", "iens", "a es"}},
            {5, {"iebas", "endas", "isses", "entes", "iores", "ieris", "rimus", "iaris", "earis",
                 "eatis", "iatis", "ietis", "sitis", "istis", "entis", "ioris", "endis", "iamus",
                 "eamus", "iemus", "endus", "endos", "us es", "um es", "a sis", "rimis", "rimos",
                 "rimas"}},
            {6, {"iendas", "ientes", "areris", "ereris", "ireris", "aberis", "eberis", "abaris",
                 "ebaris", "ebatis", "abatis", "eratis", "aretis", "eretis", "iretis", "abitis",
                 "ebitis", "eritis", "ientis", "iendis", "abamus", "ebamus", "eramus", "aremus",
                 "eremus", "iremus", "abimus", "ebimus", "erimus", "ntibus", "iendus", "iendos",
                 "rrimis", "entius", "us sis", "um sis", "a eras", "a eris"}},
            {7, {"issimas", "illimas", "iebaris", "iebatis", "issetis", "issimis", "illimis",
                 "issemus", "issimus", "illimus", "antibus", "entibus", "ioribus", "issimos",
                 "us eras", "us eris", "um eras", "um eris", "a esses", "i estis", "a estis",
                 "a simus", "i simus", "a sumus", "i sumus", "a sitis", "i sitis", "iebamus"}},
            {8, {"ientibus", "us esses", "um esses", "ae estis", "ae simus", "ae sumus",
                 "ae sitis", "i eratis", "a eratis", "i eritis", "a eritis", "i eramus",
                 "a eramus", "i erimus", "a erimus", "entioris", "entiores"}},
            {9, {"ae eratis", "ae eritis", "ae eramus", "ae erimus", "i essetis", "a essetis",
                 "i essemus", "a essemus"}},
            {10, {"ae essetis", "ae essemus", "entioribus", "entissimus", "entissimis",
                  "entissimos", "entissimas"}},
        }},
        {'t', { // 67 endings
            {2, {"at", "et", "it", "nt"}},
            {3, {"ret", "ant", "ent", "unt", "int", "iat", "iet"}},
            {4, {"abat", "ebat", "erat", "abit", "ebit", "erit", "eant", "rent", "iunt", "eret",
                 "iant", "ient", "runt", "aret"}},
            {5, {"isset", "abant", "ebant", "erant", "abunt", "ebunt", "erunt", "erint", "a sit",
                 "a est", "erent", "iebat", "arent"}},
            {6, {"issent", "um sit", "us sit", "um est", "us est", "a erit", "i sunt", "a sunt",
                 "i sint", "a sint", "a erat"}},
            {7, {"us erit", "us erat", "um erat", "um erit", "ae sunt", "ae sint", "a esset",
                 "i erant", "a erant", "i erunt", "a erunt"}},
            {8, {"um esset", "us esset", "ae erant", "ae erunt", "i essent", "a essent"}},
            {9, {"ae essent"}},
        }},
    };
    // clang-format on
    return Tabellen;
}

// Picks the table by the last character, which must be lower case to match. The result is at least
// 1, even for a form of one letter, where nothing remains in front. The guarantee of two remaining
// characters holds for results from a table hit, not for this fallback.
std::int32_t TFormenmanager::EndungsLaenge(const std::string& Form) {
    // back() is undefined on an empty string, so this test has to come first. The 1 returned here
    // is more than the length of the form, which matters to a caller that subtracts it.
    if (Form.empty()) return 1;
    switch (Form.back()) {
    case 'a':
        return EndungsLaengeA(Form);
    case 'e':
        return EndungsLaengeE(Form);
    case 'i':
        return EndungsLaengeI(Form);
    case 'm':
        return EndungsLaengeM(Form);
    case 'o':
        return EndungsLaengeO(Form);
    case 'r':
        return EndungsLaengeR(Form);
    case 's':
        return EndungsLaengeS(Form);
    case 't':
        return EndungsLaengeT(Form);
    // Has its own method although no table exists for this letter; the result is the constant 1.
    case 'u':
        return EndungsLaengeU();
    // Final letters without a case, such as the n of "nomen", count as an ending of one character.
    default:
        return 1;
    }
}

// The eight table methods differ only in the letter they name. They do not check that the form
// ends in it: since the endings of a table end in its letter, a form with another final letter
// matches nothing and gives 1. An empty form also gives 1, because every group is skipped as too
// long.
std::int32_t TFormenmanager::EndungsLaengeA(const std::string& Form) { return Auswerten(Tabelle('a'), Form); }
std::int32_t TFormenmanager::EndungsLaengeE(const std::string& Form) { return Auswerten(Tabelle('e'), Form); }
std::int32_t TFormenmanager::EndungsLaengeI(const std::string& Form) { return Auswerten(Tabelle('i'), Form); }
std::int32_t TFormenmanager::EndungsLaengeM(const std::string& Form) { return Auswerten(Tabelle('m'), Form); }
std::int32_t TFormenmanager::EndungsLaengeO(const std::string& Form) { return Auswerten(Tabelle('o'), Form); }
std::int32_t TFormenmanager::EndungsLaengeR(const std::string& Form) { return Auswerten(Tabelle('r'), Form); }
std::int32_t TFormenmanager::EndungsLaengeS(const std::string& Form) { return Auswerten(Tabelle('s'), Form); }
std::int32_t TFormenmanager::EndungsLaengeT(const std::string& Form) { return Auswerten(Tabelle('t'), Form); }
// Takes no form, because nothing about it could change the result.
std::int32_t TFormenmanager::EndungsLaengeU() { return 1; }
