/*
 * Follows the system password from saving to the gate: SaveSystemPassword() puts it in a record of
 * the misc file, OpenPasswordGate() turns that record into a gate state, and CheckGateEntry()
 * judges an entry against that state. Passes() runs the last two steps afresh for its entry, so it
 * sees whatever was stored just before. The two failure tests instead keep one gate that was
 * opened while a system call was made to fail, and check what entries do with it.
 */
#include "tournament/system_password.h"

#include <algorithm>

#include "records/misc_file.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "support/core_fixture.h"
#include "tournament/password_hash.h"

namespace vernmark::testing {
namespace {

class SystemPasswordTest : public CoreTest {
 protected:
  std::string StoredPassword() {
    MiscRecord record;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_EQ(ReadMiscRecord(record, kPasswordRecord), kOk);
    return record.text();
  }
  // Writes the record directly, past SaveSystemPassword(), so that the password is stored without
  // being hashed.
  void StorePlainForm(const std::string& password) {
    MiscRecord record = PasswordRecord(password);
    ASSERT_EQ(WriteMiscRecord(record, kPasswordRecord), kOk);
  }
  // The misc file as plain bytes, to look for a password's text in it.
  std::string MiscFileText() {
    Bytes bytes = ReadAllBytes(Data("VRNMISC.DAT"));
    // The file is scrambled on disk, so without this step a search for the password would find
    // nothing even if it were stored as plain text.
    UnscrambleRecord(bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.end());
  }
  // Whether the gate lets the entry through. A refusal shows its message
  // and nothing else may be shown.
  bool Passes(const std::string& entry) {
    // Boxes of earlier entries stay in the list, so only the growth counts: none for a pass,
    // exactly one for a refusal.
    const std::size_t shown = host_.boxes().size();
    const GateAnswer answer = CheckGateEntry(&gate_, OpenPasswordGate(), entry);
    const bool passed = answer == GateAnswer::kPass;
    EXPECT_EQ(host_.boxes().size(), shown + (passed ? 0 : 1)) << entry;
    // If the count was already wrong there may be no new box, and back() would read an old one or
    // an empty list.
    if (!passed && host_.boxes().size() > shown) {
      const RecordedBox& box = host_.boxes().back();
      EXPECT_EQ(box.text, "Incorrect password. Please re-enter password.");
      EXPECT_EQ(box.caption, "Vernmark");
      EXPECT_EQ(box.owner, &gate_);
      EXPECT_EQ(box.style, kBoxIconStop);
    }
    return passed;
  }
  void SetUp() override {
    CoreTest::SetUp();
    host_.AnswerUnscripted(kIdOk);  // Passes() checks every box itself
  }

