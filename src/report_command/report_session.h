// One run of vernmark-report: the program's context pointed at the home's
// DATA directory for reading, and at a private directory of its own (made
// with mkdtemp under the system's temporary directory) as TEMP, where the
// working file and the report's work file live. No trace, no debug boxes.
// Ending the session closes the working file and removes the private
// directory with everything in it, after a failure as after success.
#pragma once

#include <string>

namespace vernmark {

class ReportSession {
 public:
  // moduleDirectory ends in a separator and holds DATA. Fails with a data
  // error when DATA is missing or the private directory cannot be made.
  explicit ReportSession(const std::string& moduleDirectory);
  ~ReportSession();
  ReportSession(const ReportSession&) = delete;
  ReportSession& operator=(const ReportSession&) = delete;

  // The private directory, ending in a separator.
  const std::string& privateDirectory() const { return privateDirectory_; }

 private:
  std::string privateDirectory_;
};

}  // namespace vernmark
