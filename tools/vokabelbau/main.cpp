// vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE
//            [--einstellungen-anlegen]
// vokabelbau --vokabular DIR --sonderformen DIR --quellenliste FILE|-
//
// Builds the seven vocabulary tables in the data folder from the sources. A
// source folder that does not exist holds nothing. The settings file gives the
// table password; when it is missing, it is made with a new password only with
// --einstellungen-anlegen. With --quellenliste it only reads the sources and
// writes them as a list for the tools that check them, "-" to standard output.
// --help prints the usage.
#include "engine/Staemme.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <iostream>

int main(int argc, char** argv) {
    return Vokabelbau::Aufruf(std::vector<std::string>(argv + 1, argv + argc), BerechneStaemme, std::cout, std::cerr);
}
