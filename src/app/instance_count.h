// How many instances of the program run on one module directory. Each
// instance holds a lock on a slot file of its own for as long as it runs and
// removes the file when it ends. The lock goes with the process, so the slot
// of an instance that crashed is free again: the next instance takes it, or
// removes its file when it holds a slot already.
#pragma once

#include <string>

namespace vernmark {

class InstanceSlot {
 public:
  // Takes the lowest free slot in the directory and counts the instances
  // running there, this one included (1 for the first instance). The slot's
  // file goes when the slot does.
  explicit InstanceSlot(const std::string& moduleDirectory);
  ~InstanceSlot();
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;

  int instanceCount() const { return count_; }
  // The instances running on the directory now, this one included: an
  // instance started after this one counts too.
  int RunningNow() const;

 private:
  int fd_ = -1;
  std::string directory_;
  std::string path_;
  int count_ = 1;
};

}  // namespace vernmark
