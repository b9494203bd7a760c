// The entry point of the printing tests on Qt: one offscreen application,
// and no CUPS server, so that "PDF File" is the only printer whatever the
// machine has.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("CUPS_SERVER", "/nonexistent/vernmark-tests/cups.sock");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
