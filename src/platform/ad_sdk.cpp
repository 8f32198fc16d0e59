// The local ad service: answers through the game's poster, plays a video on
// the game's clock, and forgets everything pending when the game resets it.
#include "platform/ad_sdk.h"

#include <cstdint>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"

namespace platform::ads {

namespace {

struct service {
  ad_settings settings;
  poster post;
  std::uint64_t generation = 0;  // answers of an earlier game are dropped
  bool initialised = false;
};

service& current() {
  static service s;
  return s;
}

void deliver(std::function<void()> job) {
  service& s = current();
  if (!s.post) return;
  s.post([gen = s.generation, job = std::move(job)] {
    if (current().generation == gen) job();
  });
}

// Runs the job on the first main-thread step at or after `due` (Unix seconds).
void deliver_at(std::int64_t due, std::function<void()> job) {
  deliver([due, job = std::move(job)]() mutable {
    if (clock::now() >= due) return job();
    deliver_at(due, std::move(job));
  });
}

}  // namespace

void configure(const ad_settings& settings, poster post) {
  service& s = current();
  s.settings = settings;
  s.post = std::move(post);
  ++s.generation;
  s.initialised = false;
}

void reset() { configure(ad_settings{}, nullptr); }

const ad_settings& settings() { return current().settings; }

void initialise(std::function<void(bool, const std::string&)> done) {
  current().initialised = true;
  deliver([done = std::move(done)] { done(true, "local ad service ready"); });
}

std::shared_ptr<ad_loader> make_loader() { return std::make_shared<ad_loader>(); }

void request_permissions() {}  // the local service needs none

void ad_loader::load_rewarded(const ad_request& request, std::shared_ptr<load_listener> listener, bool) {
  log::info("ads: loading a rewarded video for slot " + log::shortened(request.slot_id));
  if (!current().initialised || current().settings.next == ad_settings::outcome::load_error) {
    deliver([listener] { listener->OnError(40001, "no video for this slot now"); });
    return;
  }
  auto ad = std::make_shared<rewarded_ad>();
  deliver([listener, ad] {
    listener->OnRewardVideoAdLoad(ad);
    listener->OnRewardVideoCached();
    listener->OnRewardVideoCached(ad);
  });
}

void rewarded_ad::set_interaction_listener(std::shared_ptr<interaction_listener> l, bool) {
  interaction_ = std::move(l);
}
void rewarded_ad::set_again_listener(std::shared_ptr<interaction_listener> l, bool) { again_ = std::move(l); }
void rewarded_ad::set_download_listener(std::shared_ptr<download_listener> l, bool) { download_ = std::move(l); }

void rewarded_ad::dispose() {
  disposed_ = true;
  interaction_.reset();
  again_.reset();
  download_.reset();
}

void rewarded_ad::show() {
  if (disposed_ || shown_ || !interaction_) return;
  shown_ = true;
  auto self = shared_from_this();
  deliver([self] {
    if (self->interaction_) self->interaction_->OnAdShow();
  });
  const auto outcome = current().settings.next;
  deliver_at(clock::now() + current().settings.play_seconds, [self, outcome] {
    // Each callback may dispose the video (the close does); hold the listener.
    const auto l = self->interaction_;
    if (!l) return;
    if (outcome == ad_settings::outcome::skipped) {
      l->OnVideoSkip();
    } else {
      const bool valid = outcome == ad_settings::outcome::watched;
      l->OnVideoComplete();
      l->OnRewardVerify(valid, 1, "gg", 0, 1.0f);
      l->OnRewardArrived(valid, 0, reward_bundle{valid ? "{\"reward\":\"gg\"}" : "{}"});
    }
    l->OnAdClose();
  });
}

}  // namespace platform::ads
