// Small settings of the player: renaming.
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

void zhuye::chang_name() {
  const std::string t = arry_Input[1]->value;
  const std::size_t units = globe::utf16_length(t);
  if (t.empty() || units >= 6) return text_dis_f("名字不为空,最长五个字.");
  // The name travels to the server inside messages parted by these characters.
  if (t.find_first_of("|;[") != std::string::npos) return text_dis_f("名字不能含有 | ; [ 这些符号.");
  globe::cundang_data.juse.name = t;
  JsonSaveLoadModule::SaveData();
  text_dis_f("改名成功.");
}
