/*
 * Drives the participant dialogs with scripted key presses, then checks both the resulting player
 * list and the screen as it stood at each key read. Dialog builds a TestContext whose backend
 * replays the queued keys. It also fills the season with numbered participants after the results
 * record, gives participant 1 tips and a lower-case comment, and clears scoresStale, so a test can
 * tell whether a dialog stored anything. AddRun queues the fifteen name keys of kNoraKeys ahead of
 * a test's own keys and runs AddParticipant at once. Snapshots are indexed by key: AtKey(i, …) is
 * the screen just before key i was consumed.
 */
#include "app/participant_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/test_context.h"

namespace {

// A dialog run on participants 1..3 (the first with tips and a lower-case comment);
// the scores are up to date before it starts.
struct Dialog {
  explicit Dialog(std::initializer_list<std::string_view> keys, int participants = 3) : t(keys) {
    // SeasonWith puts the results record (ID 0) first, so participant n sits at players[n]; with
    // zero participants players[1] does not exist, which is why the tips and comment are guarded.
    t.season = SeasonWith(participants);
    if (participants > 0) {
      SetMatchday(t.season.players[1], 1, "2:1 0:0 1:1");
      // Lower case on purpose: the change dialog capitalises a comment it passes through, and the
      // add test checks that a typed comment keeps its small letter.
      t.season.players[1].comment = "fido 2:2449/413";
    }
    // Cleared last so every test starts with up-to-date scores; only a dialog that stores a change
    // sets the flag again.
    t.season.scoresStale = false;
  }
  // Columns first..last of a row as it stood when key `index` (from 0) was read.
  std::string AtKey(std::size_t index, int row, int first, int last) const {
    // One snapshot is taken per key read, so index 0 shows the dialog's first screen; at() throws
    // when the dialog read fewer keys than the index assumes.
    return TextAt(t.screen.backend.ScreensAtKeys().at(index), row, first, last);
  }
  std::string RowAtKey(std::size_t index, int row) const {
    return RowText(t.screen.backend.ScreensAtKeys().at(index), row);
  }
  std::size_t KeysRead() const { return t.screen.backend.ScreensAtKeys().size(); }
  // True only when the dialog consumed every queued key, so a dialog that stops early leaves keys
  // unread and fails this check.
  bool AllKeysRead() const { return t.screen.backend.ScriptDone(); }
  const PlayerList& Players() const { return t.season.players; }

  TestContext t;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CapitaliseFirst, LettersAndUmlautsOnly) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"anna", "Anna"}, {"ärger", "Ärger"}, {"öl", "Öl"}, {"über", "Über"},
      {"Zoe", "Zoe"},   {"ßa", "ßa"},       {"1a", "1a"}, {"", ""},
  };
  for (const auto& c : cases) {
    // Cp437 gives the bytes the names are kept in, so the umlaut cases hand CapitaliseFirst the
    // single code-page bytes it works on.
    std::string name = Cp437(c.typed);
    CapitaliseFirst(name);
    EXPECT_EQ(name, Cp437(c.stored)) << c.typed;
  }
}

// Names typed for the add dialog: first name, surname, comment (each ended by RET).
const std::initializer_list<std::string_view> kNoraKeys = {
    "n", "o", "r", "a", "RET", "ü", "b", "e", "l", "RET", "m", "a", "i", "l", "RET"};

// The add dialog with the names of kNoraKeys and then the given keys.
struct AddRun : Dialog {
  explicit AddRun(std::initializer_list<std::string_view> tail, int participants = 3)
      : Dialog({}, participants) {
    // Names first, then the test's own keys, all queued before AddParticipant runs, because the
    // dialog reads only from the backend's script.
    std::vector<std::string_view> all(kNoraKeys.begin(), kNoraKeys.end());
    all.insert(all.end(), tail.begin(), tail.end());
    for (std::string_view key : all) t.screen.backend.Push(KeyPressFor(key));
    AddParticipant(t.ctx);
  }
};

// Each of the three fields takes four letters plus RET, so AtKey(kNameKeys, …) is the screen at
// which the first ID key is read.
constexpr std::size_t kNameKeys = 15;  // keys of kNoraKeys

