/*
 * Keeps the one set of outside services that the program reaches through platform_side(), and
 * carries messages from the Java side to the scene's components. The set begins as desktop forms,
 * of which the Java one throws and the others do nothing. use_platform_side() swaps in another set
 * and fills its gaps from the desktop's, so that callers can use the services without testing for
 * null.
 */
#include "sdk/platform_side.h"

#include <fmt/format.h>

#include "engine/base/initial_values.h"
#include "engine/base/json_string.h"
#include "engine/scene.h"

namespace {

class DesktopJava final : public JavaSide {
  // Throws instead of answering null, so a caller takes the same failure path as for a failed call
  // on a phone.
  JavaValue call(const JavaCall& call) override { throw JavaError("no Java side on the desktop: " + describe(call)); }
};

class DesktopAnalytics final : public AnalyticsService {
  void enable_exception_reports() override {}
  void start_session(const std::string&, const std::string&) override {}
  void register_anonymous_account(const std::string&, const std::string&) override {}
  void track(const std::string&) override {}
  void track(const std::string&, const std::string&, const std::map<std::string, int>&) override {}
};

class DesktopAttribution final : public AttributionService {
  void connect(const std::string&) override {}
  void send_event(const std::string&, const std::string&) override {}
};

PlatformSide desktop() {
  return {.java = std::make_shared<DesktopJava>(),
          .analytics = std::make_shared<DesktopAnalytics>(),
          .attribution = std::make_shared<DesktopAttribution>()};
}

// Built on the first call, so even code that runs during static initialisation finds it ready.
PlatformSide& current() {
  static PlatformSide side = desktop();
  [[maybe_unused]] static const bool kSideKept = keep_initial_values(side);
  return side;
}

std::string describe(const JavaValue& value) {
  struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(Activity) const { return "activity"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const {
      std::string quoted;
      append_json_string(quoted, text);
      return quoted;
    }
  };
  return std::visit(Writer{}, value);
}

}  // namespace

// A call of "show" on class A with true and 3 gives A.show(true, 3), or A.GetInstance().show(true,
// 3) on the shared object.
std::string describe(const JavaCall& call) {
  std::string args;
  for (const JavaValue& arg : call.args) args += (args.empty() ? "" : ", ") + describe(arg);
  return fmt::format("{}{}.{}({})", call.java_class, call.on_shared_object ? ".GetInstance()" : "", call.method, args);
}

PlatformSide& platform_side() { return current(); }

// The platform and network flags are taken as given. A set that names only kAndroid therefore
// counts as a device, yet its Java calls throw.
void use_platform_side(PlatformSide side) {
  PlatformSide fallback = desktop();
  if (!side.java) side.java = fallback.java;
  if (!side.analytics) side.analytics = fallback.analytics;
  if (!side.attribution) side.attribution = fallback.attribution;
  current() = std::move(side);
}

bool deliver_java_message(const std::string& object_name, const std::string& method, const std::string& arg) {
  const NodeRef node = try_find_node(object_name);
  if (!node) return false;
  bool taken = false;
  for (const auto& component : node->components()) {
    if (auto* receiver = dynamic_cast<JavaMessageReceiver*>(component.get())) {
      // The receiver is asked before taken is read: the other way round, the first component to
      // take the message would keep it from the rest.
      taken = receiver->on_java_message(method, arg) || taken;
    }
  }
  return taken;
}
