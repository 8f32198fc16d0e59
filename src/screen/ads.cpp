// Rewarded video ads: the ad button, the load and the show, the reward, and the
// listeners the ad service calls back. The listeners only write the status
// line and leave the two events that matter (a video ready, a reward earned)
// in globe::ad_int; the main loop shows the video and pays the reward.
#include <string>

#include "content/items.h"
#include "online/globe_online.h"
#include "platform/ad_sdk.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

namespace ads = platform::ads;

// Guards the widgets: the listeners touch arry_text only when this is true, whatever thread the ad
// service calls them on.
bool on_main_thread() { return std::this_thread::get_id() == zhuye::mainThreadId; }
std::string flag_text(bool b) { return b ? "True" : "False"; }
std::string main_flag() { return flag_text(on_main_thread()); }

// Daily limit reached: "今天的广告已经看完了,明天再来吧!"
constexpr const char* daily_limit_notice = "nr48gY3A2i1mxN4R90CfqxdG+zK3EmVLUvQi/BwlFRc4sh4PO4XzI8IS41Ja4fds";

}  // namespace

// The video's interaction; the second video's listener is the same with
// "again " before every text, pays nothing and does nothing on close.
class zhuye::RewardAdInteractionListener : public ads::interaction_listener {
 public:
  // The flag again selects the second video's behaviour in the same class: the prefix, no reward
  // and an idle close.
  explicit RewardAdInteractionListener(zhuye& z, bool again = false) : zhuye_(z), again_(again) {}

  void OnAdShow() override { report("rewardVideoAd show"); }
  void OnAdVideoBarClick() override { report("rewardVideoAd bar click"); }
  void OnAdClose() override {
    if (again_) return;  // the second video's close does nothing, not even a log line
    platform::log::info("rewardVideoAd close  on main thread: " + main_flag());
    // Off the main thread the ad stays in rewardAd, and the next LoadRewardAd disposes of it.
    if (!on_main_thread()) return;
    // dispose() needs the object, so it comes before the pointer is dropped.
    if (zhuye_.rewardAd) zhuye_.rewardAd->dispose();
    zhuye_.rewardAd.reset();
  }
  void OnVideoComplete() override { report("rewardVideoAd complete"); }
  void OnVideoSkip() override { report("rewardVideoAd skip"); }
  void OnVideoError() override { report("rewardVideoAd error", true); }
  // Reports only. The verify result pays nothing here; the reward depends on OnRewardArrived.
  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName, int rewardType,
                      float rewardPropose) override {
    const std::string verify = flag_text(rewardVerify), amount = std::to_string(rewardAmount);
    platform::log::info(prefix() + "rewardVideoAd verify:" + verify + " amount:" + amount +
                        " name:" + platform::log::shortened(rewardName) + " on main thread: " + main_flag());
    status(prefix() + "verify:" + verify + " amount:" + amount + " name:" + rewardName +
           " rewardType:" + std::to_string(rewardType) + " rewardPropose:" + globe::fzstring(rewardPropose));
  }
  void OnRewardArrived(bool isRewardValid, int rewardType, const ads::reward_bundle& extraInfo) override {
    const std::string line =
        prefix() + "OnRewardArrived verify:" + flag_text(isRewardValid) + " rewardType:" + std::to_string(rewardType) +
        " extraInfo:" + platform::log::shortened(extraInfo.text) + " on main thread: " + main_flag();
    platform::log::info(line);
    // The second video leaves here, before ad_int is touched, so it cannot trigger another reward.
    if (again_) return status(line);
    status("OnRewardArrived");
    // An invalid reward still shows its status text above but leaves ad_int alone.
    if (isRewardValid && on_main_thread()) globe::ad_int = globe::ad_rewarded;
  }

 private:
  std::string prefix() const { return again_ ? "again " : ""; }
  // Off the main thread the text is dropped, so the log line is then the only trace of the event.
  void status(const std::string& text) {
    if (on_main_thread()) zhuye_.arry_text[slot::text::ad_line]->value = text;
  }
  void report(const std::string& what, bool error = false) {
    const std::string line = prefix() + what + "  on main thread: " + main_flag();
    error ? platform::log::error(line) : platform::log::info(line);
    status(prefix() + what);
  }

  // A plain reference: the zhuye must outlive every listener the ad service still holds.
  zhuye& zhuye_;
  bool again_;
};

