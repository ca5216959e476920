#include "platform/Textliste.h"

#include "platform/Kleinschreibung.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

namespace {

// One collator for the user's locale, comparing without regard to case
// (secondary strength: letters and accents count, case does not).
icu::Collator* Kollator() {
    static std::unique_ptr<icu::Collator> K = [] {
        UErrorCode Fehler = U_ZERO_ERROR;
        // The C/POSIX locale's collation (en_US_POSIX) orders by code point, case included; use the root order there.
        std::unique_ptr<icu::Collator> C(icu::Collator::createInstance(
            std::strcmp(icu::Locale::getDefault().getVariant(), "POSIX") == 0 ? icu::Locale::getRoot()
                                                                              : icu::Locale::getDefault(),
            Fehler));
        if (U_FAILURE(Fehler) || !C) {
            Fehler = U_ZERO_ERROR;
            C.reset(icu::Collator::createInstance(icu::Locale::getRoot(), Fehler));
        }
        if (C) C->setStrength(icu::Collator::SECONDARY);
        return C;
    }();
    return K.get();
}

// Byte-wise comparison after folding A-Z, the fallback without a collator.
int VergleicheOhneKollator(const std::string& A, const std::string& B) {
    std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(KleinAZ(A[i]));
        const auto b = static_cast<unsigned char>(KleinAZ(B[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

} // namespace

int TSortierteTextliste::Vergleiche(const std::string& A, const std::string& B) {
    icu::Collator* K = Kollator();
    if (!K) return VergleicheOhneKollator(A, B);
    UErrorCode Fehler = U_ZERO_ERROR;
    UCollationResult R = K->compareUTF8(icu::StringPiece(A), icu::StringPiece(B), Fehler);
    if (U_FAILURE(Fehler)) return VergleicheOhneKollator(A, B);
    return R == UCOL_LESS ? -1 : (R == UCOL_GREATER ? 1 : 0);
}

bool TSortierteTextliste::Add(const std::string& Text) {
    auto Stelle = std::lower_bound(Eintraege.begin(), Eintraege.end(), Text,
                                   [](const std::string& A, const std::string& B) { return Vergleiche(A, B) < 0; });
    if (Stelle != Eintraege.end() && Vergleiche(*Stelle, Text) == 0) return false;
    Stelle = Eintraege.insert(Stelle, Text);
    assert(Stelle == Eintraege.begin() || Vergleiche(*(Stelle - 1), *Stelle) < 0);
    assert(Stelle + 1 == Eintraege.end() || Vergleiche(*Stelle, *(Stelle + 1)) < 0);
    return true;
}
