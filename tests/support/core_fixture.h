// The base of the core's tests: a fresh program directory with DATA and
// TEMP, a clean AppContext, the scripted host and no armed fault.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "base/app_context.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace vernmark::testing {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAppContext();
    sys::Faults::Reset();
    SetQuickFormsEnabled(true);
    AppContext& app = App();
    app.moduleDirectory = dir_.path();
    app.dataDirectory = dir_.path() + "DATA/";
    app.tempDirectory = dir_.path() + "TEMP/";
    app.traceFile = dir_.path() + "VRN.TRC";
    std::filesystem::create_directories(app.dataDirectory);
    std::filesystem::create_directories(app.tempDirectory);
  }
  void TearDown() override {
    sys::Faults::Reset();
    SetQuickFormsEnabled(true);
    if (App().workingFile != kNoFile) ::close(App().workingFile);
    ResetAppContext();
  }
  std::string Data(const std::string& name) const { return App().dataDirectory + name; }
  std::string Temp(const std::string& name) const { return App().tempDirectory + name; }

  TempDir dir_;
  ScriptedHost host_;
};

}  // namespace vernmark::testing