// Overrides nothing; it only fixes the flag to true for set_again_listener.
class zhuye::RewardAgainAdInteractionListener : public zhuye::RewardAdInteractionListener {
 public:
  explicit RewardAgainAdInteractionListener(zhuye& z) : RewardAdInteractionListener(z, true) {}
};

// Shows the progress of the advertised app's download on the same status line as the video. The
// sizes and names passed in are ignored, and OnIdle leaves the line as it is.
class zhuye::AppDownloadListener : public ads::download_listener {
 public:
  explicit AppDownloadListener(zhuye& z) : zhuye_(z) {}
  void OnIdle() override {}
  void OnDownloadActive(long, long, const std::string&, const std::string&) override {
    report("下载中，点击下载区域暂停");
  }
  void OnDownloadPaused(long, long, const std::string&, const std::string&) override {
    report("下载暂停，点击下载区域继续", " ");
  }
  void OnDownloadFailed(long, long, const std::string&, const std::string&) override {
    report("下载失败，点击下载区域重新下载", "", true);
  }
  void OnDownloadFinished(long, const std::string&, const std::string&) override { report("下载完成"); }
  void OnInstalled(const std::string&, const std::string&) override { report("安装完成，点击下载区域打开"); }

 private:
  // The tail goes to the log line only; the player sees the bare text.
  void report(const std::string& text, const std::string& tail = "", bool error = false) {
    const std::string line = text + "  on main thread: " + main_flag() + tail;
    error ? platform::log::error(line) : platform::log::info(line);
    if (on_main_thread()) zhuye_.arry_text[slot::text::ad_line]->value = text;
  }
  zhuye& zhuye_;
};

// Carries a load to its end: OnRewardVideoAdLoad attaches the listeners and stores the ad, and the
// OnRewardVideoCached without arguments marks it ready to be shown.
class zhuye::RewardVideoAdListener : public ads::load_listener {
 public:
  explicit RewardVideoAdListener(zhuye& z) : zhuye_(z) {}
  // The code is ignored and ad_int keeps its value, so a failed load is never taken for a cached
  // video.
  void OnError(int, const std::string& message) override {
    platform::log::error("OnRewardError: " + platform::log::shortened(message) + "  on main thread: " + main_flag());
    if (on_main_thread()) zhuye_.arry_text[slot::text::ad_line]->value = message;
  }
  void OnRewardVideoAdLoad(std::shared_ptr<ads::rewarded_ad> ad) override {
    if (on_main_thread()) {
      zhuye_.arry_text[slot::text::ad_line]->value = "正在加载";
      ad->set_interaction_listener(std::make_shared<RewardAdInteractionListener>(zhuye_), callbackOnMainThread);
    }
    ad->set_again_listener(std::make_shared<RewardAgainAdInteractionListener>(zhuye_), callbackOnMainThread);
    ad->set_download_listener(std::make_shared<AppDownloadListener>(zhuye_), callbackOnMainThread);
    // Moved last, because the calls above still use ad and the move leaves it empty. The stored
    // pointer is what ShowRewardAd plays.
    zhuye_.rewardAd = std::move(ad);
  }
  void OnRewardVideoCached() override {
    if (on_main_thread()) zhuye_.arry_text[slot::text::ad_line]->value = "广告就绪:可以观看";
    // Of the two OnRewardVideoCached overloads this one sets the event; the one that is given an
    // ad only logs.
    globe::ad_int = globe::ad_cached;
  }
  void OnExpressRewardVideoAdLoad(std::shared_ptr<ads::rewarded_ad>) override {}
  void OnRewardVideoCached(std::shared_ptr<ads::rewarded_ad>) override {
    platform::log::info("OnRewardVideoCached RewardVideoAd ad on main thread: " + main_flag());
  }

