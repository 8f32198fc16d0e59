// The slots of the scene's control arrays by name. The screen code, the scene
// rows and the tests reach arry_text, arry_but, ... through these names; the
// numbers are the scene's own and never change. One namespace per array
// (slot::text for arry_text, slot::but2 for arry_but2, slot::parent for
// funqin_sz, slot::figure for arry_Skelet, slot::sound for the three sound
// sources), the names grouped by feature, each with its number and the row's
// label. A slot's type names its array (slot::text_slot, slot::but2_slot,
// ...), and each array takes only its own slots, so a slot handed to the
// wrong array does not compile.
//
// A new control takes (docs/MAINTAINING.md, "Adding a control", walks it):
//  1. a free number and a name here, in its feature's group (the run of
//     slot_names.no_number_is_taken_twice_in_an_array lists the free numbers);
//  2. its row in the table of its screen, app/rows/<feature>.cpp, with its
//     place beside it ({.slot = slot::but::..., .what = kind::button, ...});
//  3. for a button, its row in screen/wiring.cpp (what a tap does, whether it
//     plays the click sound, closes_itself for a panel a tap on it closes),
//     unless the menu or the map travel binds it;
//  4. what it shows in the screen code, screen/<feature>.cpp, a member of
//     zhuye declared in screen/zhuye.h;
//  5. its pin in tests/slots_test.cpp and a test of what it does in the
//     feature's tests (the guide's table says which file).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace slot {

// The arrays a slot can belong to.
enum class array { none, text, image, but, but2, input, parent, figure, sound };

// A slot of one array: its number, typed by the array.
template <array Array>
struct of {
  static constexpr slot::array which = Array;          // its array
  std::size_t number;                                  // its number in the array
  constexpr explicit of(std::size_t n) : number(n) {}  // explicit: a bare number is no slot
  friend constexpr bool operator==(of, of) = default;
};
using text_slot = of<array::text>;      // arry_text
using image_slot = of<array::image>;    // arry_image
using but_slot = of<array::but>;        // arry_but
using but2_slot = of<array::but2>;      // arry_but2
using input_slot = of<array::input>;    // arry_Input
using parent_slot = of<array::parent>;  // funqin_sz
using figure_slot = of<array::figure>;  // arry_Skelet
using sound_slot = of<array::sound>;    // bgm, sword, anniu

// A slot of any array, or none: what a scene row or a pin holds. It keeps the
// array it was made from, so it gives the slot back only as that array's.
class any {
 public:
  constexpr any() = default;
  // Made from any array's slot without a cast, as a row or a pin writes it.
  template <array Array>
  constexpr any(of<Array> s) : which_(Array), number_(s.number) {}
  constexpr slot::array which() const { return which_; }    // its array, none for no slot
  constexpr std::size_t number() const { return number_; }  // its number in the array
  // The slot as Slot's array takes it; none when it belongs to another array.
  template <class Slot>
  constexpr std::optional<Slot> as() const {
    if (which_ != Slot::which) return std::nullopt;
    return Slot{number_};
  }

 private:
  slot::array which_ = array::none;
  std::size_t number_ = 0;
};

// A button of either button array, for the tables that bind both (the menu, the map travel, the wiring).
class button {
 public:
  // Made from a slot of either array without a cast: that is what it is for.
  constexpr button(but_slot s) : second_(false), number_(s.number) {}
  constexpr button(but2_slot s) : second_(true), number_(s.number) {}
  // The slot as arry_but's, or as arry_but2's; none for the other array.
  constexpr std::optional<but_slot> but() const { return second_ ? std::nullopt : std::optional(but_slot{number_}); }
  constexpr std::optional<but2_slot> but2() const { return second_ ? std::optional(but2_slot{number_}) : std::nullopt; }
  friend constexpr bool operator==(button, button) = default;

 private:
  bool second_;
  std::size_t number_;
};

}  // namespace slot

// clang-format off

