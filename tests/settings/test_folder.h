#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace koyomaru::testing {

// A fresh folder for one test, removed with everything in it when the test ends.
class TestFolder {
 public:
  TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  // The native path of `name` inside the folder.
  std::filesystem::path Path(std::string_view name) const;
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
bool Exists(const std::filesystem::path& path);

}  // namespace koyomaru::testing
