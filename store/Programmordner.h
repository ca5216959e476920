// Opening a program folder: its settings file, the data module on its Data/
// folder, and the global Datenmanager for as long as the returned object
// lives. The program, the tools, the benchmarks and the tests open their
// folders through OeffneProgrammordner only.
#pragma once

#include "store/Daten.h"
#include "store/Einstellungen.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

// A program folder that is open: owns its data module, which the global
// Datenmanager names until the object goes; then the tables are closed in
// the order of opening and Datenmanager is cleared.
class TOffenerProgrammordner {
public:
    TOffenerProgrammordner(TEinstellungen Einstellungen, std::unique_ptr<TDatenmanager> Daten);
    ~TOffenerProgrammordner();
    TOffenerProgrammordner(TOffenerProgrammordner&& Anderer) noexcept;
    TOffenerProgrammordner& operator=(TOffenerProgrammordner&&) = delete;
    TOffenerProgrammordner(const TOffenerProgrammordner&) = delete;
    TOffenerProgrammordner& operator=(const TOffenerProgrammordner&) = delete;

    TDatenmanager& Daten() { return *DM; }
    const TEinstellungen& Einstellungen() const { return E; }

private:
    TEinstellungen E;
    std::unique_ptr<TDatenmanager> DM;
};

// What to do with an error while opening; empty: raise it.
using TBeiFehler = std::function<void(const std::exception&)>;

// Opens the program folder Ordner (with its closing "/"): reads Ordner +
// "dorvalin.conf", runs VorDenTabellen with the settings (the window is made
// there, before the data module), creates the data module, sets Datenmanager
// and opens the seven tables.
// Without BeiFehler an error is raised and nothing stays open or set. With
// it, the error is handed over and opening goes on with what there is: a
// settings file that cannot be read gives no password and the default
// address; tables after a failing one stay closed.
TOffenerProgrammordner OeffneProgrammordner(const std::string& Ordner, const TBeiFehler& BeiFehler = {},
                                            const std::function<void(const TEinstellungen&)>& VorDenTabellen = {});