// The main screen: the head-up display, the battle view and its figures, the toasts, the first-start notice
// (startup.cpp, main_loop.cpp).
namespace slot::text {
inline constexpr text_slot played_time            {0};    // 游戏时间
inline constexpr text_slot potion_count           {8};    // 血瓶
inline constexpr text_slot gold_count             {9};    // 金币
inline constexpr text_slot crystal_count          {44};   // 水晶
inline constexpr text_slot message_log            {10};   // 系统信息
inline constexpr text_slot task_detail            {11};   // 任务详情
inline constexpr text_slot main_task              {12};   // 主线任务
inline constexpr text_slot map_position           {15};   // 当前坐标
inline constexpr text_slot map_monster            {16};   // 当前怪物
inline constexpr text_slot own_ranking            {58};   // 我的排名
inline constexpr text_slot toast_template         {7};    // 提示
inline constexpr text_slot battle_number_template {73};   // 战斗数字
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot experience_bar {0};    // 经验
inline constexpr image_slot stats_panel    {1};    // 属性
inline constexpr image_slot projectiles    {21};   // 飞剑
inline constexpr image_slot player_health  {23};   // 我方血量
inline constexpr image_slot enemy_health   {24};   // 敌方血量
inline constexpr image_slot hit_effect     {32};   // 打击
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot first_start {56};   // 新手提示
}  // namespace slot::but
namespace slot::parent {
inline constexpr parent_slot toast_layer    {2};    // 提示
inline constexpr parent_slot battle_numbers {15};   // 战斗数字
}  // namespace slot::parent
namespace slot::figure {
inline constexpr figure_slot player_figure {0};    // 角色
inline constexpr figure_slot enemy_figure  {1};    // 怪物
}  // namespace slot::figure

// The map, walking and the places reached from the battle view: boss, crystal mine, temple, ruins, mist forest,
// reincarnation battlefield (map_travel.cpp).
namespace slot::text {
inline constexpr text_slot map_header              {1};    // 当前地图
inline constexpr text_slot map_name                {2};    // 地名
inline constexpr text_slot boss_info               {24};   // Boss信息
inline constexpr text_slot boss_place              {25};   // Boss所在地
inline constexpr text_slot mine_fight_floor        {46};   // 晶矿层数
inline constexpr text_slot ruins_floor             {68};   // 遗迹层数
inline constexpr text_slot mist_floor              {72};   // 迷雾层数
inline constexpr text_slot battlefield_fights_left {77};   // 剩余战斗次数
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot battlefield_floor_template {26};   // 战场层
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot go_up      {2};    // 向上走
inline constexpr but_slot go_down    {3};    // 向下走
inline constexpr but_slot go_left    {4};    // 向左走
inline constexpr but_slot go_right   {5};    // 向右走
inline constexpr std::array<but_slot, 4> go = {go_up, go_down, go_left, go_right};
inline constexpr but_slot boss_panel {41};   // Boss
inline constexpr but_slot boss_fight {42};   // 挑战Boss
inline constexpr but_slot mine_panel {73};   // 晶矿挑战
inline constexpr but_slot mine_open  {74};   // 晶矿
inline constexpr but_slot mine_fight {75};   // 挑战晶矿
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot temple_row_template {35};   // 神庙
inline constexpr but2_slot temple_panel        {36};   // 神庙
inline constexpr but2_slot temple_open         {37};   // 神庙
inline constexpr but2_slot temple_close        {38};   // 关闭神庙
inline constexpr but2_slot ruins_open          {52};   // 古神遗迹
inline constexpr but2_slot ruins_panel         {53};   // 古神遗迹入口
inline constexpr but2_slot ruins_fight         {54};   // 挑战遗迹
inline constexpr but2_slot mist_open           {60};   // 迷雾森林
inline constexpr but2_slot mist_panel          {61};   // 迷雾森林入口
inline constexpr but2_slot mist_fight          {62};   // 挑战迷雾
inline constexpr but2_slot battlefield_open    {67};   // 轮回战场
inline constexpr but2_slot battlefield_panel   {68};   // 轮回战场
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot temple_rows        {13};   // 神庙列表
inline constexpr parent_slot battlefield_floors {16};   // 战场层数
}  // namespace slot::parent

