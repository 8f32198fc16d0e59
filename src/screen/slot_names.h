// Every slot by the name the code gives it ("slot::but::rename"), for the
// messages that name a control and the checks that walk every slot. The
// table is made at build time from the declarations in screen/slots.h, so a
// new slot needs nothing here.
#pragma once

#include <span>
#include <string>

#include "screen/slots.h"

namespace slot {

struct named {
  const char* name;  // "slot::but::rename"
  any slot;          // its array and number
};

// Every slot screen/slots.h declares, in the order it declares them.
std::span<const named> all_named();

// The array a slot belongs to as the screen calls it: "arry_but", "funqin_sz", ...
const char* array_name(array a);
// A slot by its name, with its array and number: "slot::but::rename
// (arry_but[46])"; a number no name stands for is given by array and number alone.
std::string name_of(any s);
std::string name_of(button b);

}  // namespace slot
