/*
 * Owns the results of an analysis and decides, before a form is built, whether its text is wanted
 * at all.
 */
#include "engine/Formenmanager.h"

#include "platform/Kleinschreibung.h"

std::unique_ptr<TLatForm> TLatForm::Create() { return std::make_unique<TLatForm>(); }

std::unique_ptr<TLatForm> TLatForm::CreateMit(std::int32_t VokabelID, std::int32_t FormID,
                                              const std::string& Bezeichnung) {
    auto F = std::make_unique<TLatForm>();
    F->VokabelID = VokabelID;
    F->FormID = FormID;
    F->Bezeichnung = Bezeichnung;
    return F;
}

TFormenmanager::TFormenmanager() = default;

TFormenmanager::~TFormenmanager() { Leeren(); }

void TFormenmanager::Leeren() {
    Formen.clear();
    Formen.shrink_to_fit();
    Vokabeln.clear();
    Vokabeln.shrink_to_fit();
    VokabelIDs.clear();
}

bool TFormenmanager::Behalten(std::string_view Anfang, std::string_view Rest) const {
    if (Suchform.empty()) return true;
    // Equal lengths keep both loops inside Suchform: "lauda" + "ri" gives 5 + 2 = 7, so "ri" is
    // compared from index 5 of "laudari". Only the generated side goes through KleinAZ, so
    // Suchform must already be lower-case.
    if (Anfang.size() + Rest.size() != Suchform.size()) return false;
    for (std::size_t i = 0; i < Anfang.size(); ++i)
        if (KleinAZ(Anfang[i]) != Suchform[i]) return false;
    for (std::size_t i = 0; i < Rest.size(); ++i)
        if (KleinAZ(Rest[i]) != Suchform[Anfang.size() + i]) return false;
    return true;
}