// The bottom menu, the page tabs, the pages with their help panels; the item bag and the artifacts (menu.cpp).
namespace slot::text {
inline constexpr text_slot item_name        {13};   // 物品名称
inline constexpr text_slot item_description {14};   // 物品说明
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot page_equipment     {2};    // 装备
inline constexpr image_slot page_items         {3};    // 物品
inline constexpr image_slot page_achievements  {4};    // 成就
inline constexpr image_slot page_guild         {7};    // 公会
inline constexpr image_slot page_activities    {8};    // 活动
inline constexpr image_slot page_artifacts     {9};    // 神器
inline constexpr image_slot page_pets          {10};   // 宠物
inline constexpr image_slot page_mine          {12};   // 水晶矿
inline constexpr image_slot page_divine_arts   {13};   // 神通
inline constexpr image_slot page_swords        {22};   // 仙剑
inline constexpr image_slot page_reincarnation {25};   // 轮回
inline constexpr image_slot page_shop          {35};   // 商店
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot tab_battle       {7};    // 战斗
inline constexpr but_slot tab_equipment    {8};    // 角色
inline constexpr but_slot tab_pets         {58};   // 宠物
inline constexpr but_slot tab_mine         {72};   // 水晶矿
inline constexpr but_slot tab_items        {9};    // 物品
inline constexpr but_slot tab_achievements {28};   // 成就
inline constexpr but_slot tab_guild        {30};   // 公会
inline constexpr but_slot tab_activities   {43};   // 活动
inline constexpr but_slot tab_artifacts    {50};   // 神器
inline constexpr but_slot tab_divine_arts  {84};   // 神通
inline constexpr but_slot bag_slot         {18};   // 物品格
inline constexpr but_slot item_detail      {26};   // 物品详情
inline constexpr but_slot artifact_row     {51};   // 神器
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot tab_shop          {72};   // 商店
inline constexpr but2_slot tab_swords        {40};   // 仙剑
inline constexpr but2_slot tab_reincarnation {50};   // 轮回
inline constexpr but2_slot help_guild        {75};   // 公会说明
inline constexpr but2_slot help_artifacts    {76};   // 神器说明
inline constexpr but2_slot help_divine_arts  {77};   // 神通说明
inline constexpr but2_slot help_items        {78};   // 物品说明
inline constexpr but2_slot help_swords       {79};   // 仙剑说明
inline constexpr but2_slot help_achievements {80};   // 成就说明
inline constexpr but2_slot help_activities   {87};   // 活动说明
inline constexpr but2_slot forge_set         {63};   // 锻造套装
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot bag_slots     {1};    // 背包
inline constexpr parent_slot artifact_rows {5};    // 神器列表
}  // namespace slot::parent

// Equipment: the bag, the worn slots, the detail panel, the sale, the strengthening, the reincarnation set
// (equipment.cpp).
namespace slot::text {
inline constexpr text_slot equipment_title         {5};    // 装备名称
inline constexpr text_slot equipment_selected_card {4};    // 所选装备
inline constexpr text_slot equipment_worn_card     {3};    // 已穿装备
inline constexpr text_slot set_level               {76};   // 套装等级
inline constexpr text_slot set_health              {74};   // 轮回之血
inline constexpr text_slot set_power               {75};   // 轮回之力
}  // namespace slot::text
namespace slot::but {
inline constexpr but_slot equipment_entry       {10};   // 装备
inline constexpr but_slot worn_weapon           {14};   // 武器栏
inline constexpr but_slot worn_helm             {15};   // 战盔栏
inline constexpr but_slot worn_armour           {16};   // 战甲栏
inline constexpr but_slot worn_boots            {17};   // 战靴栏
inline constexpr std::array<but_slot, 4> worn = {worn_weapon, worn_helm, worn_armour, worn_boots};
inline constexpr but_slot equipment_detail      {12};   // 装备详情
inline constexpr but_slot wear_or_remove        {13};   // 穿戴/卸下
inline constexpr but_slot strengthen            {40};   // 强化
inline constexpr but_slot lock_toggle           {52};   // 锁定/解锁
inline constexpr but_slot reroll                {93};   // 洗练
inline constexpr but_slot bulk_sale             {19};   // 批量出售
inline constexpr but_slot bulk_sale_panel       {20};   // 批量出售面板
inline constexpr but_slot sell_unlocked         {21};   // 出售全部未锁装备
inline constexpr but_slot strengthen_help       {23};   // 强化说明
inline constexpr but_slot strengthen_help_panel {24};   // 强化说明面板
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot reincarnation_set {64};   // 轮回套装
inline constexpr but2_slot set_upgrade       {65};   // 套装升级
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot equipment_bag {0};    // 装备背包
}  // namespace slot::parent

