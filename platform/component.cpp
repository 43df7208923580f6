#include "platform/component.h"

#include <algorithm>

namespace koyomaru {

namespace {
void Erase(std::vector<Component*>& list, Component* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

Component::Component(Component* owner) {
  if (owner != nullptr) {
    designing_ = owner->designing_;
    // A component made while its owner reads its stored description is part of that load.
    loading_ = owner->loading_;
    owner->InsertComponent(this);
  }
}

Component::~Component() {
  // Watchers first, so that no one keeps a reference to a half-destroyed component.
  std::vector<Component*> watchers;
  watchers.swap(watchers_);
  for (Component* watcher : watchers) {
    Erase(watcher->watchers_, this);
    watcher->Notification(this, Operation::kRemove);
  }
  while (!components_.empty()) {
    delete components_.back();  // removes itself from components_
  }
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void Component::InsertComponent(Component* component) {
  component->owner_ = this;
  components_.push_back(component);
  Notification(component, Operation::kInsert);
  for (Component* sibling : components_) {
    if (sibling != component) sibling->Notification(component, Operation::kInsert);
  }
}

void Component::RemoveComponent(Component* component) {
  Erase(components_, component);
  component->owner_ = nullptr;
  Notification(component, Operation::kRemove);
  for (Component* sibling : components_) sibling->Notification(component, Operation::kRemove);
}

void Component::BeginLoading() {
  loading_ = true;
  for (Component* child : components_) child->BeginLoading();
}

void Component::EndLoading() {
  for (Component* child : components_) child->EndLoading();
  loading_ = false;
  Loaded();
}

void Component::FreeNotification(Component* other) {
  if (other == nullptr || other == this) return;
  if (std::find(other->watchers_.begin(), other->watchers_.end(), this) == other->watchers_.end())
    other->watchers_.push_back(this);
  if (std::find(watchers_.begin(), watchers_.end(), other) == watchers_.end())
    watchers_.push_back(other);
}

void Component::RemoveFreeNotification(Component* other) {
  if (other == nullptr) return;
  Erase(other->watchers_, this);
  Erase(watchers_, other);
}

void Component::Notification(Component* component, Operation operation) {
  if (operation == Operation::kRemove) {
    // A component that watched us, or that we watched, is gone: forget it both ways.
    Erase(watchers_, component);
  }
}

}  // namespace koyomaru
