#include "reports/option_buttons.h"

namespace vernmark {

int CheckedOrdinal(const OptionButtons& buttons, int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id) {
    if (buttons.IsChecked(id)) return id - firstId + 1;
  }
  return 0;
}

}  // namespace vernmark
