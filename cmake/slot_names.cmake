# Writes a C++ source naming every slot that screen/slots.h declares (cmake -P,
# with SLOTS and OUTPUT set). A slot is a line "inline constexpr <array>_slot
# <name> {<number>};" inside "namespace slot::<array> {"; the number is not
# read here but taken from the constant itself, so the compiler checks each
# name the table holds.
file(STRINGS ${SLOTS} lines)
set(space "")
set(table "")
foreach(line IN LISTS lines)
  if(line MATCHES "^namespace (slot::[a-z0-9_]+) {")
    set(space ${CMAKE_MATCH_1})
  elseif(line MATCHES "^}")
    set(space "")
  elseif(line MATCHES "^inline constexpr [a-z0-9]+_slot +([a-z0-9_]+) *{")
    if(space STREQUAL "")
      message(FATAL_ERROR "${SLOTS}: the slot ${CMAKE_MATCH_1} is declared outside a slot::<array> namespace")
    endif()
    string(APPEND table "    {\"${space}::${CMAKE_MATCH_1}\", ${space}::${CMAKE_MATCH_1}},\n")
  endif()
endforeach()
if(table STREQUAL "")
  message(FATAL_ERROR "${SLOTS}: no slot declaration found")
endif()
file(WRITE ${OUTPUT}.tmp "// Generated from src/screen/slots.h at build time; do not edit.
#include \"screen/slot_names.h\"

namespace slot {
namespace {
const named names[] = {
${table}};
}  // namespace

std::span<const named> all_named() { return names; }

}  // namespace slot
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
