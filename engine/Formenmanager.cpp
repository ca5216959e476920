#include "engine/Formenmanager.h"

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
