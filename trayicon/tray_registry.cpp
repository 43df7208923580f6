/*
 * Keeps the live tray icons in creation order and holds the platform pointer that new icons pick
 * up. An icon takes NextId, appends itself under it and removes that entry when destroyed, which
 * keeps the highest ID last.
 */
#include "trayicon/tray_registry.h"

#include <algorithm>

#include "trayicon/tray_platform.h"

namespace koyomaru {

int TrayRegistry::NextId() const {
  if (entries_.empty()) return 1;
  // An ID can come back: with 1, 2 and 3 live, removing 2 makes the next 4, but removing 3 makes
  // it 3 again.
  return std::stoi(entries_.back().first) + 1;
}

void TrayRegistry::Append(int id, TTrayIcon* instance) {
  entries_.emplace_back(std::to_string(id), instance);
}

void TrayRegistry::Remove(int id) {
  if (auto index = IndexOf(std::to_string(id))) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*index));
  }
}

std::optional<std::size_t> TrayRegistry::IndexOf(const std::string& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].first == key) return i;
  }
  return std::nullopt;
}

TTrayIcon* TrayRegistry::Find(const std::string& key) const {
  auto index = IndexOf(key);
  return index ? entries_[*index].second : nullptr;
}

// Compares addresses without dereferencing, so the instance asked about may already be destroyed.
bool TrayRegistry::Contains(const TTrayIcon* instance) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [instance](const Entry& entry) { return entry.second == instance; });
}

namespace {
// Shared by every tray icon of the process; only the UI thread touches them.
TrayRegistry registry;
TrayPlatform* boundPlatform = nullptr;
}  // namespace

TrayRegistry& Registry() { return registry; }

TrayPlatform* BindTrayPlatform(TrayPlatform* platform) {
  return std::exchange(boundPlatform, platform);
}

TrayPlatform* BoundTrayPlatform() { return boundPlatform; }

}  // namespace koyomaru