  int gate_ = 0;  // stands for the gate dialog's handle
};

TEST_F(SystemPasswordTest, WithoutAMiscFileTheGateIsNeverShown) {
  EXPECT_EQ(OpenPasswordGate().state, PasswordGate::State::kOpen);
  EXPECT_TRUE(PathIsThere(Data("VRNMISC.DAT")));
}

TEST_F(SystemPasswordTest, ASetPasswordIsStoredHashedAndOpensTheGateInAnyLetterCase) {
  const std::string password = "Sesame caf\xE9";
  ASSERT_EQ(SaveSystemPassword(password), kOk);
  const std::string stored = StoredPassword();
  // Searching backwards from position 0 can only match at the very start, so this tests for the
  // prefix.
  EXPECT_EQ(stored.rfind("$a$", 0), 0u);
  EXPECT_LE(stored.size(), kMaxPasswordLength);
  EXPECT_EQ(MiscFileText().find("SESAME"), std::string::npos);
  EXPECT_EQ(OpenPasswordGate().state, PasswordGate::State::kLocked);

  EXPECT_FALSE(Passes("sesame"));
  EXPECT_FALSE(Passes(""));
  EXPECT_TRUE(Passes("SESAME CAF\xC9"));  // the accented capital too
  EXPECT_TRUE(Passes(password));

  // Salted: the same password is never stored the same way twice.
  ASSERT_EQ(SaveSystemPassword(password), kOk);
  EXPECT_NE(StoredPassword(), stored);
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(SystemPasswordTest, AnEmptyEntryRemovesThePassword) {
  ASSERT_EQ(SaveSystemPassword("SESAME"), kOk);
  ASSERT_EQ(SaveSystemPassword(""), kOk);
  EXPECT_EQ(StoredPassword(), "");
  EXPECT_EQ(OpenPasswordGate().state, PasswordGate::State::kOpen);
}

TEST_F(SystemPasswordTest, APlainFormOfAnOlderVersionOpensTheGateUntilItIsReplaced) {
  StorePlainForm("OPEN SESAME");
  EXPECT_FALSE(Passes("open"));
  EXPECT_TRUE(Passes("open sesame"));
  ASSERT_EQ(SaveSystemPassword("open sesame"), kOk);
  // The whole file is searched, not just the record, so that no copy of the plain text may remain
  // after the save.
  EXPECT_EQ(MiscFileText().find("OPEN SESAME"), std::string::npos);
  EXPECT_TRUE(Passes("Open Sesame"));
}

// Saved are 49 K's and "tail", of which the 49 K's count. An entry of 49 k's with another tail is
// cut to the same text and passes, while 48 K's are one short and fail.
TEST_F(SystemPasswordTest, OnlyTheFirst49CharactersOfAnEntryCount) {
  const std::string password = std::string(49, 'K') + "tail";
  ASSERT_EQ(SaveSystemPassword(password), kOk);
  EXPECT_TRUE(Passes(std::string(49, 'k') + "other tail"));
  EXPECT_TRUE(Passes(std::string(49, 'K')));
  EXPECT_FALSE(Passes(std::string(48, 'K')));
}

TEST_F(SystemPasswordTest, AStoredFormIsNeverMistakenForAnEntry) {
  struct Case {
    std::string stored;
    std::string entry;
    bool matches;
  };
  // The first form matches because the entry is upper-cased before it is compared with a plain
  // form. The other two begin with the lower-case prefix, so they are not compared as text, and
  // even an entry identical to the stored form fails.
  const Case cases[] = {
      {"$A$SALT$HASH", "$a$salt$hash", true},  // capitals: a plain form
      {"$a$broken", "$a$broken", false},       // a safe form that cannot be decoded
      {"$a$AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAA", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordMatches(c.stored, c.entry), c.matches) << c.stored;
  }
  // No entry, once upper-cased, looks like a safe form.
  EXPECT_FALSE(IsSafePasswordForm(PasswordEntryText("$a$x")));
}

TEST_F(SystemPasswordTest, WithNoMiscFileThatCanBeMadeTheGateIsStillOpen) {
  host_.Expect("System Error", "Cannot create new file.");
  sys::Faults::FailAtCall(2);  // the existence test, then the creation
  const PasswordGate gate = OpenPasswordGate();
  EXPECT_EQ(sys::Faults::FailedCall(), "CreateNewFile");
  // Faults are switched off before the entry is checked, so the pass comes from the gate's state
  // alone.
  sys::Faults::Reset();
  EXPECT_EQ(gate.state, PasswordGate::State::kOpen);
  EXPECT_EQ(CheckGateEntry(&gate_, gate, ""), GateAnswer::kPass);
}

TEST_F(SystemPasswordTest, WhenTheRecordCannotBeReadNoEntryPasses) {
  // An empty file is enough to let the existence test succeed, which makes the open the second
  // call.
  WriteAllBytes(Data("VRNMISC.DAT"), {});
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(2);  // the existence test, then the open
  const PasswordGate gate = OpenPasswordGate();
  sys::Faults::Reset();
  EXPECT_EQ(gate.state, PasswordGate::State::kUnreadable);
  // Passes() cannot be used here: it would open the gate anew, now without the fault. The gate
  // kept from the failed read must refuse even the empty entry, which an open gate lets through.
  for (const std::string entry : {"", "ANYTHING"}) {
    const std::size_t shown = host_.boxes().size();
    EXPECT_EQ(CheckGateEntry(&gate_, gate, entry), GateAnswer::kTryAgain) << entry;
    ASSERT_EQ(host_.boxes().size(), shown + 1);
    EXPECT_EQ(host_.boxes().back().text, "Incorrect password. Please re-enter password.");
  }
}

}  // namespace
}  // namespace vernmark::testing
