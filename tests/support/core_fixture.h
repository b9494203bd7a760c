// The base of the core's tests: a fresh program directory with DATA and
// TEMP, the run state of a freshly started program and the scripted host.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "base/app_context.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "support/fake_host.h"
#include "support/run_state.h"
#include "support/temp_dir.h"

namespace vernmark::testing {

class CoreTest : public ::testing::Test {
 protected:
  // The run state is reset before a derived fixture's members are made, so
  // that a display one of them installs stays installed.
  CoreTest() { ResetRunState(); }
  void SetUp() override {
    AppContext& app = App();
    app.moduleDirectory = dir_.path();
    app.dataDirectory = dir_.path() + "DATA/";
    app.tempDirectory = dir_.path() + "TEMP/";
    app.traceFile = dir_.path() + "VRN.TRC";
    std::filesystem::create_directories(app.dataDirectory);
    std::filesystem::create_directories(app.tempDirectory);
  }
  void TearDown() override {
    if (App().workingFile != kNoFile) ::close(App().workingFile);
    ResetRunState();
  }
  std::string Data(const std::string& name) const { return App().dataDirectory + name; }
  std::string Temp(const std::string& name) const { return App().tempDirectory + name; }

  TempDir dir_;
  ScriptedHost host_;
};

}  // namespace vernmark::testing
