// The slots' names looked up: the table itself is generated from
// screen/slots.h (cmake/slot_names.cmake).
#include "screen/slot_names.h"

namespace slot {

// Both array::none and a value outside the enumerators reach the final return, so the result is
// never null.
const char* array_name(array a) {
  switch (a) {
    case array::text:
      return "arry_text";
    case array::image:
      return "arry_image";
    case array::but:
      return "arry_but";
    case array::but2:
      return "arry_but2";
    case array::input:
      return "arry_Input";
    case array::parent:
      return "funqin_sz";
    case array::figure:
      return "arry_Skelet";
    case array::sound:
      return "the sounds";
    case array::none:
      break;
  }
  return "no array";
}

std::string name_of(any s) {
  const std::string place = std::string(array_name(s.which())) + "[" + std::to_string(s.number()) + "]";
  // Array and number must both match, since numbers repeat across arrays: 46 is rename in
  // slot::but but sword_panel in slot::but2.
  for (const named& n : all_named())
    if (n.slot.which() == s.which() && n.slot.number() == s.number()) return std::string(n.name) + " (" + place + ")";
  // A default-made any ends here as "no array[0]".
  return place;
}

std::string name_of(button b) {
  if (const auto s = b.but()) return name_of(any(*s));
  // A button holds a slot of exactly one array, so but2() has a value whenever but() is empty.
  return name_of(any(*b.but2()));
}

}  // namespace slot
