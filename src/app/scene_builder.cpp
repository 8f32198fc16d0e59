// The scene as data: every control the game addresses, with its array and
// index, its kind, the panel it sits under, a label a player understands and
// whether it starts shown. The builder makes one node per row.
#include "app/scene_builder.h"

#include <map>
#include <stdexcept>
#include <string>

#include "battle/effects.h"
#include "battle/projectile.h"
#include "battle/text_dis.h"
#include "screen/zhuye.h"

namespace app {
namespace {

enum class kind {
  panel, text, image, bar, button, input, parent, audio, toast_template,
  figure, projectiles, health_panel, hit_effect, float_text_template
};

struct row {
  const char* array;      // "arry_text", "funqin_sz", ... or "" for a node the code does not address
  int index;
  kind what;
  const char* node_name;  // unique name of the node
  const char* parent;     // node name of the parent; "" for the root
  const char* label;      // what a player calls it
  bool shown = true;      // canvas group (panels and buttons) visible at start
  const char* text = "";  // initial text of a text, or a button's caption (none when empty)
  int child_texts = 0;    // texts under a button or an image, for panels that list lines
  int child_images = 0;   // images under an image (a bar's fill)
  float x = 0, y = 0;     // local position, where the layout needs one
};

// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "hud", "", "主界面"},
  {"arry_text", 0, kind::text, "played_time", "hud", "游戏时间"},
  {"arry_text", 10, kind::text, "message_log", "hud", "系统信息"},
  {"arry_text", 15, kind::text, "map_position", "hud", "当前坐标"},
  {"arry_text", 16, kind::text, "map_monster", "hud", "当前怪物"},

  {"arry_image", 0, kind::image, "experience_bar", "hud", "经验", true, "", 1, 1},
  {"arry_image", 1, kind::image, "stats_panel", "hud", "属性", true, "", 6},
  {"arry_text", 8, kind::text, "potion_count", "hud", "血瓶"},
  {"arry_text", 9, kind::text, "gold_count", "hud", "金币"},
  {"arry_text", 11, kind::text, "task_detail", "hud", "任务详情"},
  {"arry_text", 12, kind::text, "main_task", "hud", "主线任务"},
  {"arry_text", 44, kind::text, "crystal_count", "hud", "水晶"},
  {"arry_text", 58, kind::text, "own_ranking", "hud", "我的排名"},

  {"", 0, kind::panel, "battle", "", "战斗"},
  {"arry_image", 23, kind::health_panel, "player_health", "battle", "我方血量"},
  {"arry_image", 24, kind::health_panel, "enemy_health", "battle", "敌方血量"},
  {"arry_Skelet", 0, kind::figure, "player_figure", "battle", "角色", true, "", 0, 0, -141, -91},
  {"arry_Skelet", 1, kind::figure, "enemy_figure", "battle", "怪物", true, "", 0, 0, 108, -91},
  {"arry_image", 21, kind::projectiles, "projectiles", "battle", "飞剑"},
  {"arry_image", 32, kind::hit_effect, "hit_effect", "battle", "打击"},
  {"funqin_sz", 15, kind::parent, "battle_numbers", "battle", "战斗数字"},

  {"", 0, kind::panel, "player", "", "角色"},
  {"arry_Input", 1, kind::input, "name_input", "player", "新名字"},
  {"arry_but", 46, kind::button, "rename", "player", "改名", true, "改名"},

  {"", 0, kind::panel, "fishing", "", "钓鱼", false},
  {"arry_text", 53, kind::text, "fishing_line_length", "fishing", "鱼线长度"},
  {"arry_image", 17, kind::image, "fishing_float", "fishing", "鱼漂"},
  {"arry_image", 18, kind::bar, "fishing_catch_bar", "fishing", "上钩几率"},
  {"arry_image", 19, kind::bar, "fishing_deep_bar", "fishing", "深水"},

  {"arry_but", 56, kind::button, "first_start", "", "新手提示", false,
   "欢迎来到仙路!角色会自己战斗,你只需在战斗之间安排收获。点击关闭。"},

