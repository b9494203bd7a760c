// The player editor (EDITPLAYERDIALOG): shows the player's record it is
// given, offers the tournament's flights and groups for choice, and on OK
// checks what was typed and stores it in the record. A new player (ordinal 0) opens
// with the flight and group chosen for the last new player. Cancel ends the
// dialog with -1 and needs nothing from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/unstorable_text.h"
#include "platform/host.h"
#include "platform/list_view.h"
#include "platform/ok_outcome.h"
#include "tournament/current_tournament.h"
#include "tournament/text_field_checks.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kPlayerFirstNameEdit = 1018;
constexpr int kPlayerLastNameEdit = 1019;
constexpr int kPlayerHandicapEdit = 1068;
constexpr int kPlayerHandicapIndexEdit = 1069;
constexpr int kPlayerPlayingHandicapStatic = 1070;
constexpr int kPlayerMaleButton = 1063;
constexpr int kPlayerFemaleButton = 1064;
constexpr int kPlayerGroupList = 1066;
constexpr int kPlayerFlightList = 1065;
constexpr int kPlayerMemberNumberEdit = 1076;
constexpr int kPlayerStatusList = 1077;  // Playing, No return, Disqualified, Withdrew
constexpr int kPlayerTeamEdit = 1240;
constexpr int kPlayerEditorFirstFocus = kPlayerFirstNameEdit;
constexpr unsigned kPlayerEditorHelpContext = 1018;

// The radio button checked for a gender: 1062 + gender.
constexpr int kPlayerGenderButtonBase = 1062;
constexpr int kNoGenderButton = 0;

struct PlayerForm {
  std::string firstName;               // edit 1018
  std::string lastName;                // edit 1019
  std::string handicap;                // edit 1068, empty for 0
  int genderButton = kNoGenderButton;  // the checked one of 1063 and 1064, or neither
  std::string handicapIndex;           // edit 1069, "12.4" or "+1.2", empty for none
  std::string memberNumber;            // edit 1076, up to 20 characters
  std::uint16_t status = kPlaying;     // list 1077, the entry of the PlayerStatus
  std::string team;                    // edit 1240, empty for none
};

// The text fields, as OK names them when one holds a character that a
// record text cannot. (The handicap fields take numbers, which OK checks
// as such.)
constexpr NamedTextField kPlayerTextFields[] = {
    {kPlayerFirstNameEdit, "Player First Name"},
    {kPlayerLastNameEdit, "Player Last Name"},
    {kPlayerMemberNumberEdit, "Member No."},
};

// Opening, once the dialog is on screen: gives a new player the remembered
// flight and group, fills the flight list 1065 and the group list 1066 and
// selects the player's own flight and group in them (none when the player
// has none, or when it was deleted), and returns what the edits and the
// radio buttons show.
PlayerForm OpenPlayerEditor(std::uint16_t ordinal, TournamentRecord& player,
                            const RememberedChoices& remembered, ListView& flightList,
                            ListView& groupList);

// The first complaint OK makes about the names of a form, in the editor's
// order (each name's length, then both missing), or nullopt when they pass.
std::optional<FieldComplaint> PlayerNamesComplaint(const PlayerForm& form);

// The complaint OK makes about a handicap field that is neither empty nor a
// whole number from 0 to 65535 (a typed "12.4" among them), or nullopt.
std::optional<FieldComplaint> PlayerHandicapComplaint(const PlayerForm& form);

// The complaint OK makes about a Handicap Index field that is neither empty
// nor an index ParseHandicapIndex takes ("12.4", "12,4", "+1.2" from +10.0
// to 54.0), or nullopt.
std::optional<FieldComplaint> PlayerHandicapIndexComplaint(const PlayerForm& form);

// The complaint OK makes about a member number longer than 20 characters,
// or nullopt.
std::optional<FieldComplaint> PlayerMemberNumberComplaint(const PlayerForm& form);

// The complaint OK makes about a team field that is neither empty nor a
// whole number from 0 to 999 (0 and empty: no team), or nullopt.
std::optional<FieldComplaint> PlayerTeamComplaint(const PlayerForm& form);

// The line under the handicap fields (static 1070) for what the form holds,
// with the ratings and pars of the header: the Playing Handicap the index
// gives for the checked gender (the player's stored gender when neither
// button is checked), or why it gives none.
std::string PlayingHandicapLineOf(ConstHeaderRecord header, const TournamentRecord& player,
                                  const PlayerForm& form);

// What an accepted OK stores into the player's record, already marked as a
// player: the names, the gender of the checked button (kept when neither
// is), the handicap, the Handicap Index (none for an empty field), the
// member number, the status, the team and the ids of the flight and group
// chosen (0 = none). A new player's (ordinal 0)
// flight and group are remembered for the next new player.
void StorePlayerForm(std::uint16_t ordinal, const PlayerForm& form, std::uint16_t flightId,
                     std::uint16_t groupId, TournamentRecord& player,
                     RememberedChoices& remembered);

// OK: marks the record as a player of this tournament, checks the
// names for characters a record text cannot hold (unstorable, as the
// window found them), then the names, the handicap, the Handicap Index,
// the member number and the team, then stores the form and the ids of the
// chosen flight and group (no choice stores 0). A new player's flight and
// group are remembered for the next new player. A complaint, or a failed
// lookup of a chosen flight or group, keeps the editor open.
OkOutcome PlayerEditorOk(WindowHandle editor, std::uint16_t ordinal, const PlayerForm& form,
                         const ListView& flightList, const ListView& groupList,
                         TournamentRecord& player, RememberedChoices& remembered,
                         const UnstorableCharacters& unstorable = {});

}  // namespace vernmark
