// A file written for the user at a path they gave: it appears whole or not
// at all. The output is written into a work file and checked (every write,
// the size on disk, and for a PDF that the document is complete) before it
// goes to its place:
// - a missing file or a regular file is replaced by renaming the work file
//   (a hidden replacement file in the same directory) over it; a replaced file keeps its permission
//   bits, a new one gets those of the user's umask;
// - a symbolic link is followed: the file it names is written, the link
//   stays;
// - a path that is not a regular file (a device, a FIFO) is written into
//   directly once the work file (in the temporary folder) is whole; it is
//   never replaced by a regular file.
// On any failure the work file is removed, and a file that was there stays
// as it was (a device or FIFO may have taken part of the bytes).
#pragma once

#include <string>

#include "printing/work_file.h"

namespace vernmark {

// What the output is checked for before it goes to its place.
enum class OutputKind { kBytes, kPdf };

class FileOutput {
 public:
  // temporaryDirectory (ending with '/') holds the work file for a target
  // that is not a regular file.
  FileOutput(std::string path, std::string temporaryDirectory);

  // Finds the file the path names and makes the work file. False with the
  // reason.
  bool Begin();
  // The work file that the output is written into.
  WorkFile& work() { return work_; }
  // The work file is finished and checked, then put in place. False with
  // the reason; the work file is gone either way.
  bool Deliver(OutputKind kind);
  // Throws the work file away.
  void Abandon() { work_.Remove(); }

  // The path as given.
  const std::string& path() const { return path_; }
  // Why Begin or Deliver failed: "No space left on device", ...
  const std::string& failure() const { return failure_; }

 private:
  bool Fail(const std::string& reason);
  bool CopyIntoTarget();

  std::string path_;
  std::string temporaryDirectory_;
  std::string target_;  // the file written, links followed
  bool direct_ = false;  // the target is not a regular file
  WorkFile work_;
  std::string failure_;
};

// The file a path names, its symbolic links followed (also a link to a file
// that does not exist yet). False with the reason (a loop of links, ...).
bool FollowLinks(const std::string& path, std::string& target, std::string& failure);

}  // namespace vernmark
