/*
 * Moves a player between its record and the editor's controls, in both directions. Opening turns
 * the record into a form of texts and button ids, while the flight and group travel through the
 * two lists and are read back from their selections on OK. OK runs the complaint functions one
 * after another, and only a form that passes them all, with both list choices turned into ids, is
 * stored. The remembered choices link one new player to the next: storing a player with ordinal 0
 * updates them, and opening with ordinal 0 writes them into the record.
 */
#include "editing/player_editor.h"

#include "base/messages.h"
#include "editing/entity_lists.h"
#include "editing/playing_handicap_line.h"
#include "platform/unsigned_entry.h"
#include "scoring/playing_handicap.h"
#include "scoring/team_format.h"
#include "tournament/entity_records.h"
#include "tournament/text_field_checks.h"

namespace vernmark {
namespace {

// A remembered 0 means there is nothing to offer, so the record keeps the id it came with. The
// player is passed by value, yet the setters write to the record it was built on.
void OfferRememberedChoices(const RememberedChoices& remembered, PlayerRecord player) {
  if (remembered.flightId != 0) player.setFlightId(remembered.flightId);
  if (remembered.groupId != 0) player.setGroupId(remembered.groupId);
}

// Choosing none does not clear what was remembered: after a new player in flight 3, one stored
// with flight 0 leaves 3 to be offered to the next.
void RememberChoices(ConstPlayerRecord player, RememberedChoices& remembered) {
  if (player.flightId() != 0) remembered.flightId = player.flightId();
  if (player.groupId() != 0) remembered.groupId = player.groupId();
}

// The check keeps a stray stored value from naming some other control: a gender of 3 would give
// 1065, the flight list.
int GenderButton(std::uint16_t gender) {
  if (gender == kMale || gender == kFemale) return kPlayerGenderButtonBase + gender;
  return kNoGenderButton;
}

// Fills a choice list and selects the entry of the record holding id; a
// failure of the file layer or of the list leaves it without a selection.
void ShowChoice(char kind, std::uint16_t id, ListView& list) {
  std::int32_t itemCount = 0;
  const Status filled =
      kind == kFlightKind ? FillFlightList(list, itemCount) : FillGroupList(list, itemCount);
  if (filled != kOk) return;
  std::uint16_t ordinal = 0;
  if (OrdinalOfId(kind, id, ordinal) != kOk) return;
  // Ordinals count from 1 and list entries from 0, so ordinal 3 selects entry 2. Ordinal 0 stands
  // for no such record and selects nothing.
  if (ordinal > 0) list.Select(ordinal - 1);
}

// The id of the record chosen in a list; 0 when nothing is chosen.
Status ChosenId(char kind, const ListView& list, std::uint16_t& id) {
  id = 0;
  const int index = list.SelectedIndex();
  if (index == kNoSelection) return kOk;
  // Entry 0 is the first record of its kind, so this relies on the list showing the records in
  // ordinal order, as ShowChoice does.
  return IdOfNth(kind, static_cast<std::uint16_t>(index + 1), id);
}

// One name is enough; only a form with both fields empty is refused.
bool NamesMissing(const PlayerForm& form) {
  return form.firstName.empty() && form.lastName.empty();
}

// The gender a form gives the player: that of the checked button, else the
// one the player has.
std::uint16_t FormGender(const PlayerForm& form, ConstPlayerRecord player) {
  if (form.genderButton == kPlayerMaleButton) return kMale;
  if (form.genderButton == kPlayerFemaleButton) return kFemale;
  return player.gender();
}

// The flag, not the value, tells a missing index from one of 0.0, which is a real index and is
// shown.
std::string IndexEntryText(ConstPlayerRecord player) {
  if (!player.hasHandicapIndex()) return {};
  return HandicapIndexText(player.handicapIndexTenths());
}

}  // namespace

std::optional<FieldComplaint> PlayerNamesComplaint(const PlayerForm& form) {
  const TextFieldRule rules[] = {
      {form.firstName, "Player First Name must be %i characters or less.", nullptr,
       kPlayerFirstNameEdit},
      {form.lastName, "Player Last Name must be %i characters or less.", nullptr,
       kPlayerLastNameEdit},
  };
  if (auto complaint = FindTextFieldComplaint(rules)) return complaint;
  if (NamesMissing(form)) {
    return FieldComplaint{"Player First and/or Last Name must be entered.", kPlayerFirstNameEdit};
  }
  return std::nullopt;
}

std::optional<FieldComplaint> PlayerHandicapComplaint(const PlayerForm& form) {
  // This tests whether the entry could be read, not its value, so a typed 0 passes.
  if (ParseUnsignedEntry(form.handicap)) return std::nullopt;
  return FieldComplaint{"Player Handicap must be a whole number from 0 to 65535.",
                        kPlayerHandicapEdit};
}

std::optional<FieldComplaint> PlayerHandicapIndexComplaint(const PlayerForm& form) {
  if (ParseHandicapIndex(form.handicapIndex).valid) return std::nullopt;
  return FieldComplaint{
      "Player Handicap Index must be a number such as 12.4 or +1.2, from +10.0 to 54.0, or "
      "empty.",
      kPlayerHandicapIndexEdit};
}

std::optional<FieldComplaint> PlayerMemberNumberComplaint(const PlayerForm& form) {
  if (form.memberNumber.size() <= kMaxMemberNumberLength) return std::nullopt;
  return FieldComplaint{FormatMessageText("Member No. must be %i characters or less.",
                                          static_cast<int>(kMaxMemberNumberLength)),
                        kPlayerMemberNumberEdit};
}

std::optional<FieldComplaint> PlayerTeamComplaint(const PlayerForm& form) {
  const std::optional<std::uint16_t> team = ParseUnsignedEntry(form.team);
  // An unreadable entry has no value to compare, so that is tested first. 999 passes; 1000 can be
  // read but is refused here.
  if (team && *team <= kLargestTeamNumber) return std::nullopt;
  return FieldComplaint{"Player Team must be a whole number from 0 to 999.", kPlayerTeamEdit};
}

std::string PlayingHandicapLineOf(ConstHeaderRecord header, const TournamentRecord& player,
                                  const PlayerForm& form) {
  // The gender comes from the form before the record, so the line follows a button that was
  // checked but not yet stored.
  return PlayingHandicapLine(header, FormGender(form, ConstPlayerRecord(player)),
                             form.handicapIndex);
}

// Checks nothing itself: the index's tenths are taken without looking at whether it was valid, so
// the form must have passed the complaints first. The player import also calls this, with ordinal
// 0, so the flights and groups of imported players are remembered too.
void StorePlayerForm(std::uint16_t ordinal, const PlayerForm& form, std::uint16_t flightId,
                     std::uint16_t groupId, TournamentRecord& record,
                     RememberedChoices& remembered) {
  const PlayerRecord player(record);
  player.setFirstName(form.firstName);
  player.setLastName(form.lastName);
  player.setGender(FormGender(form, ConstPlayerRecord(record)));
  player.setHandicap(ReadUnsignedEntry(form.handicap));
  player.setHandicapIndex(ParseHandicapIndex(form.handicapIndex).tenths);
  player.setMemberNumber(form.memberNumber);
  // A word the list does not offer stays as it was while Playing is shown.
  if (form.status != player.status()) player.setStatus(form.status);
  player.setTeam(ReadUnsignedEntry(form.team));
  player.setFlightId(flightId);
  player.setGroupId(groupId);
  // Reads the ids back from the record, so it has to follow the two setters above.
  if (ordinal == 0) RememberChoices(ConstPlayerRecord(record), remembered);
}

PlayerForm OpenPlayerEditor(std::uint16_t ordinal, TournamentRecord& record,
                            const RememberedChoices& remembered, ListView& flightList,
                            ListView& groupList) {
  const PlayerRecord player(record);
  // Must come before the lists are filled, since their selections are taken from the ids in the
  // record.
  if (ordinal == 0) OfferRememberedChoices(remembered, player);

  PlayerForm form;
  form.firstName = player.firstName();
  form.lastName = player.lastName();
  form.handicap = UnsignedEntryText(player.handicap());
  form.genderButton = GenderButton(player.gender());
  form.handicapIndex = IndexEntryText(ConstPlayerRecord(record));
  form.memberNumber = player.memberNumber();
  form.status = player.status();
  form.team = UnsignedEntryText(player.team());

  ShowChoice(kFlightKind, player.flightId(), flightList);
  ShowChoice(kGroupKind, player.groupId(), groupList);
  return form;
}

OkOutcome PlayerEditorOk(WindowHandle editor, std::uint16_t ordinal, const PlayerForm& form,
                         const ListView& flightList, const ListView& groupList,
                         TournamentRecord& record, RememberedChoices& remembered,
                         const UnstorableCharacters& unstorable) {
  // The record is marked before any check, so it carries the player kind and signature even when a
  // complaint keeps the editor open.
  record.setKind(kPlayerKind);
  SetTournamentSignature(record);

  if (const auto complaint = UnstorableTextComplaint(kPlayerTextFields, unstorable)) {
    ShowUnstorableTextComplaint(editor, kCaptionEditPlayers, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  // Each check runs only when those before it found nothing, so one OK shows at most one box, and
  // the focus goes to the field it names.
  std::optional<FieldComplaint> complaint = PlayerNamesComplaint(form);
  if (!complaint) complaint = PlayerHandicapComplaint(form);
  if (!complaint) complaint = PlayerHandicapIndexComplaint(form);
  if (!complaint) complaint = PlayerMemberNumberComplaint(form);
  if (!complaint) complaint = PlayerTeamComplaint(form);
  if (complaint) {
    ShowFieldComplaint(editor, kCaptionEditPlayers, *complaint);
    return OkKeepsOpen(complaint->controlId);
  }

  std::uint16_t flightId = 0;
  std::uint16_t groupId = 0;
  // Both ids are looked up before anything from the form is stored, so a failed lookup leaves the
  // names, handicaps and other fields of the record as they were.
  if (ChosenId(kFlightKind, flightList, flightId) != kOk) return OkKeepsOpen(kKeepFocus);
  if (ChosenId(kGroupKind, groupList, groupId) != kOk) return OkKeepsOpen(kKeepFocus);
  StorePlayerForm(ordinal, form, flightId, groupId, record, remembered);
  return OkEndsDialog();
}

}  // namespace vernmark
