// The rewarded-video ad service, as far as the game uses it, with a local
// stand-in: a loaded video "plays" for a few seconds of the game's clock (the
// page shows the status line the listeners write) and then calls the
// listener callbacks in the order a real service would: show, complete,
// verify, reward arrived, close. Every callback is handed to the main thread.
// Tests choose the outcome (watched, skipped, load error, invalid reward).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct ad_settings {
  std::string slot_id = "948572613";  // the ad slot code identifier of the game
  int play_seconds = 3;               // how long a video plays
  enum class outcome { watched, skipped, load_error, invalid_reward };
  outcome next = outcome::watched;  // what every video does (tests)
};

namespace ads {

using poster = std::function<void(std::function<void()>)>;
void configure(const ad_settings& settings, poster post);
void reset();
const ad_settings& settings();

// What the game asks for.
struct ad_request {
  std::string slot_id;
  bool deep_links = true;
  int image_width = 1080, image_height = 1920;
  std::string user_id = "user123";
  std::string media_extra = "media_extra";
  bool horizontal = true;
};

struct reward_bundle {
  std::string text;  // what the service reports with the reward
};

class interaction_listener {
 public:
  virtual ~interaction_listener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName, int rewardType,
                              float rewardPropose) = 0;
  virtual void OnRewardArrived(bool isRewardValid, int rewardType, const reward_bundle& extraInfo) = 0;
};

class download_listener {
 public:
  virtual ~download_listener() = default;
  virtual void OnIdle() = 0;
  virtual void OnDownloadActive(long totalBytes, long currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadPaused(long totalBytes, long currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFailed(long totalBytes, long currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFinished(long totalBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

// A loaded video.
class rewarded_ad : public std::enable_shared_from_this<rewarded_ad> {
 public:
  void set_interaction_listener(std::shared_ptr<interaction_listener> l, bool on_main_thread);
  void set_again_listener(std::shared_ptr<interaction_listener> l, bool on_main_thread);
  void set_download_listener(std::shared_ptr<download_listener> l, bool on_main_thread);
  void show();
  void dispose();
  bool disposed() const { return disposed_; }
  // The second video's listener; the local service plays no second video, so only a test calls it.
  interaction_listener* again_listener() const { return again_.get(); }

 private:
  std::shared_ptr<interaction_listener> interaction_, again_;
  std::shared_ptr<download_listener> download_;
  bool disposed_ = false;
  bool shown_ = false;
};

class load_listener {
 public:
  virtual ~load_listener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<rewarded_ad> ad) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<rewarded_ad> ad) = 0;
  virtual void OnRewardVideoCached(std::shared_ptr<rewarded_ad> ad) = 0;
};

class ad_loader {
 public:
  void load_rewarded(const ad_request& request, std::shared_ptr<load_listener> listener, bool on_main_thread);
};

// Initialises the service; the callback gets the success flag and a message.
void initialise(std::function<void(bool, const std::string&)> done);
std::shared_ptr<ad_loader> make_loader();
void request_permissions();

}  // namespace ads
}  // namespace platform
