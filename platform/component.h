#pragma once

#include <string>
#include <vector>

namespace koyomaru {

enum class Operation { kInsert, kRemove };

// The ownership tree of the program's objects: an owner destroys what it owns (the most recently
// inserted first), and a component can ask another to tell it when that one goes away.
class Component {
 public:
  explicit Component(Component* owner);
  virtual ~Component();

  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Component* Owner() const { return owner_; }
  const std::vector<Component*>& Components() const { return components_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Set while the owner's stored description is read into its components.
  bool Loading() const { return loading_; }
  // Set when a visual designer hosts the component; never in the running program.
  bool Designing() const { return designing_; }
  void SetDesigning(bool designing) { designing_ = designing; }

  // Marks this component and everything it owns as loading, then completes the load.
  void BeginLoading();
  void EndLoading();

  // Asks `other` to send this component a removal notice when it is destroyed.
  void FreeNotification(Component* other);
  void RemoveFreeNotification(Component* other);

 protected:
  // Run once after the stored description has been read.
  virtual void Loaded() {}
  // Run when a component of the same owner, or one this component watches, comes or goes.
  virtual void Notification(Component* component, Operation operation);

 private:
  void InsertComponent(Component* component);
  void RemoveComponent(Component* component);

  Component* owner_ = nullptr;
  std::vector<Component*> components_;
  std::vector<Component*> watchers_;  // told when this one is destroyed
  std::string name_;
  bool loading_ = false;
  bool designing_ = false;
};

}  // namespace koyomaru
