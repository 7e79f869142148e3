/*
 * Keeps what the player types before play, and turns the account service's JSON into character and
 * class records. The account flows fill and clear these values, while the resend wait is worked
 * out from a stored time instead of a running timer.
 */
#include "client/app/account_forms.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/app/time.h"

namespace Tessaril::Client {

void SignInForm::StartResendCooldown() {
    ResendReadyAt = Time::Real() + ResendCooldown;
}

// Rounds up, so 0.2 seconds left still shows as 1, and 0 means that a code may be asked for.
int SignInForm::ResendSecondsLeft() const {
    // In single precision, so that the rounding of the sum above cannot make a 61st second.
    return std::max(0, CeilToInt(static_cast<float>(ResendReadyAt - Time::Real())));
}

void SignInForm::ClearCodeAndNewPasswords() {
    Code.clear();
    NewPassword.clear();
    NewPassword2.clear();
}

CharacterRecord CharacterRecord::Read(const Json& json) {
    const Json locked = json["locked"];
    return {.Id = json["id"].Required().Int64(),
            .Name = json["name"].Required().String(),
            .ClassId = json["subclassDefId"].String(json["classDefId"].String()),
            .Level = json["level"].Int(),
            .Female = json["sex"].IsString() && json["sex"].String() == "female",
            .Locked = locked.IsBool() && locked.Bool()};
}

ClassRecord ClassRecord::Read(const Json& json) {
    return {.Id = json["id"].Required().String(), .NameKey = json["name"].String()};
}

const ClassRecord* CharacterRoster::ChosenClass() const {
    // With three classes left, a `NewClass` of 5 gives index 2. The emptiness test must come
    // first, as `size() - 1` would wrap around.
    return Classes.empty() ? nullptr : &Classes[std::min(NewClass, Classes.size() - 1)];
}

bool CharacterRoster::DeleteConfirmed() const {
    return DeleteTarget && Text::EqualsIgnoreCase(Text::Trim(DeleteName), DeleteTarget->Name);
}

void CharacterRoster::CloseDeletion() {
    DeleteTarget.reset();
    DeleteName.clear();
}

}  // namespace Tessaril::Client