TEST(AddParticipant, TypedNamesAndIdAreAppendedAfterJ) {
  // ID 24 is not placed by number: the new record goes to the end, after 1..3, with 0 being the
  // results record.
  AddRun r({"2", "4", "RET", "j"});
  ASSERT_EQ(IdsInOrder(r.Players()), (std::vector<int>{0, 1, 2, 3, 24}));
  const PlayerNode& added = r.Players().back();
  EXPECT_EQ(added.firstName, "Nora");
  // The umlaut is capitalised too; the comment keeps its small first letter.
  EXPECT_EQ(added.surname, Cp437("Übel"));
  EXPECT_EQ(added.comment, "mail");
  EXPECT_FALSE(added.tips[1].HasScore());
  // Storing the new participant is what marks the scores stale; the cases that discard it leave
  // the flag false.
  EXPECT_TRUE(r.t.season.scoresStale);
  EXPECT_TRUE(r.AllKeysRead());

  // The labels and fields at their places, the question and its keys.
  EXPECT_EQ(r.AtKey(0, 9, 12, 20), "Vorname: ");
  EXPECT_EQ(r.AtKey(0, 24, 46, 79), "<Taste> <BACK> <DEL> <ESC> <ENTER>");
  // Key 4 is the first RET, so this is "Nora" fully typed, already capitalised and padded to the
  // 15-column field.
  EXPECT_EQ(r.AtKey(4, 9, 21, 35), "Nora           ");
  EXPECT_EQ(r.AtKey(kNameKeys, 11, 11, 25), "Nachname: Übel ");
  EXPECT_EQ(r.AtKey(kNameKeys, 13, 10, 34), "Kommentar: mail" + std::string(10, ' '));
  EXPECT_EQ(r.AtKey(kNameKeys, 15, 17, 23), "ID:    ");
  // Key kNameKeys + 3 is the "j": by then the ID is right-aligned in three columns and the
  // question stands on row 17.
  EXPECT_EQ(r.AtKey(kNameKeys + 3, 15, 21, 23), " 24");
  EXPECT_EQ(r.AtKey(kNameKeys + 3, 17, 26, 55), "Spieler wirklich abspeichern? ");
  EXPECT_EQ(r.AtKey(kNameKeys + 3, 24, 73, 79), "<J> <N>");
}

TEST(AddParticipant, WhileTypingTheFieldIsHighlightedAndCapitalised) {
  AddRun r({"5", "RET", "j"});
  // Index 2 is the screen before "r" is read, with "No" typed so far and already capitalised.
  const ScreenCells& typing = r.t.screen.backend.ScreensAtKeys().at(2);
  EXPECT_EQ(TextAt(typing, 9, 21, 23), "No ");
  // CellAt takes the column before the row, the reverse of TextAt, so (21, 9) is the first cell of
  // the first-name field.
  EXPECT_EQ(CellAt(typing, 21, 9).attribute, 0x70);  // black on grey
  // Once ended, the field stands in the normal colours.
  EXPECT_EQ(CellAt(r.t.screen.backend.ScreensAtKeys().at(5), 21, 9).attribute, 0x07);
}

TEST(AddParticipant, TheIdFieldTakesOnly1To254) {
  const struct {
    std::initializer_list<std::string_view> keys;
    const char* shown;  // the field before the last key of `keys`
    int id;
  } cases[] = {
      // A leading 0 cannot be typed; 255 is over the top, so the last 5 is dropped.
      {{"0", "2", "5", "5", "RET"}, " 25", 25},
      // RET on an empty field does nothing.
      {{"RET", "RET", "7", "RET"}, "  7", 7},
      {{"DEL", "9", "RET"}, "  9", 9},
      // A letter alone is dropped, next to a digit it stays; only the digits count.
      {{"x", "4", "x", "RET"}, " 4x", 4},
      {{"1", "2", "3", "BACK", "RET"}, " 12", 12},
      {{"2", "5", "4", "RET"}, "254", 254},
  };
  // Shown is read before the last key (the RET), i.e. the field as confirmed; for "0 2 5 5" the 0
  // is refused and the second 5 would make 255, so " 25" is stored as 25.
  for (const auto& c : cases) {
    std::vector<std::string_view> tail(c.keys.begin(), c.keys.end());
    // A fresh Dialog per case, so an ID stored by an earlier case cannot count as taken in a later
    // one.
    Dialog d({});
    for (std::string_view key : kNoraKeys) d.t.screen.backend.Push(KeyPressFor(key));
    for (std::string_view key : tail) d.t.screen.backend.Push(KeyPressFor(key));
    d.t.screen.backend.Push(KeyPressFor("j"));
    AddParticipant(d.t.ctx);
    // The first key names the failing case in the message.
    EXPECT_EQ(d.AtKey(kNameKeys + tail.size() - 1, 15, 21, 23), c.shown) << *c.keys.begin();
    EXPECT_EQ(d.Players().back().id, c.id) << *c.keys.begin();
    EXPECT_TRUE(d.AllKeysRead());
  }
}

