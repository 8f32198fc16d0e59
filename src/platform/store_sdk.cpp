// The local store stand-in. Its open ids come from a generator of its own, so
// that a login never moves the game's seeded random draws.
#include "platform/store_sdk.h"

#include <random>
#include <tuple>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/system.h"

namespace platform::store {
namespace {

// Both directions of the remembered file go through fields(): log_in writes this struct and
// read_remembered parses it, so the key "open_id" is spelled in one place.
struct remembered_login {
  std::string open_id;
  static constexpr auto fields() { return std::tuple{json::field("open_id", &remembered_login::open_id)}; }
};

// Shared by every service below. configure and reset replace the whole object, so a new member
// goes back to its default there without extra code.
struct state {
  store_settings settings;
  poster post;
  std::filesystem::path folder;
  bool login_ready = false;
  // Set by log_in and by a successful current_access_token. The remembered file alone does not
  // fill it, so get_profile fails until one of those two has succeeded.
  std::optional<std::string> open_id;  // who is logged in
  bool kit_ready = false;
  std::function<void(int)> on_result;
  std::function<void(const std::string&)> on_exception;
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are initialised.
state& current() {
  static state s;
  return s;
}

// The poster is checked when the answer is made. A job already handed to it is not called back by
// a later reset.
void deliver(std::function<void()> job) {
  if (!current().post) return log::warning("store: an answer came after the game had gone; dropped");
  current().post(std::move(job));
}

// T appears only in the body, so callers must name it, as in fail<profile>, while Done is deduced.
// The answer carries an error and no value, so ok() is false. The job owns copies of the callback
// and the answer because it runs after this call has returned.
template <class T, class Done>
void fail(Done done, int code, std::string message) {
  answer<T> a;
  a.error = store_error{code, std::move(message)};
  deliver([done = std::move(done), a = std::move(a)] { done(a); });
}

template <class T, class Done>
void succeed(Done done, T value) {
  answer<T> a;
  a.value = std::move(value);
  deliver([done = std::move(done), a = std::move(a)] { done(a); });
}

std::filesystem::path remembered_path() { return current().folder / login::remembered_file; }

// A missing file, unreadable JSON and an empty id all come back as nullopt, so the caller has one
// case for "nobody is logged in".
std::optional<std::string> read_remembered() {
  const auto text = files::read_whole(remembered_path());
  if (!text) return std::nullopt;
  try {
    remembered_login r = json::parse<remembered_login>(*text);
    if (r.open_id.empty()) return std::nullopt;
    return r.open_id;
  } catch (const json::load_error& e) {
    log::warning("store: the remembered login is unreadable (" + log::shortened(e.what()) + "); nobody is logged in");
    return std::nullopt;
  }
}

// The generator is seeded once and lives on between calls, so successive logins draw further along
// the same sequence.
std::string new_open_id() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Both bounds are inclusive and sizeof counts the closing zero: 36 characters give sizeof 37, so
  // the last index is 35.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
  std::string id;
  for (int i = 0; i < 24; ++i) id += letters[pick(generator)];
  return id;
}

// These reach the caller as store_error::code.
constexpr int not_initialised = 1;
constexpr int not_logged_in = 2;
constexpr int login_refused = 3;
constexpr int profile_unavailable = 4;

}  // namespace

void configure(const store_settings& settings, poster post, const std::filesystem::path& data_folder) {
  // The old state must be cleared first, or the assignments below would be lost. This also clears
  // login_ready and kit_ready, so both initialise calls have to come after configure.
  current() = state{};
  current().settings = settings;
  current().post = std::move(post);
  current().folder = data_folder;
}

void reset() { current() = state{}; }

// Refers to the live state, so a reference kept by a caller shows the new values after configure
// or reset.
const store_settings& settings() { return current().settings; }

namespace login {

void initialise(const std::string& client_id) {
  current().login_ready = true;
  log::info("store login: initialised for " + log::shortened(client_id));
}

void current_access_token(std::function<void(const answer<std::string>&)> done) {
  if (!current().login_ready) return fail<std::string>(std::move(done), not_initialised, "login not initialised");
  const auto id = read_remembered();
  if (!id) return fail<std::string>(std::move(done), not_logged_in, "nobody is logged in");
  // Takes over the login of an earlier run, which lets get_profile succeed without a new log_in.
  current().open_id = *id;
  succeed<std::string>(std::move(done), "local-token-" + *id);
}

void log_in(std::function<void(const answer<std::string>&)> done) {
  if (!current().login_ready) return fail<std::string>(std::move(done), not_initialised, "login not initialised");
  // Refused before an id is made, so an earlier login stays both in the file and in open_id.
  if (current().settings.fail_login) return fail<std::string>(std::move(done), login_refused, "login refused");
  const std::string id = new_open_id();
  // Each login replaces the remembered id. A failed write costs only the memory of it: the login
  // still succeeds and holds for this run.
  if (!files::write_atomic(remembered_path(), json::write(remembered_login{id}).dump(2)))
    log::warning("store: the login could not be remembered; the next start asks again");
  current().open_id = id;
  log::info("store login: logged in as " + log::shortened(id));
  succeed<std::string>(std::move(done), "local-token-" + id);
}

void get_profile(std::function<void(const answer<profile>&)> done) {
  // Tests open_id and not login_ready; being logged in is checked before the fail_profile switch.
  if (!current().open_id) return fail<profile>(std::move(done), not_logged_in, "nobody is logged in");
  if (current().settings.fail_profile) return fail<profile>(std::move(done), profile_unavailable, "no profile");
  succeed<profile>(std::move(done), profile{*current().open_id});
}

void fetch_profile(std::function<void(const answer<profile>&)> done) { get_profile(std::move(done)); }

}  // namespace login

namespace kit {

void initialise(const std::string& client_id, bool daily_time_limit, bool payment_limit, bool switch_account_button,
                std::function<void(int code)> on_result, std::function<void(const std::string&)> on_exception) {
  current().kit_ready = true;
  // Kept for the life of the state, not used up: each start_up copies on_result into its own job.
  current().on_result = std::move(on_result);
  current().on_exception = std::move(on_exception);
  log::info("identity kit: initialised for " + log::shortened(client_id) + " (time limit " +
            (daily_time_limit ? "on" : "off") + ", payment limit " + (payment_limit ? "on" : "off") +
            ", account switch " + (switch_account_button ? "on" : "off") + ")");
}

void start_up(bool use_store_login, const std::string& local_user_id) {
  if (!current().kit_ready) {
    if (current().on_exception) deliver([f = current().on_exception] { f("kit not initialised"); });
    return;
  }
  log::info("identity kit: checking " + log::shortened(local_user_id) + (use_store_login ? " with" : " without") +
            " the store login");
  // The code is read now and travels with the job, so settings changed before the job runs do not
  // alter this answer.
  deliver([f = current().on_result, code = current().settings.identity_result] { f(code); });
}

void enter_game() { log::info("identity kit: the game is entered"); }

int age_limit() { return current().settings.age_limit; }

}  // namespace kit

namespace review {

// The address is joined without adding a separator after review_page, so that setting must end in
// a slash.
void open(const std::string& app_id, std::function<void(bool)> done) {
  // The store's page opens in the browser, as the store app would open it.
  system::open_url(current().settings.review_page + app_id + "/review");
  deliver([done = std::move(done)] { done(true); });
}

}  // namespace review

namespace analytics {

// The analytics calls only write log lines. They read no state, so they work before configure and
// in any order.
void initialise(const std::string& client_id, const std::string& channel, const std::string& game_version,
                bool china_region) {
  log::info("store analytics: initialised for " + log::shortened(client_id) + ", channel " + log::shortened(channel) +
            ", version \"" + log::shortened(game_version) + "\"" + (china_region ? ", China region" : ""));
}
void set_user(const std::string& user_id) { log::info("store analytics: user " + log::shortened(user_id)); }
void set_name(const std::string& name) { log::info("store analytics: name \"" + log::shortened(name) + "\""); }
void set_level(int level) { log::info("store analytics: level " + std::to_string(level)); }
void set_server(const std::string& server) { log::info("store analytics: server " + log::shortened(server)); }

}  // namespace analytics

}  // namespace platform::store
