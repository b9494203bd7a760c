// The scores that arrive while a modal dialog is open wait in a file
// beside the working file, one 16-byte record each, written before the
// phone is answered, so that a program killed meanwhile loses none. When
// the dialog has closed they are stored in the order they came; each is
// marked as applied as soon as it is stored, so that none is stored twice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "live/phone_score.h"
#include "base/file_handle.h"

namespace vernmark {

// The working file's name + ".scores".
std::string ScoreQueueFileName();

// Appends the score to the queue. kFailed after the file layer's message.
Status QueueScore(const PhoneScore& score);
// The scores still waiting, in order.
Status QueuedScores(std::vector<PhoneScore>& scores);
// Stores every waiting score with `store` (StorePhoneScore in the program),
// one after the other, marking each as applied; a score refused now (its
// card was checked meanwhile) is dropped and handed to `refused`. Removes
// the queue when all are done. kFailed after the file layer's message: the
// scores not yet marked stay queued.
Status ApplyQueuedScores(const std::function<PhoneScoreOutcome(const PhoneScore&)>& store,
                         const std::function<void(const PhoneScore&, PhoneScoreOutcome)>& done);

}  // namespace vernmark
