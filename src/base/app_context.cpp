#include "base/app_context.h"

namespace vernmark {

namespace {
AppContext context;
}

AppContext& App() {
  return context;
}

void ResetAppContext() {
  context = AppContext{};
}

}  // namespace vernmark
