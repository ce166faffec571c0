/*
 * Reads whole files into memory, and replaces a file by writing its successor beside it and
 * renaming that over the old one.
 */
#include "platform/system/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace lark {
namespace {

struct CloseFile {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

void writeAndSync(const std::string& file, std::string_view contents) {
  const std::unique_ptr<std::FILE, CloseFile> stream(std::fopen(file.c_str(), "wb"));
  // The chain stops at the first step that fails, so errno still tells why. fflush hands the C
  // library's buffer to the kernel, and fsync then waits for the disk; renaming before that could
  // leave an empty file after a power cut.
  const bool written = stream && std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
                       std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) throw std::system_error(errno, std::generic_category(), file);
}

}  // namespace

std::optional<std::string> readFile(const std::string& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

void replaceFile(const std::string& file, std::string_view contents) {
  // A bare file name has no parent until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // In the same folder, since a rename can't cross file systems.
  const std::string temporary = file + ".new";
  try {
    writeAndSync(temporary, contents);
    std::filesystem::rename(temporary, file);
  } catch (const std::system_error&) {
    std::remove(temporary.c_str());
    throw;
  }
}

}  // namespace lark
