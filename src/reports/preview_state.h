// What a report's preview knows between its build and its closing. Every
// opening starts from a cleared state: no work file, nothing laid out, the
// view not built.
#pragma once

#include <string>

#include "base/file_handle.h"
#include "drawing/report_device.h"
#include "records/record_file.h"

namespace vernmark {

struct PreviewState {
  std::string workFileName;  // empty until the build has made a name
  FileHandle workFile = kNoFile;
  RecordCount lineCount = 0;
  LineMetrics metrics;    // of the preview window's own font
  DeviceRect headerArea;  // the heading strip, in the window's client coordinates
  DeviceRect bodyArea;    // where the lines are drawn
  int headerTextY = 0;    // y of the heading text inside headerArea
  int reportWidth = 0;    // W
  int fullReportWidth = 0;  // W with every column at its full width: what the window opens to
  int hScrollPos = 0;     // in characters
  int hScrollMax = 0;
  int vScrollPos = 0;  // index (from 0) of the first line shown
  int vScrollMax = 0;
  bool viewBuilt = false;  // nothing is painted until the build has finished
};

}  // namespace vernmark
