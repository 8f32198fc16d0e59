// The toast's own motion: a shown toast rises for 79 steps, holds for 40 and is
// hidden at the 120th, which frees it for the next toast.
#pragma once

#include "platform/scene.h"

class text_dis : public platform::behaviour_of<text_dis> {
 public:
  int jc = 0;  // steps since the toast was shown

  void fixed_step() override;
  std::string_view kind() const override { return "text_dis"; }
};
