// A fresh, empty folder for one test, removed with everything in it when the
// object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TTestordner {
public:
    TTestordner() {
        std::string Muster = (std::filesystem::temp_directory_path() / "dorvalin-test-XXXXXX").string();
        if (!mkdtemp(Muster.data())) throw std::runtime_error("cannot make a temporary folder from " + Muster);
        Pfad = Muster + "/";
    }
    ~TTestordner() {
        std::error_code F;
        std::filesystem::remove_all(Pfad, F);
    }
    TTestordner(const TTestordner&) = delete;
    TTestordner& operator=(const TTestordner&) = delete;

    std::string Pfad; // with a closing "/"
};
