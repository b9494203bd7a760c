// The entries of a list one after the other in one text, with where each
// one ends: a list of thousands of entries is made, handed over and kept
// without a string of its own per entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vernmark {

class JoinedEntries {
 public:
  JoinedEntries() = default;
  explicit JoinedEntries(const std::vector<std::string>& entries) {
    std::size_t length = 0;
    for (const std::string& entry : entries) length += entry.size();
    Reserve(entries.size(), length);
    for (const std::string& entry : entries) Append(entry);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t index) const {
    const std::size_t start = StartOf(index);
    return std::string_view(text_).substr(start, ends_[index] - start);
  }

  void Reserve(std::size_t entries, std::size_t length) {
    ends_.reserve(entries);
    text_.reserve(length);
  }
  void Append(std::string_view entry) {
    text_.append(entry);
    ends_.push_back(text_.size());
  }
  // An entry written in place: write(text) appends its bytes to the text.
  template <typename Write>
  void AppendWritten(Write write) {
    write(text_);
    ends_.push_back(text_.size());
  }
  void Clear() {
    text_.clear();
    ends_.clear();
  }

  // The entries [first, last) of other, put in before entry index.
  void Insert(std::size_t index, const JoinedEntries& other, std::size_t first, std::size_t last);
  // Takes out the entries [first, last).
  void Erase(std::size_t first, std::size_t last);

  std::vector<std::string> Split() const {
    std::vector<std::string> entries;
    entries.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) entries.emplace_back((*this)[i]);
    return entries;
  }

 private:
  std::size_t StartOf(std::size_t index) const { return index == 0 ? 0 : ends_[index - 1]; }

  std::string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace vernmark
