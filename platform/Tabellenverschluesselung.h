// The sealed form of an encrypted table file: the whole SQLite database image
// encrypted with XChaCha20-Poly1305 under a key that Argon2id derives from the
// table password.
//
// Layout: "DORVTAB1" (8 bytes), Argon2id salt (16), opslimit (u64 LE),
// memlimit (u64 LE), nonce (24), then ciphertext + tag. The header is the
// associated data, so nothing in it can be changed unnoticed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tabellenverschluesselung {

// True when the bytes begin like a sealed table (the magic text).
bool IstVerschluesselt(const std::vector<unsigned char>& Datei);

// Seals a database image with the password.
std::vector<unsigned char> Verschluesseln(const std::vector<unsigned char>& Abbild, const std::string& Passwort);

// Opens a sealed file. Throws std::runtime_error with a clear text when the
// file is damaged, not a sealed table, or the password is wrong.
std::vector<unsigned char> Entschluesseln(const std::vector<unsigned char>& Datei, const std::string& Passwort);

// The same into a buffer of the caller: Abbildlaenge gives its size (and
// throws as Entschluesseln does for a file too short to be sealed), Ziel
// receives the image.
std::size_t Abbildlaenge(const std::vector<unsigned char>& Datei);
void EntschluesselnNach(const std::vector<unsigned char>& Datei, const std::string& Passwort, unsigned char* Ziel);

} // namespace Tabellenverschluesselung
