// How many copies of the program run on one module directory. Each copy
// holds a lock on a slot file of its own for as long as it runs; the locks
// go with the process, so a copy that crashed no longer counts.
#pragma once

#include <string>

namespace vernmark {

class InstanceSlot {
 public:
  // Takes the lowest free slot in the directory and counts the copies
  // running there, this one included (1 for the first copy).
  explicit InstanceSlot(const std::string& moduleDirectory);
  ~InstanceSlot();
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;

  int instanceCount() const { return count_; }

 private:
  int fd_ = -1;
  int count_ = 1;
};

}  // namespace vernmark