TEST(AddParticipant, ATakenIdNamesItsOwnerUntilTheNextKey) {
  // "2 RET" hits the taken ID 2, BACK removes it, and "8 RET j" stores ID 8 instead.
  AddRun r({"2", "RET", "BACK", "8", "RET", "j"});
  // Key kNameKeys + 2 is the BACK, read while the owner's name is still shown.
  EXPECT_TRUE(Contains(r.RowAtKey(kNameKeys + 2, 17), "ID bereits vergeben an Vorname2 Name2"));
  // The BACK clears the message row, so at the "8" the row is blank from column 2 to 79.
  EXPECT_EQ(r.AtKey(kNameKeys + 3, 17, 2, 79), std::string(78, ' '));
  EXPECT_EQ(IdsInOrder(r.Players()), (std::vector<int>{0, 1, 2, 3, 8}));
}

TEST(AddParticipant, AnythingButJDiscardsTheParticipant) {
  for (const char* answer : {"n", "ESC", "RET", "x", "F1"}) {
    // Each answer is the first key after the ID's RET, so the question sees it directly.
    AddRun r({"9", "RET", answer});
    EXPECT_EQ(IdsInOrder(r.Players()), (std::vector<int>{0, 1, 2, 3})) << answer;
    // Discarding leaves the scores untouched, unlike a stored participant.
    EXPECT_FALSE(r.t.season.scoresStale) << answer;
    EXPECT_TRUE(r.AllKeysRead()) << answer;
  }
  // Shift+J is a J as well.
  AddRun shifted({"9", "RET", "J"});
  // The key name "J" arrives when Shift is held and is accepted like "j".
  EXPECT_EQ(IdsInOrder(shifted.Players()), (std::vector<int>{0, 1, 2, 3, 9}));
}