// Achievements and tasks (achievements.cpp).
namespace slot::text {
inline constexpr text_slot elite_time_left {67};   // 精英模式时间
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot achievement_detail_header {5};    // 成就目标
inline constexpr image_slot achievement_detail_tiers  {6};    // 成就奖励
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot achievement_entry  {27};   // 成就
inline constexpr but_slot achievement_detail {29};   // 成就详情
inline constexpr but_slot task_claim         {25};   // 领取任务奖励
}  // namespace slot::but
namespace slot::parent {
inline constexpr parent_slot achievement_rows {3};    // 成就
}  // namespace slot::parent

// The guild (guild.cpp).
namespace slot::text {
inline constexpr text_slot guild_name         {17};   // 公会名称
inline constexpr text_slot guild_level        {18};   // 公会等级
inline constexpr text_slot guild_leader       {19};   // 会长
inline constexpr text_slot guild_member_count {20};   // 成员数
inline constexpr text_slot guild_grade        {21};   // 品级
inline constexpr text_slot guild_experience   {80};   // 公会经验
inline constexpr text_slot guild_grade_cost   {22};   // 升阶花费
}  // namespace slot::text
namespace slot::but {
inline constexpr but_slot guild_member_entry    {33};   // 成员
inline constexpr but_slot guild_summon          {34};   // 召唤成员
inline constexpr but_slot guild_promote         {35};   // 公会升阶
inline constexpr but_slot guild_promote_panel   {36};   // 公会升阶面板
inline constexpr but_slot guild_promote_confirm {37};   // 提升公会品阶
inline constexpr but_slot guild_create_panel    {31};   // 创建公会面板
inline constexpr but_slot guild_create          {32};   // 创建公会
}  // namespace slot::but
namespace slot::input {
inline constexpr input_slot guild_name_input {0};    // 公会名称
}  // namespace slot::input
namespace slot::parent {
inline constexpr parent_slot guild_members {4};    // 公会成员
}  // namespace slot::parent

// The activities page: sign-in, ads, the offline rate, the online mark, the player's code (offline_signin.cpp,
// ads.cpp, settings.cpp).
namespace slot::text {
inline constexpr text_slot sign_in_line     {26};   // 签到
inline constexpr text_slot ad_line          {27};   // 广告
inline constexpr text_slot offline_rate     {23};   // 离线效率
inline constexpr text_slot player_code_line {31};   // 玩家编号
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot online_mark {15};   // 在线
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot sign_in             {44};   // 签到
inline constexpr but_slot watch_ad            {45};   // 看广告
inline constexpr but_slot offline_rate        {38};   // 离线效率
inline constexpr but_slot offline_rate_notice {39};   // 离线效率说明
}  // namespace slot::but

// The identity notice of the store login (store_login.cpp).
namespace slot::text {
inline constexpr text_slot identity_message {30};   // 实名认证
}  // namespace slot::text
namespace slot::but {
inline constexpr but_slot identity_notice {53};   // 实名认证提示
}  // namespace slot::but

