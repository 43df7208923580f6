/*
 * Gives each settings test a folder of its own under the system's temporary directory, and reads
 * and writes whole files there as raw bytes, throwing when a file can't be opened.
 */
#include "tests/settings/test_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace koyomaru::testing {

TestFolder::TestFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    root_ =
        std::filesystem::temp_directory_path() / ("koyomaru-settings-" + std::to_string(random()));
    // False means the name is already taken, so another is drawn; other failures throw at once.
    if (std::filesystem::create_directory(root_)) return;
  }
  throw std::runtime_error("no fresh test folder");
}

TestFolder::~TestFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TestFolder::Path(std::string_view name) const { return root_ / name; }

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a failed open or write, which the stream's destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

}  // namespace koyomaru::testing
