#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

// What the screens before play show, and what the player has typed into them.
namespace Tessaril::Client {

/// The fields of the sign-in, verification and password screens. Only the e-mail address is ever stored.
struct SignInForm {
    static constexpr int CodeLength = 6;
    static constexpr int PasswordMinLength = 8;
    static constexpr int PasswordMaxLength = 128;
    static constexpr float ResendCooldown = 60;

    std::string Email;
    std::string Password;
    std::string Code;
    std::string NewPassword;
    std::string NewPassword2;
    /// The real time from which a code may be asked for again.
    double ResendReadyAt = 0;

    void StartResendCooldown();
    int ResendSecondsLeft() const;
    void ClearCodeAndNewPasswords();
};

struct CharacterRecord {
    std::int64_t Id = 0;
    std::string Name{};
    std::string ClassId{};  ///< The subclass, once there is one.
    int Level = 0;
    bool Female = false;
    bool Locked = false;  ///< May be deleted, but not played.

    /// From an element of the account service's list. Raises `JsonError`.
    static CharacterRecord Read(const Json& json);
};

struct ClassRecord {
    std::string Id{};
    std::string NameKey{};

    /// From the account service's list, or from a class definition. Raises `JsonError`.
    static ClassRecord Read(const Json& json);
};

/// The account's characters on the chosen world, and the one being made or deleted.
struct CharacterRoster {
    std::vector<CharacterRecord> Characters;
    std::vector<ClassRecord> Classes;

    std::string NewName;
    std::size_t NewClass = 0;
    bool NewFemale = true;

    std::optional<CharacterRecord> DeleteTarget;
    std::string DeleteName;

    /// The class at `NewClass`, or the last one when the list has become shorter; null without classes.
    const ClassRecord* ChosenClass() const;
    /// Whether the typed name is the target's, apart from letter case and blanks around it.
    bool DeleteConfirmed() const;
    void CloseDeletion();
};

}  // namespace Tessaril::Client