// The attribute sheet of the player and of the enemy (attribute_sheet.cpp).
namespace slot::text {
inline constexpr text_slot attributes_left  {28};   // 属性左栏
inline constexpr text_slot attributes_right {29};   // 属性右栏
}  // namespace slot::text
namespace slot::but {
inline constexpr but_slot player_stats     {48};   // 角色属性
inline constexpr but_slot enemy_stats      {90};   // 敌方属性
inline constexpr but_slot attributes_panel {49};   // 属性面板
}  // namespace slot::but

// Settings: the player's name, gift codes, music, the backup save, the pictures (settings.cpp, code_box.cpp,
// save_load.cpp).
namespace slot::image {
inline constexpr image_slot picture_one   {28};   // 图片一
inline constexpr image_slot picture_two   {29};   // 图片二
inline constexpr image_slot picture_three {30};   // 图片三
inline constexpr std::array<image_slot, 3> pictures = {picture_one, picture_two, picture_three};
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot rename     {46};   // 改名
inline constexpr but_slot gift_code  {54};   // 礼包码
inline constexpr but_slot join_group {47};   // 加入玩家群
inline constexpr but_slot copy_code  {57};   // 复制编号
inline constexpr but_slot review     {80};   // 去商店评价
inline constexpr but_slot quit       {55};   // 退出
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot music_switch       {39};   // 音乐开关
inline constexpr but2_slot restore_backup     {49};   // 恢复备份存档
inline constexpr but2_slot pictures_panel     {70};   // 图片面板
inline constexpr but2_slot show_picture_two   {74};   // 切换图片一
inline constexpr but2_slot show_picture_three {69};   // 切换图片二
}  // namespace slot::but2
namespace slot::input {
inline constexpr input_slot name_input      {1};    // 新名字
inline constexpr input_slot gift_code_input {2};    // 礼包码
}  // namespace slot::input

// Pets and the pet chest (pets.cpp, pet_chest.cpp).
namespace slot::text {
inline constexpr text_slot pet_chest_level      {32};   // 宝箱等级
inline constexpr text_slot pet_chest_experience {79};   // 宝箱经验
inline constexpr text_slot pet_odds_0           {33};   // 普通几率
inline constexpr text_slot pet_odds_1           {34};   // 稀有几率
inline constexpr text_slot pet_odds_2           {35};   // 史诗几率
inline constexpr text_slot pet_odds_3           {36};   // 传说几率
inline constexpr text_slot pet_odds_4           {37};   // 极品几率
inline constexpr text_slot pet_odds_5           {38};   // 仙品几率
inline constexpr text_slot pet_odds_6           {39};   // 完美几率
inline constexpr text_slot pet_odds_7           {40};   // 无暇几率
inline constexpr text_slot pet_odds_8           {41};   // 至宝几率
inline constexpr std::array<text_slot, 9> pet_odds = {pet_odds_0, pet_odds_1, pet_odds_2, pet_odds_3, pet_odds_4, pet_odds_5, pet_odds_6, pet_odds_7, pet_odds_8};
inline constexpr text_slot pet_odds_now         {42};   // 当前等级
inline constexpr text_slot pet_odds_next        {43};   // 下一等级
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot pet_chest_bar {11};   // 宝箱经验条
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot pet_entry         {59};   // 宠物
inline constexpr but_slot pet_totals        {68};   // 宠物总属性
inline constexpr but_slot pet_totals_detail {69};   // 宠物属性详情
inline constexpr but_slot pet_detail        {71};   // 宠物详情
inline constexpr but_slot pet_detail_card   {70};   // 宠物
inline constexpr but_slot pet_chest_open    {60};   // 宠物蛋
inline constexpr but_slot pet_choice        {61};   // 待选宠物
inline constexpr but_slot pet_owned_card    {62};   // 已有宠物
inline constexpr but_slot pet_pending_card  {63};   // 新宠物
inline constexpr but_slot pet_give_up       {64};   // 放弃宠物
inline constexpr but_slot pet_accept        {65};   // 收下宠物
inline constexpr but_slot pet_odds          {67};   // 宠物蛋几率
inline constexpr but_slot pet_odds_panel    {66};   // 宠物蛋几率面板
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot pet_chest_panel   {0};    // 宠物蛋面板
inline constexpr but2_slot pet_chest_one     {1};    // 单抽宠物蛋
inline constexpr but2_slot pet_chest_ten     {2};    // 十连宠物蛋
inline constexpr but2_slot pet_level_refresh {66};   // 刷新宠物等级
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot pet_rows {6};    // 宠物
}  // namespace slot::parent