TEST(AddParticipant, EscLeavesAtOnceFromEveryField) {
  // ESC in the first name, surname, comment and ID field, in that order; the last run has an empty
  // comment and ID 4 typed.
  const std::initializer_list<std::string_view> runs[] = {
      {"a", "ESC"},
      {"a", "RET", "b", "ESC"},
      {"a", "RET", "b", "RET", "ESC"},
      {"a", "RET", "b", "RET", "RET", "4", "ESC"},
  };
  for (const auto& keys : runs) {
    Dialog d(keys);
    // The keys come from the Dialog constructor; no question is reached, so no participant is
    // added and every key is consumed.
    AddParticipant(d.t.ctx);
    EXPECT_EQ(IdsInOrder(d.Players()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(d.AllKeysRead());
  }
}

TEST(AddParticipant, NamesAreRequiredTheCommentIsNot) {
  // RET on an empty first name and surname does nothing; an empty comment is taken.
  Dialog d({"RET", "a", "RET", "RET", "DEL", "b", "BACK", "c", "RET", "RET", "5", "RET", "j"});
  // Trace: the first RET is ignored, "a" → "A"; RET on the empty surname is ignored; DEL, b, BACK,
  // c leave "c" → "C"; the comment's RET is accepted empty; then ID 5 and J.
  AddParticipant(d.t.ctx);
  const PlayerNode& added = d.Players().back();
  EXPECT_EQ(added.firstName, "A");
  EXPECT_EQ(added.surname, "C");
  EXPECT_EQ(added.comment, "");
  EXPECT_EQ(added.id, 5);
}

TEST(AddParticipant, ANameHoldsAtMost15Characters) {
  Dialog d({});
  // Seventeen "x" keys: the last two are refused once the field holds 15, and the first is
  // capitalised.
  for (int i = 0; i < 17; ++i) d.t.screen.backend.Push(KeyPressFor("x"));
  for (std::string_view key : {"RET", "y", "RET", "RET", "6", "RET", "j"}) {
    d.t.screen.backend.Push(KeyPressFor(key));
  }
  AddParticipant(d.t.ctx);
  EXPECT_EQ(d.Players().back().firstName, "X" + std::string(14, 'x'));
}

TEST(AddParticipant, AnEmptyListGetsTheResultsFirst) {
  // A participant file too short for one record leaves the season without any.
  Dialog d({}, 0);
  // Dialog still builds the results record, so clear() is what leaves the list without any record.
  d.t.season.players.clear();
  for (std::string_view key : kNoraKeys) d.t.screen.backend.Push(KeyPressFor(key));
  for (std::string_view key : {"1", "RET", "j"}) d.t.screen.backend.Push(KeyPressFor(key));
  AddParticipant(d.t.ctx);
  // AddParticipant first creates the results record (ID 0, first name "MASTER"), then appends the
  // new participant behind it.
  ASSERT_EQ(IdsInOrder(d.Players()), (std::vector<int>{0, 1}));
  EXPECT_EQ(d.Players()[0].firstName, "MASTER");
  EXPECT_EQ(d.Players()[1].firstName, "Nora");
}

TEST(ChangeParticipant, NewNamesReplaceTheOldOnesIdAndTipsStay) {
  // Keys: "2 RET" picks participant 2; RET keeps the first name; DEL then "neu" replaces the
  // surname; "k" becomes the comment; "x" answers the closing <Taste>.
  Dialog d({"2", "RET", "RET", "DEL", "n", "e", "u", "RET", "k", "RET", "x"});
  ChangeParticipant(d.t.ctx);
  const PlayerNode& changed = d.Players()[2];
  EXPECT_EQ(changed.id, 2);
  EXPECT_EQ(changed.firstName, "Vorname2");
  EXPECT_EQ(changed.surname, "Neu");
  EXPECT_EQ(changed.comment, "K");
  EXPECT_TRUE(d.t.season.scoresStale);
  EXPECT_TRUE(d.AllKeysRead());
  EXPECT_EQ(d.AtKey(0, 10, 17, 28), "Spieler-ID: ");
  EXPECT_EQ(d.AtKey(0, 24, 53, 79), "<Taste> <DEL> <ESC> <ENTER>");
  // Key 2 is the first-name RET, so the field still shows the stored name padded to 15.
  EXPECT_EQ(d.AtKey(2, 12, 20, 43), "Vorname: Vorname2       ");
  EXPECT_EQ(d.AtKey(3, 14, 19, 37), "Nachname: Name2    ");
  // Key 8 is the "k", read with the comment label on row 16.
  EXPECT_EQ(d.AtKey(8, 16, 18, 27), "Kommentar:");
  EXPECT_EQ(d.AtKey(10, 24, 73, 79), "<Taste>");
}

TEST(ChangeParticipant, TheCommentGetsItsCapitalWhenPassingThrough) {
  // "1 RET" then three RETs pass all fields unchanged; the last key answers <Taste>.
  Dialog d({"1", "RET", "RET", "RET", "RET", "x"});
  ChangeParticipant(d.t.ctx);
  EXPECT_EQ(d.Players()[1].comment, "Fido 2:2449/413");
  // Tips are not touched by the change dialog.
  EXPECT_EQ(d.Players()[1].tips[1], Score("2:1"));
}

TEST(ChangeParticipant, TheIdFieldIsANumber) {
  // Blank while 0; RET takes only a value above 0; 255 is over the top.
  Dialog d({"RET", "0", "2", "5", "5", "BACK", "BACK", "3", "RET", "RET", "RET", "ESC"});
  // Keys 0..11: RET on the blank field, "0" is refused, "2 5" take, the second 5 would be 255, two
  // BACKs empty it, "3 RET" picks participant 3.
  ChangeParticipant(d.t.ctx);
  EXPECT_EQ(d.AtKey(1, 10, 29, 31), "   ");
  EXPECT_EQ(d.AtKey(2, 10, 29, 31), "   ");
  EXPECT_EQ(d.AtKey(5, 10, 29, 31), " 25");
  // After the two BACKs the field is blank again, so the "3" stands alone.
  EXPECT_EQ(d.AtKey(8, 10, 29, 31), "  3");
  EXPECT_EQ(d.AtKey(9, 12, 20, 36), "Vorname: Vorname3");
}

TEST(ChangeParticipant, AnUnknownIdIsReported) {
  Dialog d({"9", "RET", "x"});
  ChangeParticipant(d.t.ctx);
  // Key 2 is the "x", which answers the report; no name fields were shown.
  EXPECT_TRUE(Contains(d.RowAtKey(2, 12), "Spieler mit der ID 9 ist nicht vorhanden!"));
  EXPECT_EQ(d.AtKey(2, 24, 73, 79), "<Taste>");
  EXPECT_TRUE(d.AllKeysRead());
  // An unknown ID changes nothing, so the flag set in the fixture stays false.
  EXPECT_FALSE(d.t.season.scoresStale);
}

TEST(ChangeParticipant, EscChangesNothingAndAwaitsNoKey) {
  // ESC at the ID, at the surname after DEL had already cleared the first name's edit, and at the
  // comment after DEL; none of these stores anything.
  const std::initializer_list<std::string_view> runs[] = {
      {"ESC"},
      {"1", "RET", "DEL", "a", "RET", "ESC"},
      {"1", "RET", "RET", "RET", "DEL", "ESC"},
  };
  for (const auto& keys : runs) {
    Dialog d(keys);
    ChangeParticipant(d.t.ctx);
    // The first name stays even where DEL was typed, since a field's edit is kept in the dialog
    // until confirmed.
    EXPECT_EQ(d.Players()[1].firstName, "Vorname1");
    EXPECT_EQ(d.Players()[1].comment, "fido 2:2449/413");
    EXPECT_TRUE(d.AllKeysRead());
    EXPECT_FALSE(d.t.season.scoresStale);
  }
}

TEST(ChangeAndDelete, DoNothingWithoutParticipants) {
  for (const bool empty : {false, true}) {
    Dialog d({}, 0);
    // Both a list holding only the results record and a wholly empty list count as no
    // participants.
    if (empty) d.t.season.players.clear();
    ChangeParticipant(d.t.ctx);
    DeleteParticipant(d.t.ctx);
    // Neither dialog reads a key, so nothing is asked when there is no one to change or delete.
    EXPECT_EQ(d.KeysRead(), 0u);
  }
}

TEST(DeleteParticipant, ShiftJDeletesTheFirstParticipant) {
  // Keys 0..5: "1 RET" picks participant 1; ESC and F1 are ignored at the question; "J" deletes;
  // "x" answers the closing <Taste>.
  Dialog d({"1", "RET", "ESC", "F1", "J", "x"});
  DeleteParticipant(d.t.ctx);
  EXPECT_EQ(IdsInOrder(d.Players()), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(d.t.season.scoresStale);
  EXPECT_TRUE(d.AllKeysRead());
  EXPECT_EQ(d.AtKey(0, 10, 10, 41), "ID des zu löschenden Spielers:  ");
  EXPECT_EQ(d.AtKey(0, 24, 54, 79), "<1..x> <DEL> <ESC> <ENTER>");
  // ESC and F1 do not answer the question.
  for (std::size_t key = 2; key <= 4; ++key) {
    // Keys 2, 3 and 4 are ESC, F1 and J, each read with the question still standing.
    EXPECT_TRUE(Contains(d.RowAtKey(key, 12), "Spieler Vorname1 Name1 wirklich löschen?"));
    EXPECT_EQ(d.AtKey(key, 24, 73, 79), "<J> <N>");
  }
  // Key 5 is read after the deletion, with the question text replaced by the result on row 12.
  EXPECT_TRUE(Contains(d.RowAtKey(5, 12), "Spieler Vorname1 Name1 wurde gelöscht!"));
  EXPECT_FALSE(Contains(d.RowAtKey(5, 12), "wirklich"));
  EXPECT_EQ(d.AtKey(5, 24, 73, 79), "<Taste>");
}

TEST(DeleteParticipant, NKeepsTheParticipantAndLeavesAtOnce) {
  // "n" ends the dialog directly, without the closing <Taste>.
  Dialog d({"3", "RET", "n"});
  DeleteParticipant(d.t.ctx);
  EXPECT_EQ(IdsInOrder(d.Players()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(d.t.season.scoresStale);
  EXPECT_TRUE(d.AllKeysRead());
}

TEST(DeleteParticipant, TheResultsCannotBeDeleted) {
  // ID 0 cannot be entered; an ID that no participant has is reported.
  Dialog d({"0", "RET", "4", "RET", "x"});
  // Keys: "0" is refused, RET on the blank field does nothing, "4 RET" reports the missing ID, and
  // "x" answers the report.
  DeleteParticipant(d.t.ctx);
  EXPECT_EQ(IdsInOrder(d.Players()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Contains(d.RowAtKey(4, 12), "Spieler mit der ID 4 ist nicht vorhanden!"));
  EXPECT_TRUE(d.AllKeysRead());
}

}  // namespace
