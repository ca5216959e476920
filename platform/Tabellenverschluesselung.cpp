#include "platform/Tabellenverschluesselung.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Tabellenverschluesselung {

namespace {

constexpr char MAGIE[] = "DORVTAB1";
constexpr std::size_t MAGIE_LAENGE = 8;
constexpr std::size_t SALZ_LAENGE = crypto_pwhash_SALTBYTES;                       // 16
constexpr std::size_t NONCE_LAENGE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES; // 24
constexpr std::size_t SALZ_AB = MAGIE_LAENGE;
constexpr std::size_t OPS_AB = SALZ_AB + SALZ_LAENGE;
constexpr std::size_t MEM_AB = OPS_AB + 8;
constexpr std::size_t NONCE_AB = MEM_AB + 8;
constexpr std::size_t KOPF_LAENGE = NONCE_AB + NONCE_LAENGE;
constexpr std::size_t SCHLUESSEL_LAENGE = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t MARKE_LAENGE = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Parameters for writing: fast enough that opening stays far below 0.1 s.
constexpr std::uint64_t OPS_SCHREIBEN = 2;
constexpr std::uint64_t MEM_SCHREIBEN = std::uint64_t{8} * 1024 * 1024;
// What a file may ask for when it is read; anything beyond is refused so that
// a crafted file cannot make opening take minutes or gigabytes.
constexpr std::uint64_t OPS_HOECHSTENS = 4;
constexpr std::uint64_t MEM_HOECHSTENS = std::uint64_t{64} * 1024 * 1024;

static_assert(SALZ_LAENGE == 16 && NONCE_LAENGE == 24);

void Initialisieren() {
    if (sodium_init() < 0) {
        throw std::runtime_error("the encryption library could not be initialised");
    }
}

void SchreibeU64(unsigned char* Ziel, std::uint64_t Wert) {
    for (int i = 0; i < 8; ++i) {
        Ziel[i] = static_cast<unsigned char>(Wert >> (8 * i));
    }
}

std::uint64_t LiesU64(const unsigned char* Quelle) {
    std::uint64_t Wert = 0;
    for (int i = 7; i >= 0; --i) {
        Wert = (Wert << 8) | Quelle[i];
    }
    return Wert;
}

// The key from the password; the buffer is wiped by its owner.
void LeiteSchluesselAb(unsigned char* Schluessel, const std::string& Passwort, const unsigned char* Salz,
                       std::uint64_t Ops, std::uint64_t Mem) {
    if (crypto_pwhash(Schluessel, SCHLUESSEL_LAENGE, Passwort.data(), Passwort.size(), Salz, Ops,
                      static_cast<std::size_t>(Mem), crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("the key could not be derived (out of memory)");
    }
}

} // namespace

bool IstVerschluesselt(const std::vector<unsigned char>& Datei) {
    return Datei.size() >= MAGIE_LAENGE && std::memcmp(Datei.data(), MAGIE, MAGIE_LAENGE) == 0;
}

std::vector<unsigned char> Verschluesseln(const std::vector<unsigned char>& Abbild, const std::string& Passwort) {
    Initialisieren();
    std::vector<unsigned char> Datei(KOPF_LAENGE + Abbild.size() + MARKE_LAENGE);
    std::memcpy(Datei.data(), MAGIE, MAGIE_LAENGE);
    randombytes_buf(Datei.data() + SALZ_AB, SALZ_LAENGE);
    SchreibeU64(Datei.data() + OPS_AB, OPS_SCHREIBEN);
    SchreibeU64(Datei.data() + MEM_AB, MEM_SCHREIBEN);
    randombytes_buf(Datei.data() + NONCE_AB, NONCE_LAENGE);

    unsigned char Schluessel[SCHLUESSEL_LAENGE];
    LeiteSchluesselAb(Schluessel, Passwort, Datei.data() + SALZ_AB, OPS_SCHREIBEN, MEM_SCHREIBEN);
    unsigned long long Laenge = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(Datei.data() + KOPF_LAENGE, &Laenge, Abbild.data(), Abbild.size(),
                                               Datei.data(), KOPF_LAENGE, nullptr, Datei.data() + NONCE_AB, Schluessel);
    sodium_memzero(Schluessel, sizeof Schluessel);
    Datei.resize(KOPF_LAENGE + static_cast<std::size_t>(Laenge));
    return Datei;
}

std::size_t Abbildlaenge(const std::vector<unsigned char>& Datei) {
    if (!IstVerschluesselt(Datei)) {
        throw std::runtime_error("the file is not an encrypted table");
    }
    if (Datei.size() < KOPF_LAENGE + MARKE_LAENGE) {
        throw std::runtime_error("the encrypted table is damaged (too short)");
    }
    return Datei.size() - KOPF_LAENGE - MARKE_LAENGE;
}

void EntschluesselnNach(const std::vector<unsigned char>& Datei, const std::string& Passwort, unsigned char* Ziel) {
    Initialisieren();
    Abbildlaenge(Datei);
    const std::uint64_t Ops = LiesU64(Datei.data() + OPS_AB);
    const std::uint64_t Mem = LiesU64(Datei.data() + MEM_AB);
    if (Ops < crypto_pwhash_OPSLIMIT_MIN || Ops > OPS_HOECHSTENS) {
        throw std::runtime_error("the encrypted table is damaged (key parameter opslimit " + std::to_string(Ops) +
                                 " out of range)");
    }
    if (Mem < crypto_pwhash_MEMLIMIT_MIN || Mem > MEM_HOECHSTENS) {
        throw std::runtime_error("the encrypted table is damaged (key parameter memlimit " + std::to_string(Mem) +
                                 " out of range)");
    }

    unsigned char Schluessel[SCHLUESSEL_LAENGE];
    LeiteSchluesselAb(Schluessel, Passwort, Datei.data() + SALZ_AB, Ops, Mem);
    const int Ergebnis = crypto_aead_xchacha20poly1305_ietf_decrypt(Ziel, nullptr, nullptr, Datei.data() + KOPF_LAENGE,
                                                                    Datei.size() - KOPF_LAENGE, Datei.data(),
                                                                    KOPF_LAENGE, Datei.data() + NONCE_AB, Schluessel);
    sodium_memzero(Schluessel, sizeof Schluessel);
    if (Ergebnis != 0) {
        throw std::runtime_error("wrong password, or the encrypted table is damaged");
    }
}

std::vector<unsigned char> Entschluesseln(const std::vector<unsigned char>& Datei, const std::string& Passwort) {
    std::vector<unsigned char> Abbild(Abbildlaenge(Datei));
    EntschluesselnNach(Datei, Passwort, Abbild.data());
    return Abbild;
}

} // namespace Tabellenverschluesselung
