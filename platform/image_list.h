#pragma once

#include "platform/component.h"

namespace koyomaru {

// A list of images that a component can refer to; only its identity matters here.
class TImageList : public Component {
 public:
  using Component::Component;
};

}  // namespace koyomaru
