// A waiting poll goes round: a look at the scene (the one a tap left, or one the
// main thread builds), an answer when it differs from what its page holds, else
// a rest until the next look or a nudge, whichever comes first.
#include "app/long_poll.h"

#include <utility>

namespace app {
namespace {
using namespace std::chrono_literals;
using clock = std::chrono::steady_clock;

// How often a waiting poll looks at the scene, and the least time between two answers to one page
// (the page moves things smoothly in between); a tap or typing gets its answer at once.
constexpr auto check_interval = 100ms;
constexpr auto answer_gap = 100ms;
constexpr auto poll_timeout = 20s;
constexpr std::size_t max_pages = 8;
}  // namespace

struct long_poll::poll {
  std::string page;
  std::uint64_t since = 0;
  clock::time_point deadline;
  std::shared_ptr<later_answer> later;
  std::uint64_t round = 0;  // a look or a wake of an older round is stale
  bool done = false;
};

long_poll::long_poll(platform::scene& scene, std::shared_ptr<main_thread_calls> calls)
    : scene_(scene), calls_(std::move(calls)) {}

void long_poll::wait(std::string page, std::uint64_t since, std::shared_ptr<later_answer> later) {
  auto p = std::make_shared<poll>();
  p->page = std::move(page);
  p->since = since;
  p->deadline = clock::now() + poll_timeout;
  p->later = std::move(later);
  std::lock_guard lock(mutex_);
  waiting_.insert(p);
  begin_round(p);
}

void long_poll::nudge(std::shared_ptr<const std::vector<node_form>> scene_after) {
  std::lock_guard lock(mutex_);
  ++nudges_;
  after_tap_ = std::move(scene_after);
  after_tap_nudge_ = nudges_;
  const auto self = shared_from_this();
  for (const poll_ptr& p : resting_)
    calls_->at(clock::now(), [self, p, round = p->round] {
      std::lock_guard lock(self->mutex_);
      self->wake(p, round);
    });
  resting_.clear();
}

void long_poll::end() {
  std::lock_guard lock(mutex_);
  ended_ = true;
  const std::vector<poll_ptr> left(waiting_.begin(), waiting_.end());
  for (const poll_ptr& p : left) finish(p, 503, std::string(ended_answer));
}

void long_poll::begin_round(const poll_ptr& p) {
  if (ended_) return finish(p, 503, std::string(ended_answer));
  const std::uint64_t round = ++p->round;
  // The taps and typing so far: the scene looked at is at least as new as they left it. One that
  // lands while the main thread builds it is newer, so the rest after this look ends at once for it.
  const std::uint64_t nudges = nudges_;
  const auto self = shared_from_this();
  // The scene as a tap left it, when this page has not had it yet: no wait for the main thread.
  if (!p->page.empty() && after_tap_ && after_tap_nudge_ == nudges_ && page_named(p->page).nudges_seen != nudges_) {
    calls_->at(clock::now(), [self, p, round, forms = after_tap_, nudges] {
      std::lock_guard lock(self->mutex_);
      self->look(p, round, *forms, nudges);
    });
    return;
  }
  calls_->call<std::vector<node_form>>([&scene = scene_] { return visible_nodes(scene); },
                                       [self, p, round, nudges](std::optional<std::vector<node_form>> forms) {
                                         if (!forms) {
                                           std::lock_guard lock(self->mutex_);
                                           if (!p->done && p->round == round)
                                             self->finish(p, 503, std::string(ended_answer));
                                           return;
                                         }
                                         // Worked out on the clock thread: the main thread only builds the scene.
                                         auto built = std::make_shared<std::vector<node_form>>(std::move(*forms));
                                         self->calls_->at(clock::now(), [self, p, round, built, nudges] {
                                           std::lock_guard lock(self->mutex_);
                                           self->look(p, round, std::move(*built), nudges);
                                         });
                                       },
                                       main_thread_wait);
}

void long_poll::look(const poll_ptr& p, std::uint64_t round, std::vector<node_form> forms, std::uint64_t nudges) {
  if (p->done || p->round != round) return;
  if (ended_) return finish(p, 503, std::string(ended_answer));
  if (p->page.empty()) return finish(p, 200, *page_view{}.answer(std::move(forms), 0));  // a one-off look
  page_state& state = page_named(p->page);
  const auto now = clock::now();
  const std::uint64_t seen = state.nudges_seen;
  const bool holds_current = p->since == state.view.version();
  if (holds_current && nudges_ == seen && now < state.answered + answer_gap)
    return rest(p, state.answered + answer_gap, seen);
  if (auto text = state.view.answer(std::move(forms), p->since)) {
    state.answered = now;
    state.nudges_seen = nudges;
    return finish(p, 200, std::move(*text));
  }
  state.nudges_seen = nudges;
  if (now >= p->deadline)
    return finish(p, 200, "{\"v\":" + std::to_string(p->since) + ",\"full\":false,\"nodes\":[],\"gone\":[]}");
  rest(p, now + check_interval, nudges);
}

void long_poll::rest(const poll_ptr& p, clock::time_point until, std::uint64_t wake_nudges) {
  if (nudges_ != wake_nudges) return begin_round(p);  // nudged meanwhile
  resting_.insert(p);
  calls_->at(until, [self = shared_from_this(), p, round = p->round] {
    std::lock_guard lock(self->mutex_);
    self->wake(p, round);
  });
}

void long_poll::wake(const poll_ptr& p, std::uint64_t round) {
  if (p->done || p->round != round) return;
  resting_.erase(p);
  begin_round(p);
}

void long_poll::finish(const poll_ptr& p, int status, std::string text) {
  p->done = true;
  waiting_.erase(p);
  resting_.erase(p);
  p->later->give({.status = status, .body = std::move(text), .type = json_type});
}

long_poll::page_state& long_poll::page_named(const std::string& page) {
  for (auto it = page_order_.begin(); it != page_order_.end(); ++it)
    if (*it == page) {
      page_order_.splice(page_order_.begin(), page_order_, it);
      return pages_[page];
    }
  page_order_.push_front(page);
  if (page_order_.size() > max_pages) {
    pages_.erase(page_order_.back());
    page_order_.pop_back();
  }
  return pages_[page];
}

}  // namespace app