// Shops: potions, the mystic shop, elite time, the resource goods (shops.cpp).
namespace slot::text {
inline constexpr text_slot mystic_good_line          {61};   // 兑换比例
inline constexpr text_slot resource_good_name        {81};   // 商品名称
inline constexpr text_slot resource_good_description {82};   // 商品说明
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot resource_goods {34};   // 资源商店
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot potion_shop       {77};   // 血瓶商店
inline constexpr but_slot potion_shop_panel {78};   // 血瓶商店面板
inline constexpr but_slot potion_buy        {79};   // 购买血瓶
}  // namespace slot::but
namespace slot::but2 {
inline constexpr but2_slot mystic_shop         {32};   // 神秘商店
inline constexpr but2_slot mystic_shop_panel   {30};   // 神秘商店面板
inline constexpr but2_slot mystic_good_entry   {31};   // 商品
inline constexpr but2_slot mystic_good_detail  {34};   // 商品详情
inline constexpr but2_slot mystic_buy          {33};   // 购买
inline constexpr but2_slot elite_time_buy      {51};   // 购买精英时间
inline constexpr but2_slot resource_good_panel {88};   // 商品详情面板
inline constexpr but2_slot resource_good_buy   {71};   // 购买商品
}  // namespace slot::but2
namespace slot::input {
inline constexpr input_slot potion_count_input  {3};    // 血瓶数量
inline constexpr input_slot mystic_stones_input {8};    // 玄石数量
inline constexpr input_slot elite_seconds_input {9};    // 精英时间(秒)
}  // namespace slot::input
namespace slot::parent {
inline constexpr parent_slot mystic_goods {12};   // 商品
}  // namespace slot::parent

// Divine arts (divine_arts.cpp).
namespace slot::text {
inline constexpr text_slot divine_art_detail {47};   // 神通
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot set_bonus {14};   // 神通套装
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot divine_art_entry      {85};   // 神通
inline constexpr but_slot draw_five             {82};   // 五连抽
inline constexpr but_slot draw_results          {83};   // 抽取结果
inline constexpr but_slot divine_art_panel      {86};   // 神通详情
inline constexpr but_slot divine_art_equip      {87};   // 装配/卸下神通
inline constexpr but_slot divine_art_break_down {88};   // 分解神通
inline constexpr but_slot divine_art_star_up    {89};   // 神通升星
inline constexpr but_slot merit_reroll          {96};   // 功德洗练
}  // namespace slot::but
namespace slot::input {
inline constexpr input_slot reroll_position {5};    // 洗练位置
}  // namespace slot::input
namespace slot::parent {
inline constexpr parent_slot divine_art_rows {8};    // 神通
}  // namespace slot::parent

// Cloud saves (cloud.cpp).
namespace slot::but {
inline constexpr but_slot cloud_open  {91};   // 云存档
inline constexpr but_slot cloud_panel {94};   // 云存档面板
inline constexpr but_slot cloud_save  {95};   // 云存档上传
inline constexpr but_slot cloud_load  {92};   // 云读档
}  // namespace slot::but
namespace slot::input {
inline constexpr input_slot cloud_code_input {4};    // 云存档码
}  // namespace slot::input

