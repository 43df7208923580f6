#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koyomaru {

class TTrayIcon;

// The live tray icons of the process in the order they were made, keyed by the decimal text of
// their icon IDs. The last entry always holds the highest live ID.
class TrayRegistry {
 public:
  static constexpr std::size_t kCapacity = 100;

  using Entry = std::pair<std::string, TTrayIcon*>;

  // The ID the next instance takes: 1 when empty, else the last entry's ID plus one.
  int NextId() const;
  bool Full() const { return entries_.size() >= kCapacity; }

  void Append(int id, TTrayIcon* instance);
  // Removes the first entry keyed by the ID, if there is one.
  void Remove(int id);
  // Position of the first entry whose key is `key`.
  std::optional<std::size_t> IndexOf(const std::string& key) const;
  TTrayIcon* Find(const std::string& key) const;
  bool Contains(const TTrayIcon* instance) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};

// The process's registry of tray icons.
TrayRegistry& Registry();

}  // namespace koyomaru
