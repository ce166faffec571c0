/*
 * Gives a test a uniquely named temporary folder, with a helper that writes files into it, and
 * removes it with its contents in the destructor.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace lark {

// An empty folder of a test's own, which goes when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the X's of path_ in place, so path_ holds the real name from here on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
  }
  // A copy would delete the same folder a second time, while the other was still using it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void write(const std::string& name, const std::string& contents) const {
    // Makes the parent folders first, because ofstream does not create them and would fail
    // silently.
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    std::ofstream(*this / name) << contents;
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "larkspur-XXXXXX";
};

}  // namespace lark