// The soul hall and the crystal mine (soul_hall_mine.cpp).
namespace slot::text {
inline constexpr text_slot soul_stones       {48};   // 魂石
inline constexpr text_slot soul_bonus_detail {49};   // 武魂加成详情
inline constexpr text_slot soul_bonus_cost   {50};   // 升级花费
inline constexpr text_slot mine_floor        {45};   // 晶矿层数
inline constexpr text_slot mine_sweep_offer  {51};   // 扫荡
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot soul_bonuses {16};   // 武魂加成
}  // namespace slot::image
namespace slot::but {
inline constexpr but_slot soul_hall_open  {97};   // 武魂殿
inline constexpr but_slot soul_hall_panel {98};   // 武魂殿面板
inline constexpr but_slot soul_upgrade    {100};  // 武魂升级
inline constexpr but_slot mine_sweep      {101};  // 晶矿扫荡
}  // namespace slot::but

// Rankings, duels and the gushen battlefield (battlefield.cpp, online.cpp, server_replies.cpp).
namespace slot::text {
inline constexpr text_slot ranking_title {52};   // 排行标题
inline constexpr text_slot gushen_title  {62};   // 战场标题
inline constexpr text_slot gushen_footer {60};   // 战场信息
inline constexpr text_slot opponent_line {59};   // 对手
inline constexpr text_slot item_list     {84};   // 物品列表
}  // namespace slot::text
namespace slot::but2 {
inline constexpr but2_slot rankings_open    {3};    // 排行榜
inline constexpr but2_slot rankings_panel   {4};    // 排行榜面板
inline constexpr but2_slot ranking_entry    {5};    // 排名
inline constexpr but2_slot ranking_search   {91};   // 搜索排行
inline constexpr but2_slot report           {92};   // 举报
inline constexpr but2_slot upload_battle    {18};   // 上传战斗数据
inline constexpr but2_slot gushen_open      {20};   // 古神战场
inline constexpr but2_slot gushen_panel     {19};   // 战场面板
inline constexpr but2_slot gushen_zone_prev {22};   // 上一区
inline constexpr but2_slot gushen_zone_next {23};   // 下一区
inline constexpr but2_slot gushen_fight     {25};   // 挑战
inline constexpr but2_slot gushen_close     {26};   // 关闭战场
inline constexpr but2_slot gushen_claim     {29};   // 领取战场奖励
inline constexpr but2_slot duel_slot_entry  {21};   // 对手
inline constexpr but2_slot opponent_panel   {24};   // 对手面板
inline constexpr but2_slot seat_panel       {27};   // 席位面板
inline constexpr but2_slot seat_fight       {28};   // 席位挑战
inline constexpr but2_slot item_list_panel  {90};   // 物品列表
}  // namespace slot::but2
namespace slot::input {
inline constexpr input_slot ranking_search {10};   // 搜索玩家
}  // namespace slot::input
namespace slot::parent {
inline constexpr parent_slot ranking_rows {9};    // 排行
inline constexpr parent_slot duel_slots   {11};   // 对手
}  // namespace slot::parent

// Fishing: the pond, the catch, the fish tank, the sale (fishing.cpp).
namespace slot::text {
inline constexpr text_slot fishing_line_length {53};   // 鱼线长度
inline constexpr text_slot fishing_rod         {56};   // 鱼竿
inline constexpr text_slot fishing_energy      {57};   // 精力
inline constexpr text_slot fishing_catches     {55};   // 钓获
inline constexpr text_slot fish_bonus_detail   {54};   // 鱼缸加成详情
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot fishing_float     {17};   // 鱼漂
inline constexpr image_slot fishing_catch_bar {18};   // 上钩几率
inline constexpr image_slot fishing_deep_bar  {19};   // 深水
inline constexpr image_slot fish_bonuses      {20};   // 鱼缸加成
}  // namespace slot::image
namespace slot::but2 {
inline constexpr but2_slot fish_pond_open      {12};   // 鱼塘
inline constexpr but2_slot fish_pond_panel     {13};   // 鱼塘面板
inline constexpr but2_slot fish_pond_close     {14};   // 关闭鱼塘
inline constexpr but2_slot fishing_cast        {6};    // 抛竿/收竿
inline constexpr but2_slot fishing_catch_panel {11};   // 钓获
inline constexpr but2_slot fish_tank_open      {10};   // 鱼缸
inline constexpr but2_slot fish_tank_panel     {8};    // 鱼缸面板
inline constexpr but2_slot fish_tank_entry     {9};    // 鱼缸
inline constexpr but2_slot fish_tank_upgrade   {15};   // 鱼缸升级
inline constexpr but2_slot fish_sale_panel     {17};   // 卖鱼面板
inline constexpr but2_slot fish_sell           {16};   // 卖鱼
}  // namespace slot::but2
namespace slot::input {
inline constexpr input_slot fishing_energy_input {6};    // 消耗精力
inline constexpr input_slot fish_sale_amount     {7};    // 出售数量
}  // namespace slot::input
namespace slot::parent {
inline constexpr parent_slot fish_tank_rows {10};   // 鱼缸
}  // namespace slot::parent