  {"arry_but", 68, kind::button, "pet_totals", "", "宠物总属性", false, "", 8},
  {"arry_but", 69, kind::button, "pet_totals_detail", "", "宠物属性详情", false, "", 11},

  {"bgm", 0, kind::audio, "music", "", "背景音乐"},
  {"sword", 0, kind::audio, "sword_sound", "", "剑声"},
  {"anniu", 0, kind::audio, "click_sound", "", "按键声"},

  {"funqin_sz", 2, kind::parent, "toast_layer", "", "提示"},
  {"arry_text", 7, kind::toast_template, "toast_template", "templates", "提示"},
  {"arry_text", 73, kind::float_text_template, "battle_number_template", "templates", "战斗数字"},
};
// clang-format on

void set_shown(platform::canvas_group& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = shown;
  group.blocks_raycasts = shown;
}

}  // namespace

void build_scene(platform::scene& scene, zhuye& screen) {
  // Animation controllers: monsters, and the role's (entry 3 replays the hit effect, 4 the test hit).
  screen.guaiwu = {"guaiwu_0", "guaiwu_1", "guaiwu_2", "guaiwu_3", "guaiwu_4"};
  screen.juese = {"juese_0", "juese_1", "juese_2", "daji", "daji_ceshi"};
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
    n.xform().local_position = {r.x, r.y, 0};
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
        for (int k = 0; k < r.child_images; ++k) n.add_child("fill" + std::to_string(k)).add<platform::image>().bar = true;
        for (int k = 0; k < r.child_texts; ++k) n.add_child("line" + std::to_string(k)).add<platform::text>();
        if (array == "arry_image") screen.arry_image.set(index, &i);
        break;
      }
      case kind::bar: {
        auto& i = n.add<platform::image>();
        i.bar = true;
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
      case kind::figure: {
        // A fighter: its skeletal figure, shown by the battle set-up, faded out when it falls.
        auto& figure = n.add<platform::skeleton>();
        set_shown(n.add<platform::canvas_group>(), true);
        n.add<jianyin2>().but = &n;
        figure.lengths = {{"atk01", 0.4f}, {"atk", 0.4f}, {"standby", 1.0f}, {"std", 1.0f}};
        if (array == "arry_Skelet") screen.arry_Skelet.set(index, &figure);
        break;
      }
      case kind::projectiles: {
        // The parent image (image 0) and the two projectiles, the player's then the enemy's.
        auto& parent_image = n.add<platform::image>();
        for (const char* name : {"player_projectile", "enemy_projectile"}) {
          platform::node& p = n.add_child(name);
          p.set_label("飞剑");
          p.add<platform::image>();
          set_shown(p.add<platform::canvas_group>(), false);
          p.add<dandao>().duration = 0.5f;  // one flight fits one battle tick
        }
        screen.arry_image.set(index, &parent_image);
        break;
      }
      case kind::health_panel: {
        // Texts: 0 health line, 1 name line. Images in order: 0 the panel, 1 the
        // health bar, 2 frame, 3 icon, 4 the shield group, 5 the shield bar.
        auto& panel = n.add<platform::image>();
        n.add_child("health_line").add<platform::text>();
        n.add_child("name_line").add<platform::text>();
        n.add_child("health_bar").add<platform::image>().bar = true;
        n.add_child("frame").add<platform::image>();
        n.add_child("icon").add<platform::image>();
        platform::node& shield = n.add_child("shield");
        shield.set_label("护盾");
        shield.add<platform::image>();
        set_shown(shield.add<platform::canvas_group>(), false);
        shield.add_child("shield_bar").add<platform::image>().bar = true;
        screen.arry_image.set(index, &panel);
        break;
      }
      case kind::hit_effect: {
        auto& i = n.add<platform::image>();
        n.add<platform::animator>();
        screen.arry_image.set(index, &i);
        break;
      }
      case kind::float_text_template: {
        // A floating battle number: hidden until shown, coloured by its
        // gradient, rising and fading on its own. The text comes before the
        // gradient so that the gradient finds it.
        auto& t = n.add<platform::text>();
        set_shown(n.add<platform::canvas_group>(), false);
        n.add<UICustomTextGradient>();
        n.add<jianyin>();
        screen.arry_text.set(index, &t);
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
