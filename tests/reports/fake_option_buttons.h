// The radio buttons and check boxes of an options dialog as plain flags.
#pragma once

#include <map>
#include <set>
#include <string>

#include "reports/option_buttons.h"

namespace vernmark::testing {

class FakeOptionButtons : public OptionButtons {
 public:
  bool IsChecked(int id) const override { return checked.count(id) != 0; }
  void CheckRadio(int firstId, int lastId, int checkId) override {
    for (int id = firstId; id <= lastId; ++id) checked.erase(id);
    if (checkId >= firstId && checkId <= lastId) checked.insert(checkId);
  }
  void SetChecked(int id, bool on) override {
    if (on) {
      checked.insert(id);
    } else {
      checked.erase(id);
    }
  }
  void Enable(int id, bool enabled) override {
    if (enabled) {
      disabled.erase(id);
    } else {
      disabled.insert(id);
    }
  }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  // What a click on an automatic radio button does by itself.
  void Click(int id, int firstId, int lastId) { CheckRadio(firstId, lastId, id); }

  std::set<int> checked;
  std::set<int> disabled;
  std::map<int, std::string> texts;
};

}  // namespace vernmark::testing
