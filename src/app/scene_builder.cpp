// The scene as data: every control the game addresses, with its array and
// index, its kind, the panel it sits under, a label a player understands and
// whether it starts shown. The builder makes one node per row.
#include "app/scene_builder.h"

#include <map>
#include <stdexcept>
#include <string>

#include "battle/text_dis.h"
#include "screen/zhuye.h"

namespace app {
namespace {

enum class kind { panel, text, image, button, input, parent, audio, toast_template };

struct row {
  const char* array;      // "arry_text", "funqin_sz", ... or "" for a node the code does not address
  int index;
  kind what;
  const char* node_name;  // unique name of the node
  const char* parent;     // node name of the parent; "" for the root
  const char* label;      // what a player calls it
  bool shown = true;      // canvas group (panels and buttons) visible at start
  const char* text = "";  // initial text of a text, or a button's caption (none when empty)
  int child_texts = 0;    // texts under a button, for panels that list lines
};

// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "hud", "", "主界面"},
  {"arry_text", 0, kind::text, "played_time", "hud", "游戏时间"},
  {"arry_text", 10, kind::text, "message_log", "hud", "系统信息"},
  {"arry_text", 15, kind::text, "map_position", "hud", "当前坐标"},
  {"arry_text", 16, kind::text, "map_monster", "hud", "当前怪物"},

  {"", 0, kind::panel, "player", "", "角色"},
  {"arry_Input", 1, kind::input, "name_input", "player", "新名字"},
  {"arry_but", 46, kind::button, "rename", "player", "改名", true, "改名"},

  {"", 0, kind::panel, "fishing", "", "钓鱼", false},
  {"arry_text", 53, kind::text, "fishing_line_length", "fishing", "鱼线长度"},
  {"arry_image", 17, kind::image, "fishing_float", "fishing", "鱼漂"},
  {"arry_image", 18, kind::image, "fishing_catch_bar", "fishing", "上钩几率"},
  {"arry_image", 19, kind::image, "fishing_deep_bar", "fishing", "深水"},

  {"arry_but", 56, kind::button, "first_start", "", "新手提示", false,
   "欢迎来到仙路!角色会自己战斗,你只需在战斗之间安排收获。点击关闭。"},

  {"arry_but", 68, kind::button, "pet_totals", "", "宠物总属性", false, "", 8},
  {"arry_but", 69, kind::button, "pet_totals_detail", "", "宠物属性详情", false, "", 11},

  {"bgm", 0, kind::audio, "music", "", "背景音乐"},
  {"sword", 0, kind::audio, "sword_sound", "", "剑声"},
  {"anniu", 0, kind::audio, "click_sound", "", "按键声"},

  {"funqin_sz", 2, kind::parent, "toast_layer", "", "提示"},
  {"arry_text", 7, kind::toast_template, "toast_template", "templates", "提示"},
};
// clang-format on

void set_shown(platform::canvas_group& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = shown;
  group.blocks_raycasts = shown;
}

}  // namespace

void build_scene(platform::scene& scene, zhuye& screen) {
  std::map<std::string, platform::node*> by_name{{"", &scene.root()}};
  platform::node& templates = scene.root().add_child("templates");
  templates.set_active(false);  // templates are copied, never shown or run themselves
  by_name["templates"] = &templates;

  for (const row& r : rows) {
    const auto parent = by_name.find(r.parent);
    if (parent == by_name.end())
      throw std::logic_error(std::string("scene row ") + r.node_name + " names no parent " + r.parent);
    platform::node& n = parent->second->add_child(r.node_name);
    n.set_label(r.label);
    by_name[r.node_name] = &n;
    const std::string array = r.array;
    const auto index = static_cast<std::size_t>(r.index);
    switch (r.what) {
      case kind::panel:
        set_shown(n.add<platform::canvas_group>(), r.shown);
        break;
      case kind::text: {
        auto& t = n.add<platform::text>();
        t.value = r.text;
        if (array == "arry_text") screen.arry_text.set(index, &t);
        break;
      }
      case kind::image: {
        auto& i = n.add<platform::image>();
        if (array == "arry_image") screen.arry_image.set(index, &i);
        break;
      }
      case kind::button: {
        auto& b = n.add<platform::button>();
        set_shown(n.add<platform::canvas_group>(), r.shown);
        if (*r.text) n.add<platform::text>().value = r.text;
        for (int k = 0; k < r.child_texts; ++k) n.add_child("line" + std::to_string(k)).add<platform::text>();
        if (array == "arry_but") screen.arry_but.set(index, &b);
        if (array == "arry_but2") screen.arry_but2.set(index, &b);
        break;
      }
      case kind::input: {
        auto& f = n.add<platform::input_field>();
        if (array == "arry_Input") screen.arry_Input.set(index, &f);
        break;
      }
      case kind::parent:
        if (array == "funqin_sz") screen.funqin_sz.set(index, &n);
        break;
      case kind::audio: {
        auto& a = n.add<platform::audio_source>();
        if (array == "bgm") screen.bgm = &a;
        if (array == "sword") screen.sword = &a;
        if (array == "anniu") screen.anniu = &a;
        break;
      }
      case kind::toast_template: {
        // A toast: its own text, a group that starts shown but lets taps through,
        // the motion that hides it again, and the message (its second text).
        auto& t = n.add<platform::text>();
        auto& group = n.add<platform::canvas_group>();
        group.interactable = false;
        group.blocks_raycasts = false;
        n.add<text_dis>();
        n.add_child("message").add<platform::text>();
        screen.arry_text.set(index, &t);
        break;
      }
    }
  }
}

}  // namespace app