// Immortal swords (cloned_lists.cpp, reincarnation.cpp).
namespace slot::text {
inline constexpr text_slot sword_name   {63};   // 仙剑名
inline constexpr text_slot sword_detail {64};   // 仙剑属性
}  // namespace slot::text
namespace slot::but2 {
inline constexpr but2_slot sword_0       {41};   // 仙剑
inline constexpr but2_slot sword_1       {42};   // 仙剑
inline constexpr but2_slot sword_2       {43};   // 仙剑
inline constexpr but2_slot sword_3       {44};   // 仙剑
inline constexpr but2_slot sword_4       {45};   // 仙剑
inline constexpr std::array<but2_slot, 5> swords = {sword_0, sword_1, sword_2, sword_3, sword_4};
inline constexpr but2_slot sword_panel   {46};   // 仙剑详情
inline constexpr but2_slot sword_upgrade {47};   // 仙剑升级
}  // namespace slot::but2

// Reincarnation and skills (reincarnation.cpp).
namespace slot::text {
inline constexpr text_slot reincarnation_count {66};   // 轮回次数
inline constexpr text_slot skill_points        {71};   // 技能点
inline constexpr text_slot skill_name          {69};   // 技能名
inline constexpr text_slot skill_effect        {70};   // 技能效果
}  // namespace slot::text
namespace slot::but2 {
inline constexpr but2_slot reincarnate {59};   // 轮回
inline constexpr but2_slot skill_entry {55};   // 技能
inline constexpr but2_slot skill_panel {56};   // 技能详情
inline constexpr but2_slot skill_learn {57};   // 学习技能
inline constexpr but2_slot skill_reset {58};   // 重置技能
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot skill_buttons {14};   // 技能
}  // namespace slot::parent

// Wenyao (wenyao.cpp).
namespace slot::text {
inline constexpr text_slot wenyao_coins {78};   // 文耀币
}  // namespace slot::text
namespace slot::image {
inline constexpr image_slot wenyao_level {31};   // 连抽等级
}  // namespace slot::image
namespace slot::but2 {
inline constexpr but2_slot wenyao_open       {81};   // 问妖
inline constexpr but2_slot wenyao_panel      {83};   // 问妖面板
inline constexpr but2_slot wenyao_card_entry {82};   // 问妖牌
inline constexpr but2_slot wenyao_ten        {84};   // 问妖十连
inline constexpr but2_slot wenyao_results    {85};   // 问妖结果
inline constexpr but2_slot wenyao_detail     {86};   // 问妖详情
}  // namespace slot::but2
namespace slot::parent {
inline constexpr parent_slot wenyao_cards {17};   // 问妖牌
}  // namespace slot::parent
// The sound sources of the main screen: the music, the sword of a hit, the click of a tap.
namespace slot::sound {
inline constexpr sound_slot music {0};   // 背景音乐
inline constexpr sound_slot sword {1};   // 剑声
inline constexpr sound_slot click {2};   // 按键声
}  // namespace slot::sound

// clang-format on