 private:
  zhuye& zhuye_;
};

void zhuye::kan_gg() {
  const dang& d = globe::cundang_data;
  // Counts rewards paid, not videos started, since gain_gg raises it. At 8 a player whose
  // yongjiuka is "0" is refused; any other value passes at 8 and 9 and is refused at 10.
  const int a = globe::zint(d.wupin.gg);
  // 8 ads a day, 10 with the permanent card.
  if (a > 7 && (d.yongjiuka == "0" || a > 9)) return text_dis_f2(daily_limit_notice);
  // With tequan above 0 the reward is paid at once without a video. The daily limit above still
  // applies.
  if (globe::zint(d.juse.tequan) > 0) return gain_gg();
  // Set before the load starts. Written after it, this could overwrite an ad_cached that a
  // listener had already left.
  globe::ad_int = globe::ad_loading;
  globe::ad_string = "gg";
  LoadRewardAd(platform::ads::settings().slot_id);
}

// Only starts the load and returns; the outcome comes through RewardVideoAdListener. An ad left
// from before is disposed of first, so at most one is held.
void zhuye::LoadRewardAd(const std::string& rit) {
  arry_text[slot::text::ad_line]->value = "初始化开始";
  if (rewardAd) {
    rewardAd->dispose();
    rewardAd.reset();
  }
  ads::ad_request request;
  request.slot_id = rit;
  AdNative().load_rewarded(request, std::make_shared<RewardVideoAdListener>(*this), callbackOnMainThread);
}

// The loader is made on first use and then reused, while the permissions are requested on every
// call.
platform::ads::ad_loader& zhuye::AdNative() {
  if (!adNative) adNative = ads::make_loader();
  ads::request_permissions();
  return *adNative;
}

// Showing does not clear rewardAd: the ad is held until it closes or another load replaces it.
void zhuye::ShowRewardAd() {
  if (rewardAd) return rewardAd->show();
  text_dis_f("广告没准备好,再点一下啦.");
}

// Does not check the daily limit itself; kan_gg does that before a video is loaded or the reward
// is paid directly.
void zhuye::gain_gg() {
  dang& d = globe::cundang_data;
  const int a = globe::zint(d.wupin.gg);
  using namespace globe::wupin_id;
  globe::add_wupin(qianghuashi, 1, 0);
  globe::add_wupin(jinbi, 10000, 1);
  // Either condition is enough: a level 10 player whose lunhui_cs is "1" gets the jingli too.
  if (globe::zint(d.juse.level) >= 80 || d.lunhui_cs != "0") globe::add_wupin(jingli, 30, 0);
  // Still the count from before this ad: the third ad of the day sees 2 and gives jianzaoshi, the
  // fourth sees 3 and gives shuijing.
  if (a > 2)
    globe::add_wupin(shuijing, 300, 1);  // from the fourth ad of the day
  else
    globe::add_wupin(jianzaoshi, 1, 0);
  // Both counters are raised before SaveData, so the save holds the items together with the ad
  // that paid for them.
  d.wupin.gg = globe::intzstring(a + 1);
  d.gg_Cs = globe::intzstring(globe::zint(d.gg_Cs) + 1);
  JsonSaveLoadModule::SaveData();
  huodong_dis();
}

void zhuye::DisposeAds() { rewardAd.reset(); }

// Only logs the outcome of the initialisation; no load is started from here.
void zhuye::callbackmethod(bool success, const std::string& message) {
  platform::log::info(std::string(17, '`') + "初始化" + std::string(6, '`') + flag_text(success) + "-----" +
                      platform::log::shortened(message));
}
